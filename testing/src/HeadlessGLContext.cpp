#include "VornTesting/HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace
{
std::string Failure(const char* step)
{
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed with EGL error " + code;
}
} // namespace

HeadlessGLContext::HeadlessGLContext()
{
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr)
    {
        error = "eglGetPlatformDisplayEXT is missing";
        return;
    }
    EGLDisplay eglDisplay = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglDisplay == EGL_NO_DISPLAY || !eglInitialize(eglDisplay, nullptr, nullptr))
    {
        error = Failure("eglInitialize on the surfaceless platform");
        return;
    }
    display = eglDisplay;
    if (!eglBindAPI(EGL_OPENGL_API))
    {
        error = Failure("eglBindAPI");
        return;
    }
    EGLContext made = eglCreateContext(eglDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nullptr);
    if (made == EGL_NO_CONTEXT)
    {
        error = Failure("eglCreateContext");
        return;
    }
    if (!eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, made))
    {
        error = Failure("eglMakeCurrent");
        eglDestroyContext(eglDisplay, made);
        return;
    }
    context = made;
}

HeadlessGLContext::~HeadlessGLContext()
{
    if (display == nullptr)
        return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != nullptr)
        eglDestroyContext(display, context);
    eglTerminate(display);
}
