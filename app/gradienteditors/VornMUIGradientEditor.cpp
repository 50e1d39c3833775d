/*
 * Runs the gradient dialog around one working copy, edited, to which the gradient control is
 * bound. Loading, rolling, undoing and discarding all go through ReplaceGradient, which puts the
 * new gradient into that copy and builds the control anew. A randomise run starts with the first
 * roll and ends with Commit or Discard; while it lasts, history holds the rolls, historyIndex
 * points at the one on show and the menu commands are refused.
 */
#include "gradienteditors/VornMUIGradientEditor.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornPushButton.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "gradienteditors/GradRandomizeControlGroup.h"
#include "gradienteditors/GradientEditorColour.h"
#include "gradienteditors/GradientLibraryItem.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "random/RandomGradient.h"
#include "services/GlobalAssets.h"
#include "shell/VornApp.h"

namespace
{
constexpr int GradientEditorLibraryType = 15;
const char* const IconName = "mui_icon_gradient.sts";

const Color ControlForeground(125.0 / 255.0, 125.0 / 255.0, 125.0 / 255.0);
const Color ControlBackground(64.0 / 255.0, 64.0 / 255.0, 64.0 / 255.0);
} // namespace

VornMUIGradientEditor::VornMUIGradientEditor() = default;

VornMUIGradientEditor::VornMUIGradientEditor(wxWindow* parent, int id, wxString title, const wxPoint& position)
    : VornMUIBaseDialogEdit(parent, id, title, IconName, position, wxSize(Width, Height))
{
    BuildAll();
}

VornMUIGradientEditor::~VornMUIGradientEditor()
{
    // A control that never became a window is not in the window tree.
    delete gradientControl;
    // The strip's buttons report to the randomise group, which must outlive them.
    DestroyChildren();
}

// The contents are built whenever a window exists, even if Create answered false; that answer is
// still handed to the caller. Without a window nothing is built.
bool VornMUIGradientEditor::BuildContents(wxWindow* parent, int id, wxString title, const wxPoint& position)
{
    const bool made = Create(parent, id, title, IconName, position, wxSize(Width, Height));
    if (GetHandle() == nullptr)
        return false;
    BuildAll();
    return made;
}

void VornMUIGradientEditor::BuildAll()
{
    BuildGradientControl();
    SetControlColours();
    std::vector<MENUITEM> items;
    GlobalAssetManager.LoadMenuText("mui_grad_edit.mnu", items);
    BuildPopupMenu(items);
    BuildRandomizeStrip();
}

// g must not be null. The control is bound to the dialog's own copy, so the caller's gradient
// changes only when it is fetched with GetGradient.
void VornMUIGradientEditor::SetGradient(Gradient* g)
{
    edited = *g;
    if (gradientControl != nullptr)
        gradientControl->Bind(&edited);
}

bool VornMUIGradientEditor::GetGradient(Gradient* g)
{
    *g = edited;
    return true;
}

void VornMUIGradientEditor::OnMenuCommand(int id)
{
    // Loading in the middle of a run would replace the shown gradient behind the history's back,
    // so both commands wait for Commit or Discard.
    if (randomizing)
    {
        RefuseMenuWhileRandomizing();
        return;
    }
    if (id == LoadCommand)
        LoadGradient();
    else if (id == SaveCommand)
        SaveGradient();
}

void VornMUIGradientEditor::LoadGradient()
{
    VornApp* app = GetVornApp();
    if (app == nullptr || app->GetMainWindow() == nullptr)
        return;
    LibraryLoadSession session(GradientEditorLibraryType);
    if (!session.Run() || session.Stream() == nullptr)
        return;
    // The library item is read into a local gradient first, so a file that cannot be read leaves
    // the shown gradient and its control untouched.
    Gradient loaded;
    if (GradientLibraryItem::Read(*session.Stream(), loaded))
        ReplaceGradient(&loaded);
    else
        WarningMessage("File Loading Error", "Cannot Load File.");
}

void VornMUIGradientEditor::SaveGradient()
{
    // The suggested name and the saved contents come from this one copy. The callback refers to
    // it, so it may be called only until this method returns.
    const Gradient shown = edited;
    EditorLibrarySave::Run(GradientEditorLibraryType, shown.GetName(),
                           [&shown](const std::string& path) { return GradientLibraryItem::Save(path, shown); });
}

void VornMUIGradientEditor::ReplaceGradient(const Gradient* g)
{
    // The old control is bound to edited, so it goes before edited is overwritten. g is copied,
    // which lets callers pass a history entry or the starting gradient.
    delete gradientControl;
    gradientControl = nullptr;
    edited = *g;
    BuildGradientControl();
    SetControlColours();
}

bool VornMUIGradientEditor::BuildGradientControl()
{
    const VornwxBitmapCache* left = nullptr;
    const VornwxBitmapCache* right = nullptr;
    bool ok = GlobalAssetManager.LoadImagesCached("mui_grad_scrol_tab_left.sts", left);
    // The call stands before "&& ok" so that the right image is loaded even when the left one
    // failed.
    ok = GlobalAssetManager.LoadImagesCached("mui_grad_scrol_tab_right.sts", right) && ok;
    // The control object is made even without its images; it then never becomes a window, but it
    // is still bound, so the other methods can use it.
    gradientControl = new GradientEditorColour;
    gradientControl->SetFgColour(ControlForeground);
    gradientControl->SetBgColour(ControlBackground);
    if (ok)
    {
        GradientControl::RESOURCES resources;
        resources.leftPage = left;
        resources.rightPage = right;
        resources.assets = &GlobalAssetManager;
        ok = gradientControl->Create(resources, 10, 65, 380, 440, this, GradientControlId, nullptr, 0);
    }
    gradientControl->Bind(&edited);
    return ok;
}

