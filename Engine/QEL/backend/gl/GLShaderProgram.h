// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one shader pair of the GL device: position through one matrix (clip z
// taken from Direct3D's 0..1 to GL's -1..1), a 2-coordinate texture transform,
// texture/colour combine, a tint, alpha test, point sprites. One program per
// variant of the combine (texture or not, the operation, alpha test, point
// sprite): a software rasteriser runs the fragment shader for every pixel, and
// a variant without branches on uniforms shades fewer instructions a pixel.
#include <epoxy/gl.h>
#include <string>

namespace qelcore {

struct SShaderVariant {
    static constexpr int kCount = 32;
    bool useTexture = false;
    int texOp = 0;             // ETexOp, 0..3
    bool alphaTest = false;
    bool pointSprite = false;
    int Index() const;         // 0 .. kCount - 1
};

class CGLShaderProgram {
public:
    enum EAttrib : GLuint { ATTR_POSITION = 0, ATTR_COLOR = 1, ATTR_TEXCOORD = 2, ATTR_POINTSIZE = 3, ATTR_NORMAL = 4 };
    bool Build(const SShaderVariant& variant, std::string& error);
    void Destroy();
    // The context that held the program is gone: nothing to delete.
    void Forget() { m_program = 0; }
    GLuint Id() const { return m_program; }
    GLint uMVP = -1, uTexRow0 = -1, uTexRow1 = -1, uPointSize = -1, uHasPointSize = -1, uTex = -1, uTint = -1,
          uAlphaRef = -1;
private:
    GLuint m_program = 0;
};

} // namespace qelcore
