#include "VornOhNo/CheckGL.h"

#include "VornOhNo/ErrorReports.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glx.h>

#include <dlfcn.h>

const char* const CheckGLTitle = "OpenGL Error Occurred (VornUI::CheckGL)";

namespace
{
// An EGL context can only be current once something in the process has
// loaded the EGL library; ask it then, without loading it for everyone.
bool EglContextCurrent()
{
    void* library = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr)
        return false;
    using GetCurrentContext = void* (*)();
    const auto getCurrent = reinterpret_cast<GetCurrentContext>(dlsym(library, "eglGetCurrentContext"));
    const bool current = getCurrent != nullptr && getCurrent() != nullptr;
    dlclose(library);
    return current;
}

// OpenGL's error state is only readable with a current context, made
// current through GLX (the X11 canvas) or through EGL (the toolkit's canvas
// on other display back ends, off-screen contexts).
bool ReadGLError(GLenum& code)
{
    if (glXGetCurrentContext() == nullptr && !EglContextCurrent())
    {
        dprintf("CheckGL - attempted to CheckGL when no GL context was available - bad app.\n");
        return false;
    }
    code = glGetError();
    return code != GL_NO_ERROR;
}

std::string ErrorLine(unsigned int errorCode)
{
    const GLubyte* text = gluErrorString(errorCode);
    return "Error 1: "
           + std::string(text != nullptr ? reinterpret_cast<const char*>(text)
                                         : "unknown OpenGL error")
           + "\n";
}

std::string OrNull(const char* text)
{
    return text != nullptr ? std::string(text) : std::string("(NULL)");
}

[[noreturn]] void Report(const std::string& message)
{
    dprintf("GL ERROR: %s\n", message.c_str());
    ErrorMessage(CheckGLTitle, message);
}
} // namespace

std::string CheckGLMessage(unsigned int errorCode)
{
    return ErrorLine(errorCode);
}

std::string CheckGLMessage(unsigned int errorCode, const char* text, const char* file, int line)
{
    const std::string fileName = OrNull(file);
    const std::string lineNumber = std::to_string(line);
    return "Error: '" + OrNull(text) + "'\n"
           + "File: '" + fileName + "'\n"
           + "Line no: '" + lineNumber + "'\n"
           + "\n"
           + ErrorLine(errorCode)
           + "File = " + fileName + ",  Line = " + lineNumber + "\n";
}

void CheckGL()
{
    GLenum code = GL_NO_ERROR;
    if (ReadGLError(code))
        Report(CheckGLMessage(code));
}

void CheckGL(const char* text, const char* file, int line)
{
    GLenum code = GL_NO_ERROR;
    if (ReadGLError(code))
        Report(CheckGLMessage(code, text, file, line));
}
