/*
 * Edits a private copy of a curve holder in a dialog. Curves enter through SetCurves or a library
 * load and leave through GetCurves or a library save. Copies between holders go through the saved
 * record format, so they carry what a record carries. The panel works on the copy by raw pointer,
 * so the copy must exist before the panel and outlive it.
 */
#include "curveeditors/VornMUICurveEditor.h"

#include "VornCore/CurveHolder.h"
#include "VornUI/AssetManager.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "curveeditors/CurveEditControl.h"
#include "curveeditors/CurveLibraryFile.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "services/GlobalAssets.h"
#include "shell/VornApp.h"

#include <wx/statbmp.h>

#include <cstdio>
#include <sstream>

namespace
{
constexpr int CurveLibraryType = 14;

// target takes what source's record holds; a record it cannot read leaves
// target as it was.
void CopyThroughRecord(const CurveHolder& source, CurveHolder& target)
{
    // Save writes the record into memory and Load reads it back from there. A Save result of 0
    // ends the copy before the target is touched.
    std::stringstream bytes(std::ios::in | std::ios::out | std::ios::binary);
    VornOutputStream out(bytes);
    if (source.Save(out) == 0)
        return;
    bytes.seekg(0);
    VornInputStream in(bytes);
    target.Load(in);
}
} // namespace

VornMUICurveEditor::VornMUICurveEditor() = default;

VornMUICurveEditor::~VornMUICurveEditor()
{
    // The panel holds a pointer to the copy, so it has to go before it.
    panel.reset();
    own.reset();
    picture.reset();
}

void VornMUICurveEditor::SetCurves(CurveHolder* source)
{
    if (source == nullptr)
        return;
    // The holder is made only once. Later calls refill the same object, so its address does not
    // change.
    if (!own)
        own = std::make_unique<CurveHolder>(source->GetNumCurves(), source->GetName());
    CopyThroughRecord(*source, *own);
}

void VornMUICurveEditor::GetCurves(CurveHolder* target)
{
    if (target != nullptr && own)
        CopyThroughRecord(*own, *target);
}

bool VornMUICurveEditor::BuildContents(wxWindow* parent, int id, wxString title, wxString iconName,
                                       const wxPoint& position)
{
    const bool made = Create(parent, id, title, iconName, position, wxSize(Width, Height));
    // Without a window there is nothing to build in.
    if (GetHandle() == nullptr)
        return false;
    std::vector<MENUITEM> items;
    // The menu is optional: if its text cannot be loaded, the dialog is built without one.
    if (GlobalAssetManager.LoadMenuText("mui_curve_edit.mnu", items))
        BuildPopupMenu(std::move(items));
    const wxBitmap* image = SkinPicture("mui_dialog_bobbly.sts");
    // The picture is centred on x = 521 and its bottom edge meets the panel's top at y = 70. A 100
    // by 40 image therefore sits at (471, 30).
    if (image != nullptr && image->IsOk())
        picture = std::make_unique<wxStaticBitmap>(this, -1, *image,
                                                   wxPoint(521 - image->GetWidth() / 2, 70 - image->GetHeight()),
                                                   image->GetSize());
    // If SetCurves was not called before, the panel still needs a holder to edit.
    if (!own)
        own = std::make_unique<CurveHolder>();
    CreatePanel();
    return made;
}

void VornMUICurveEditor::CreatePanel()
{
    panel = std::make_unique<CurveEditControl>(own.get());
    // With x = 10 and a width of 700, the panel leaves 10 units free on either side of the 720
    // wide dialog.
    panel->Create(10, 70, Width - 20, 400, this, -1, nullptr, 0);
    panel->Show();
}

void VornMUICurveEditor::ReplaceCurves(CurveHolder* source)
{
    if (source == nullptr)
        return;
    // The panel's markers point into the copy's records, so it goes first.
    panel.reset();
    SetCurves(source);
    // The new panel is made only after the copy is refilled, so it starts from the new curves.
    CreatePanel();
    Refresh(false);
}

void VornMUICurveEditor::OnMenuCommand(int id)
{
    if (id == LoadCommand)
        LoadCurves();
    else if (id == SaveCommand)
        SaveCurves();
}

void VornMUICurveEditor::LoadCurves()
{
    VornApp* app = GetVornApp();
    if (app == nullptr || app->GetMainWindow() == nullptr || !own)
        return;
    LibraryLoadSession session(CurveLibraryType);
    if (!session.Run())
        return;
    VornInputStream* in = session.Stream();
    if (in == nullptr)
        return;
    // The item is read into a temporary holder, so a damaged one or a declined question leaves the
    // edited copy as it was.
    CurveHolder loaded;
    if (loaded.Load(*in) == 0)
    {
        WarningMessage("File Loading Error", "Cannot Load File.");
        return;
    }
    // The question needs the UI services; without them a differing curve count is accepted
    // unasked.
    if (loaded.GetNumCurves() != own->GetNumCurves() && GlobalUIServicesObject != nullptr)
    {
        char question[128];
        std::snprintf(question, sizeof question, "Changing From a %i Channel to a %i Channel Curve.  Are You Sure?",
                      own->GetNumCurves(), loaded.GetNumCurves());
        constexpr int No = 1;
        // Only the answer 1 keeps the old curves; any other result goes on to the replacement.
        if (GlobalUIServicesObject->ShowDialog(UIDialogInfo::YesNoDialog(question, "Warning", 0), false, "") == No)
            return;
    }
    ReplaceCurves(&loaded);
}

void VornMUICurveEditor::SaveCurves()
{
    if (!own)
        return;
    const CurveHolder& edited = *own;
    // The callback refers to the edited copy itself, so that holder must stay alive until the
    // callback has run.
    EditorLibrarySave::Run(CurveLibraryType, edited.GetName(),
                           [&edited](const std::string& path) { return CurveLibraryFile::Save(path, edited); });
}
