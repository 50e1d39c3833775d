/*
 * Hosts the picture composed by SplashBase in a child window, gives the surrounding frame the
 * picture's size and paints the picture on each draw.
 */
#include "shell/ArvelleSplashScreen.h"

#include <wx/dc.h>

#include "shell/SplashBase.h"

ArvelleSplashScreen::ArvelleSplashScreen(wxWindow* parent) : splash(std::make_unique<SplashBase>())
{
    int width = 0;
    int height = 0;
    splash->GetSize(&width, &height);
    // The frame is resized and centred while hidden, so it appears once, already in place.
    parent->Hide();
    parent->SetClientSize(width, height);
    parent->Centre(wxBOTH);
    VornWindow::Create(0, 0, width, height, parent, 0, 0);
    parent->Show();
}

ArvelleSplashScreen::~ArvelleSplashScreen() = default;

void ArvelleSplashScreen::AddText(std::string text) { splash->AddText(std::move(text)); }

void ArvelleSplashScreen::GetSize(int* width, int* height) const { splash->GetSize(width, height); }

bool ArvelleSplashScreen::Show(bool show)
{
    auto* parent = dynamic_cast<VornWindow*>(GetParent());
    // The window follows a frame whose client area changed since construction; a parent that is
    // not a VornWindow fails the cast and leaves the size alone.
    if (show && parent != nullptr && parent->GetClientSize() != wxWindow::GetSize())
        SetSize(parent->GetClientSize());
    return VornWindow::Show(show);
}

void ArvelleSplashScreen::OnDraw(wxDC* dc)
{
    if (splash->GetBitmap() != nullptr)
        dc->DrawBitmap(*splash->GetBitmap(), 0, 0, false);
}
