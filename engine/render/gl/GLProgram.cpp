/*
 * Builds a GL program from a vertex and a fragment source, logging the driver's message when a
 * step fails, and hands out its uniform locations. Construction goes on after a failure, so a
 * stage that does not compile is usually followed by a link error in the log.
 */
#include "engine/render/gl/GLProgram.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <epoxy/gl.h>

#include <string>

namespace {
std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing null, so a two-letter message reports 3. At least
    // one byte is kept for an empty log, and returning through c_str drops the null.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

GLuint Compile(const char* name, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE)
        Debug::LogError(Format("Shader {0} does not compile: {1}", name, InfoLog(shader, false)));
    return shader;
}
} // namespace

GLProgram::GLProgram(const char* name, const char* vertexSource, const char* fragmentSource)
{
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // The program still holds both shaders, so GL only marks them here and frees them along with
    // the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        Debug::LogError(Format("Shader {0} does not link: {1}", name, InfoLog(_program, true)));
}

GLProgram::~GLProgram()
{
    glDeleteProgram(_program);
}

// Uniform writes through glUniform go to the program in use, so call this before setting them.
void GLProgram::Use() const
{
    glUseProgram(_program);
}

int GLProgram::Uniform(const char* name) const
{
    return glGetUniformLocation(_program, name);
}
