/*
 * Gives the mode managers their default behaviour: status, progress and render calls do nothing,
 * while window commands go to the main window or the application. A derived mode overrides what it
 * needs and uses the layout helpers to size its frame. Create records the parent and marks the
 * mode as built, which LayoutInOwnStyle requires before it touches the frame.
 */
#include "shell/VornHQBase.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/dc.h>

#include "VornOhNo/ErrorReports.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/WindowLayout.h"

VornHQBase::VornHQBase() = default;

void VornHQBase::OnUpdate(unsigned, VornControl*, VornControlHint*) {}

VornHQBase::~VornHQBase() { parent = nullptr; }

void VornHQBase::SetStatusText(std::string, bool) {}

void VornHQBase::SetProgress(float, bool) {}

void VornHQBase::OnDraw(int width, int height, wxDC& dc)
{
    // A mode that does not paint its own area shows up as a solid red one.
    dc.SetBrush(*wxRED_BRUSH);
    dc.DrawRectangle(0, 0, width, height);
    dc.SetBrush(wxNullBrush);
}

void VornHQBase::OnSize(int, int) { dprintf("VornHQBase::OnSize - Hey, you forgot to specialise me!"); }

void VornHQBase::ReleaseGL() {}

int VornHQBase::GetFrameStyle() { return 0; }

void VornHQBase::Hide() { Show(false); }

bool VornHQBase::Show(bool) { return true; }

void VornHQBase::Maximize()
{
    if (MainWindow* w = GetVornApp()->GetMainWindow())
        w->MaximizeFrame();
}

void VornHQBase::Minimize()
{
    if (MainWindow* w = GetVornApp()->GetMainWindow())
        w->MinimizeFrame();
}

void VornHQBase::Quit() { GetVornApp()->Quit(); }

void VornHQBase::StartRender() {}

bool VornHQBase::Create(wxWindow* p)
{
    parent = p;
    created = true;
    return true;
}

void VornHQBase::SetInfoText(std::string text) { dprintf("VornHQBase::SetText = '%s'", text.c_str()); }

void VornHQBase::GetMinSize(int* width, int* height)
{
    *width = -1;
    *height = -1;
}

void VornHQBase::GetMaxSize(int* width, int* height)
{
    *width = -1;
    *height = -1;
}

bool VornHQBase::IsPlaceholder() const { return false; }

// Width and height are only read. For 1024 x 768 the square starts at 983, 727 and ends one pixel
// short of the right and bottom edges.
void VornHQBase::ParkGLWindow(int* width, int* height)
{
    if (MainWindow* w = GetVornApp()->GetMainWindow())
        w->SetGLWindowRect(*width - 41, *height - 41, 40, 40);
}

bool VornHQBase::LayoutInOwnStyle(MainWindow* main, wxMenuBar* menuBar, WindowLayout& layout)
{
    if (main == nullptr || !IsCreated() || !main->GetLayout(layout))
        return false;
    // The menu bar and frame are changed only when the style differs, so a repeated call in the
    // same mode just reads the layout.
    if (layout.frameStyle != GetFrameStyle())
    {
        main->SetMenuBar(menuBar);
        main->ShowMenuBar(true);
        main->SetFrameStyle(GetFrameStyle());
        // Read again so that the caller gets the layout as it is after the style change.
        main->GetLayout(layout);
    }
    return true;
}

WindowLayout* VornHQBase::ApplyMinimumSize(WindowLayout* layout)
{
    if (layout == nullptr)
        return nullptr;
    // Raises each side on its own: 800 x 900 becomes 1024 x 900.
    layout->frameWidth = std::max(layout->frameWidth, MinimumFrameWidth);
    layout->frameHeight = std::max(layout->frameHeight, MinimumFrameHeight);
    return layout;
}
