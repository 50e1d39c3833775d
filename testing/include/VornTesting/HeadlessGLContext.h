#pragma once

#include <string>

// A real OpenGL context without a display: Mesa's surfaceless EGL platform
// (software rendering), made current for the lifetime of the object. It has
// no default framebuffer, so it suits state and error checks, not drawing.
// Made() is false, with Error() saying why, when none could be made.
class HeadlessGLContext
{
public:
    HeadlessGLContext();
    ~HeadlessGLContext();
    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    bool Made() const { return context != nullptr; }
    const std::string& Error() const { return error; }

private:
    void* display = nullptr;
    void* context = nullptr;
    std::string error;
};
