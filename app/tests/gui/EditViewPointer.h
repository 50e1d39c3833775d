#pragma once

#include <cmath>

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornTesting/EffectWait.h"
#include "shell/EmbeddedArvelle.h"
#include "view/MainGLWindow.h"

// The real pointer on the edit view: view pixels of world points, presses
// and releases that wait for the view to take them, colours of a fresh
// frame, and a camera left to settle.
class EditViewPointer
{
public:
    struct Rgb
    {
        int r, g, b;
    };

    EditViewPointer(MainGLWindow* view, Camera* camera) : view(view), camera(camera) {}

    // The view pixel of a world point, (0, 0) top-left.
    wxPoint Pixel(const Vec3d& p) const
    {
        Vec2d s;
        EXPECT_TRUE(camera->ProjectToScreen(p, s));
        const wxSize size = view->GetClientSize();
        return wxPoint(static_cast<int>(std::lround(s.x * size.x)),
                       static_cast<int>(std::lround((1.0 - s.y) * size.y)));
    }

    // A view pixel as a normalised screen point, y up.
    Vec2d Normalised(const wxPoint& pixel) const
    {
        const wxSize size = view->GetClientSize();
        return Vec2d(static_cast<double>(pixel.x) / size.x, 1.0 - static_cast<double>(pixel.y) / size.y);
    }

    wxPoint ScreenAt(const wxPoint& pixel) const { return view->ClientToScreen(pixel); }

    // A press with the real pointer; true once the view has taken it.
    void PressAt(const wxPoint& pixel) const
    {
        realpointer::PointerTo(ScreenAt(pixel));
        wxUIActionSimulator().MouseDown();
        EmbeddedArvelle::PumpUntil([] { return wxWindow::GetCapture() != nullptr; }, EffectWaitMs);
    }

    void Release() const
    {
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::PumpUntil([] { return wxWindow::GetCapture() == nullptr; }, EffectWaitMs);
    }

    // The colour the view draws at a pixel in a fresh frame.
    Rgb DrawnAt(const wxPoint& pixel) const
    {
        unsigned char rgb[3] = {0, 0, 0};
        if (view->MakeCurrent())
        {
            view->RedrawNodes();
            glFinish();
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(pixel.x, view->GetClientSize().y - 1 - pixel.y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        }
        return Rgb{rgb[0], rgb[1], rgb[2]};
    }

    // The navigation may still settle the camera it was given.
    bool CameraAtRest() const
    {
        Vec3d eye = camera->Position();
        Quaternion rotation = camera->GetRotation();
        return EmbeddedArvelle::PumpUntil(
            [&] {
                EmbeddedArvelle::Pump(100);
                const bool still = camera->Position() == eye && camera->GetRotation() == rotation;
                eye = camera->Position();
                rotation = camera->GetRotation();
                return still;
            },
            EffectWaitMs);
    }

private:
    MainGLWindow* view;
    Camera* camera;
};
