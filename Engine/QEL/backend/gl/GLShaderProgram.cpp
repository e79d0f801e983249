// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/gl/GLShaderProgram.h"

#include <string>

namespace qelcore {

namespace {
// The vertex stage shared by every variant. Clip z is remapped by z*2-w, so z = 0 lands at -w and
// z = w stays at w. The texture coordinates go through a 2x3 transform, as two dot products with
// (u, v, 1). The point size comes from the vertex when uHasPointSize is nonzero, and from the
// uniform otherwise.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
layout(location = 3) in float aPointSize;
uniform mat4 uMVP;
uniform vec3 uTexRow0;
uniform vec3 uTexRow1;
uniform float uPointSize;
uniform int uHasPointSize;
out vec4 vColor;
out vec2 vUV;
void main() {
    vec4 p = uMVP * vec4(aPos, 1.0);
    p.z = p.z * 2.0 - p.w;
    gl_Position = p;
    vColor = aColor;
    vec3 uv1 = vec3(aUV, 1.0);
    vUV = vec2(dot(uTexRow0, uv1), dot(uTexRow1, uv1));
    gl_PointSize = uHasPointSize != 0 ? aPointSize : uPointSize;
}
)";

// The fragment body; kUseTex, kOp, kAlphaTest and kPointSprite are constants of
// the variant, so that the compiler drops the branches that variant never takes.
const char* kFragmentBody = R"(
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTex;
uniform vec4 uTint;
uniform float uAlphaRef;
out vec4 oColor;
void main() {
    vec2 uv = kPointSprite != 0 ? gl_PointCoord : vUV;
    vec4 t = kUseTex != 0 ? texture(uTex, uv) : vec4(1.0);
    vec4 c;
    if (kUseTex == 0) c = vColor;
    else if (kOp == 2) c = vec4(vColor.rgb, vColor.a * t.a);   // colour from the vertex, alpha still modulated
    else if (kOp == 1) c = t;
    else if (kOp == 3) c = vec4(min(vColor.rgb + t.rgb, vec3(1.0)), vColor.a * t.a);
    else c = vColor * t;
    c *= uTint;
    if (kAlphaTest != 0 && c.a <= uAlphaRef) discard;
    oColor = c;
}
)";

// The version line must come first, so the four variant constants are prefixed here rather than
// written into kFragmentBody. For example, a textured variant with texOp 2 and no alpha test or
// sprite yields kUseTex = 1, kOp = 2, kAlphaTest = 0 and kPointSprite = 0.
std::string FragmentSource(const SShaderVariant& v) {
    return "#version 330 core\nconst int kUseTex = " + std::to_string(v.useTexture ? 1 : 0) +
           ";\nconst int kOp = " + std::to_string(v.texOp) + ";\nconst int kAlphaTest = " +
           std::to_string(v.alphaTest ? 1 : 0) + ";\nconst int kPointSprite = " + std::to_string(v.pointSprite ? 1 : 0) +
           ";\n" + kFragmentBody;
}

// Returns the shader name. On failure it returns 0, puts the driver's log (at most 1023
// characters) in error and deletes the shader, so callers need only test for 0.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

// Packs the variant into 5 bits: bit 0 is the texture, bits 1-2 are texOp (masked, so values
// outside 0..3 wrap), bit 3 is the alpha test and bit 4 is the point sprite. Texture, op 2 and
// alpha test give 1|4|8 = 13, always below kCount.
int SShaderVariant::Index() const {
    return (useTexture ? 1 : 0) | (texOp & 3) << 1 | (alphaTest ? 1 : 0) << 3 | (pointSprite ? 1 : 0) << 4;
}

// If the fragment shader fails, the already compiled vertex shader is deleted before returning. A
// failed link destroys the program, so Id stays 0. Uniform locations are read only after a good
// link, and a uniform the compiler found unused in this variant may come back as -1.
bool CGLShaderProgram::Build(const SShaderVariant& variant, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex, error);
    if (!vs) return false;
    const std::string fragment = FragmentSource(variant);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment.c_str(), error);
    if (!fs) { glDeleteShader(vs); return false; }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glLinkProgram(m_program);
    // Deleting attached shaders only flags them; the linked program keeps working.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(m_program, sizeof log, nullptr, log);
        error = log;
        Destroy();
        return false;
    }
    auto at = [&](const char* n) { return glGetUniformLocation(m_program, n); };
    uMVP = at("uMVP"); uTexRow0 = at("uTexRow0"); uTexRow1 = at("uTexRow1"); uPointSize = at("uPointSize");
    uHasPointSize = at("uHasPointSize"); uTex = at("uTex"); uTint = at("uTint"); uAlphaRef = at("uAlphaRef");
    return true;
}

// Deletes only a nonzero program and then zeroes the name, so a second call does nothing.
void CGLShaderProgram::Destroy() {
    if (m_program) glDeleteProgram(m_program);
    m_program = 0;
}

} // namespace qelcore
