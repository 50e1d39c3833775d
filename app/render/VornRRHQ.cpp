/*
 * Supplies a window that forwards drawing, sizing, showing, status and progress to VornHQBase,
 * sets its own minimum size and reports itself as a placeholder. CloseJobEditor takes down the
 * editor window it may hold.
 */
#include "render/VornRRHQ.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "VornUI/VornMonsterBox.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "render/UplinkJobTable.h"
#include "shell/RenderRoomListBoxCG.h"
#include "shell/RenderRoomRadioBtnCG.h"
#include "shell/VornApp.h"

VornRRHQ::VornRRHQ() = default;

VornRRHQ::~VornRRHQ() = default;

void VornRRHQ::SetStatusText(std::string text, bool yield) { VornHQBase::SetStatusText(text, yield); }

void VornRRHQ::SetProgress(float percent, bool yield) { VornHQBase::SetProgress(percent, yield); }

void VornRRHQ::OnDraw(int width, int height, wxDC& dc) { VornHQBase::OnDraw(width, height, dc); }

void VornRRHQ::OnSize(int width, int height) { VornHQBase::OnSize(width, height); }

bool VornRRHQ::Show(bool show) { return VornHQBase::Show(show); }

bool VornRRHQ::Create(wxWindow* parent) { return VornHQBase::Create(parent); }

void VornRRHQ::GetMinSize(int* width, int* height)
{
    *width = MinWidth;
    *height = MinHeight;
}

bool VornRRHQ::IsPlaceholder() const { return true; }

void VornRRHQ::CloseJobEditor()
{
    // Makes a repeated call harmless once the editor is gone.
    if (!jobEditor)
        return;
    jobEditor->Hide();
    jobEditor->Destroy();
    // Cleared before the yield, because event handlers can run there and must not find a pointer
    // to a window already being destroyed.
    jobEditor = nullptr;
    wxSafeYield();
    GetVornApp()->DeletePendingWindows();
}
