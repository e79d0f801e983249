// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one shader pair of the GL device: position through one matrix (clip z
// taken from Direct3D's 0..1 to GL's -1..1), a 2-coordinate texture transform,
// texture/colour combine, a tint, alpha test, point sprites.
#include <epoxy/gl.h>
#include <string>

namespace qelcore {

class CGLShaderProgram {
public:
    enum EAttrib : GLuint { ATTR_POSITION = 0, ATTR_COLOR = 1, ATTR_TEXCOORD = 2, ATTR_POINTSIZE = 3, ATTR_NORMAL = 4 };
    bool Build(std::string& error);
    void Destroy();
    GLuint Id() const { return m_program; }
    GLint uMVP = -1, uTexRow0 = -1, uTexRow1 = -1, uPointSize = -1, uHasPointSize = -1, uTex = -1, uUseTex = -1,
          uOp = -1, uTint = -1, uAlphaTest = -1, uAlphaRef = -1, uPointSprite = -1;
private:
    GLuint m_program = 0;
};

} // namespace qelcore
