#pragma once

// A linked shader program. Construct and destroy it while its context is current.
class GLProgram
{
public:
    // A stage that does not compile or a program that does not link is logged; the program then
    // draws nothing.
    GLProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const;
    // -1 for a uniform the program does not have (GL ignores writes to it).
    int Uniform(const char* name) const;

private:
    unsigned int _program = 0;
};
