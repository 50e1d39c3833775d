/*
 * Gives a test a current OpenGL context on a real, shown wxGLCanvas. SetUp starts the shared wx
 * application, builds frame and canvas, waits for the X window and only then creates the context;
 * a failed assertion ends it early. TearDown releases things in the reverse order and copes with a
 * SetUp that stopped halfway.
 */
#include "VornTesting/GLContextFixture.h"

#include "VornTesting/EffectWait.h"
#include "VornTesting/WxTestApp.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>

#include <GL/glx.h>

#include <chrono>
#include <thread>

GLContextFixture::GLContextFixture() = default;

GLContextFixture::~GLContextFixture() = default;

void GLContextFixture::SetUp()
{
    ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";

    frame_ = new wxFrame(nullptr, wxID_ANY, "GL test", wxDefaultPosition, wxDefaultSize);
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    canvas_ = new wxGLCanvas(frame_, attributes, wxID_ANY, wxDefaultPosition, CanvasSize());
    frame_->SetClientSize(CanvasSize());
    frame_->Show();

    // The canvas needs its X window before a context can be made current.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(EffectWaitMs);
    while (canvas_->GetXWindow() == 0 && std::chrono::steady_clock::now() < deadline)
    {
        // No main loop runs here, so pending GUI events are handled between the checks.
        wxYieldIfNeeded();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(canvas_->GetXWindow(), 0u) << "GL canvas never got an X window";

    context_ = std::make_unique<wxGLContext>(canvas_);
    ASSERT_TRUE(context_->IsOK());
    ASSERT_TRUE(canvas_->SetCurrent(*context_));
    ASSERT_NE(glXGetCurrentContext(), nullptr);
}

void GLContextFixture::TearDown()
{
    context_.reset(); // releases the context when it is current
    // Still null when SetUp stopped at EnsureWxApp. The canvas is the frame's child and goes with
    // it.
    if (frame_ != nullptr)
    {
        frame_->Destroy();
        frame_ = nullptr;
        canvas_ = nullptr;
        wxTheApp->ProcessIdle(); // deletes the destroyed frame
    }
}
