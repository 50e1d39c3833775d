/*
 * Shows a Noise's parameter tree next to a preview plot and keeps the plot current. Build
 * registers the editor as a callback on the noise, whose change notices then recompute the
 * preview. The noise is borrowed: Forget deregisters and clears the pointer, either at teardown or
 * when the noise reports its own destruction, and in the latter case a queued event closes the
 * editor.
 */
#include "edit/editors/VornMUINoiseEdit.h"

#include "edit/editors/NoisePreviewWindow.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "services/GlobalAssets.h"

#include "VornCore/Noise.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"

namespace
{
constexpr int SideWidth = 200;
constexpr int PreviewPlace = 24;
constexpr int RenameOnly = -2;
} // namespace

VornMUINoiseEdit::VornMUINoiseEdit(wxWindow* parent, int id, Noise* basis, const wxString& title,
                                   const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position), noise(basis)
{
    Build();
}

VornMUINoiseEdit::~VornMUINoiseEdit()
{
    // After an earlier Teardown the preview and noise pointers are already null, so neither is let
    // go twice.
    Teardown();
}

void VornMUINoiseEdit::Build()
{
    CreateSidePanel(SideWidth);
    AddRTRButtons();
    preview = new NoisePreviewWindow(noise, SkinColour("mui_editor_toolbar"), SkinColour("mui_editor_fg"));
    if (!preview->Create(PreviewPlace, PreviewPlace, GetSidePanel()))
    {
        // A preview whose window was not created is deleted directly; one that has a window goes
        // through Destroy in DropPreview.
        delete preview;
        preview = nullptr;
    }
    // With a null noise the editor has no tree and registers no callback.
    if (noise != nullptr)
    {
        tree.Build(GetBodyPanel(), noise, "mui_editor_toolbar");
        tree.GetPanel()->SetSize(250, 350);
        tree.GetPanel()->GetTreeRoot()->Refresh();
        noise->RegisterCallback(this);
    }
    SetIconImage("mui_icon_basis_function.sts");
    SetMinBodySize(450, 110);
    SetMaxBodySize(1000, 700);
    SetBodySize(450, 350);
}

const VornwxBitmapCache* VornMUINoiseEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_basis_function.sts");
}

std::string VornMUINoiseEdit::GetTitle()
{
    return noise != nullptr ? noise->Name() : "None";
}

void VornMUINoiseEdit::DropPreview()
{
    if (preview != nullptr)
        preview->Destroy();
    preview = nullptr;
}

void VornMUINoiseEdit::Forget()
{
    if (noise != nullptr && noise->CurrentlyRegistered(this))
        noise->DeRegisterCallback(this);
    noise = nullptr;
}

void VornMUINoiseEdit::Teardown()
{
    DropPreview();
    Forget();
    tree.Release();
}

void VornMUINoiseEdit::LayoutContents()
{
    const wxSize body = GetBodyPanel()->GetSize();
    tree.FitBody(body.x, body.y);
}

// A rename changes nothing the plot shows.
void VornMUINoiseEdit::HaveChanged(int index)
{
    if (index != RenameOnly && preview != nullptr)
        preview->Recompute();
}

void VornMUINoiseEdit::Destroying()
{
    // The preview was constructed with the noise pointer, so it is dropped while the noise is
    // still being destroyed.
    DropPreview();
    Forget();
    // Closed once the core's call has returned, never inside it.
    QueueEditEvent(VornBaseEditEvent::CloseEditor);
}

void VornMUINoiseEdit::GainFocus()
{
    SendEditEvent(VornBaseEditEvent::RaiseEditor);
}
