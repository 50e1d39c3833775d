#pragma once

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <memory>

class wxFrame;
class wxGLCanvas;
class wxGLContext;

// A test with a current OpenGL context: a shown frame holding a wxGLCanvas
// whose context is made current in SetUp. Runs under Xvfb with Mesa.
class GLContextFixture : public ::testing::Test
{
protected:
    GLContextFixture();
    ~GLContextFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Size of the canvas; override for another.
    virtual wxSize CanvasSize() const { return wxSize(128, 128); }

    wxFrame* Frame() const { return frame_; }
    wxGLCanvas* Canvas() const { return canvas_; }
    wxGLContext* Context() const { return context_.get(); }

private:
    wxFrame* frame_ = nullptr; // destroyed in TearDown
    wxGLCanvas* canvas_ = nullptr;
    std::unique_ptr<wxGLContext> context_;
};