bool VornMUIGradientEditor::SetControlColours()
{
    if (gradientControl != nullptr)
    {
        gradientControl->SetFgColour(ControlForeground);
        gradientControl->SetBgColour(ControlBackground);
    }
    return true;
}

void VornMUIGradientEditor::BuildRandomizeStrip()
{
    VornPushButton* ok = GetOkButton();
    // The strip takes its place from the OK button and cannot be built without it. A strip that
    // already exists is not built a second time.
    if (ok == nullptr || alterButton != nullptr)
        return;
    const int x = ok->GetPosition().x;
    const int y = ok->GetPosition().y;
    wxWindow* parent = ok->GetParent();
    randomizeGroup = std::make_unique<GradRandomizeControlGroup>(this);
    VornControlGroup* group = randomizeGroup.get();
    alterButton = MakeStripButton("gradedit_twodice.sts", x - 192, y + 2, parent, group, "Alter Current Gradient");
    const int w = alterButton->GetSize().GetWidth();
    // Alter ends at x - 192 + w, so this start leaves a gap of 4 pixels whatever the width w of
    // the button image.
    newButton = MakeStripButton("gradedit_sixdice.sts", x + w - 188, y + 2, parent, group, "Make New Gradient");
    redoButton = MakeStripButton("grad_edit_redu.sts", x + 2 * w - 170, y + 5, parent, group, "Redo");
    undoButton = MakeStripButton("grad_edit_undu.sts", x + 2 * w - 171, y + 13, parent, group, "Undo");
    const wxRect undo = undoButton->GetRect();
    // GetRight is the last pixel inside the button, so + 1 gives the first one after it and + 10
    // is the gap.
    commitButton = MakeStripButton("grad_edit_commit.sts", undo.GetRight() + 1 + 10, y + 5, parent, group,
                                   "Commit Current Gradient");
    const wxRect commit = commitButton->GetRect();
    discardButton = MakeStripButton("grad_edit_discard.sts", commit.GetRight() + 1 + 4, y + 5, parent, group,
                                    "Discard Randomize Changes");
    ShowHistoryButtons(false);
}

void VornMUIGradientEditor::ShowHistoryButtons(bool show)
{
    // The four history buttons are made together, so testing one of them is enough.
    if (redoButton == nullptr)
        return;
    redoButton->Show(show);
    undoButton->Show(show);
    commitButton->Show(show);
    discardButton->Show(show);
}

// Only the first roll of a run gets past the test: it files the gradient on show as entry 0 and
// keeps a second copy in starting for Discard.
void VornMUIGradientEditor::BeginRandomize()
{
    if (randomizing)
        return;
    ShowHistoryButtons(true);
    randomizing = true;
    historyIndex = 0;
    history.assign(1, edited);
    starting = edited;
}

void VornMUIGradientEditor::Randomize(bool alter)
{
    BeginRandomize();
    // Changes made by hand since the last roll are stored in the current entry first, or Undo
    // would lose them. The resize then drops the entries ahead, so a roll after an Undo ends what
    // Redo could reach.
    history[historyIndex] = edited;
    history.resize(historyIndex + 1);
    if (history.size() == MaxHistory)
    {
        // Entry 0, the start of the run, is kept and the oldest roll goes instead. With ten
        // entries and index 9, nine entries and index 8 remain, and the new roll becomes index 9
        // again.
        history.erase(history.begin() + 1);
        --historyIndex;
    }
    edited = alter ? PerturbGradient(edited) : MakeRandomGradient();
    ++historyIndex;
    history.push_back(edited);
    ReplaceGradient(&history[historyIndex]);
}

// The caller checks that the step stays inside the history; it is 1 or -1.
void VornMUIGradientEditor::MoveInHistory(int step)
{
    history[historyIndex] = edited;
    historyIndex += step;
    ReplaceGradient(&history[historyIndex]);
}

void VornMUIGradientEditor::Redo()
{
    if (history.empty() || historyIndex + 1 >= static_cast<int>(history.size()))
        return;
    MoveInHistory(1);
}

void VornMUIGradientEditor::Undo()
{
    if (history.empty() || historyIndex <= 0)
        return;
    MoveInHistory(-1);
}

// The gradient on show is already in edited, so committing only ends the run.
void VornMUIGradientEditor::Commit() { EndRandomize(); }

void VornMUIGradientEditor::Discard()
{
    // An empty history means that no run is on, and then starting holds nothing to go back to.
    if (history.empty())
        return;
    ReplaceGradient(&starting);
    EndRandomize();
}

// Leaves edited alone. The next roll begins a new run from whatever is shown then.
void VornMUIGradientEditor::EndRandomize()
{
    randomizing = false;
    historyIndex = -1;
    history.clear();
    ShowHistoryButtons(false);
}
