#include "VornTesting/HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstring>

namespace
{
std::string Failure(const char* step)
{
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed with EGL error " + code;
}

// Mesa unloads its driver when the display ends, and a leak inside the
// driver then has frames in no module: the leak checker can neither name
// nor suppress it as the system-library leak it is. Pinning the loaded
// driver keeps its frames named.
int PinDriver(dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    if (name != nullptr && (std::strstr(name, "_dri.so") != nullptr || std::strstr(name, "libgallium") != nullptr))
        dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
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
    dl_iterate_phdr(PinDriver, nullptr);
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
