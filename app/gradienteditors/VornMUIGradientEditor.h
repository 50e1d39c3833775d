#pragma once

#include "materialeditors/VornMUIBaseDialogEdit.h"

#include "VornUtil/Gradient.h"

#include <memory>
#include <vector>

class GradRandomizeControlGroup;
class GradientEditorColour;
class VornPushButton;

// The modal dialog in which the user edits a colour gradient: one large
// gradient control on a private copy, a pop-up menu to load a gradient from
// the library or save the one shown, and a randomise strip whose rolls form
// a short history (at most ten entries, the first being the gradient the
// run started from) walked by Undo and Redo until Commit or Discard.
class VornMUIGradientEditor : public VornMUIBaseDialogEdit
{
public:
    static constexpr int Width = 400;
    static constexpr int Height = 520;
    static constexpr int GradientControlId = 101;
    static constexpr int LoadCommand = 101;
    static constexpr int SaveCommand = 102;
    static constexpr std::size_t MaxHistory = 10;

    VornMUIGradientEditor();
    VornMUIGradientEditor(wxWindow* parent, int id, wxString title, const wxPoint& position);
    ~VornMUIGradientEditor() override;

    // The two-step form: the window, then the same contents.
    bool BuildContents(wxWindow* parent, int id, wxString title, const wxPoint& position);

    void SetGradient(Gradient* g);
    bool GetGradient(Gradient* g);

    void OnMenuCommand(int id) override;
    void LoadGradient();
    void SaveGradient();
    // Shows a copy of g in a freshly built gradient control.
    void ReplaceGradient(const Gradient* g);
    bool BuildGradientControl();
    bool SetControlColours();

    void BuildRandomizeStrip();
    void ShowHistoryButtons(bool show);
    void BeginRandomize();
    void Randomize(bool alter);
    void Redo();
    void Undo();
    void Commit();
    void Discard();
    void EndRandomize();

    GradientEditorColour* GetGradientControl() const { return gradientControl; }
    const Gradient& GetEditedGradient() const { return edited; }
    bool IsRandomizing() const { return randomizing; }
    const std::vector<Gradient>& GetHistory() const { return history; }
    int GetHistoryIndex() const { return historyIndex; }
    VornPushButton* GetAlterButton() const { return alterButton; }
    VornPushButton* GetNewButton() const { return newButton; }
    VornPushButton* GetUndoButton() const { return undoButton; }
    VornPushButton* GetRedoButton() const { return redoButton; }
    VornPushButton* GetCommitButton() const { return commitButton; }
    VornPushButton* GetDiscardButton() const { return discardButton; }

private:
    void BuildAll();
    // Shows history[historyIndex] after storing the entry on show.
    void MoveInHistory(int step);

    // A child of the dialog once created; owned here while it is not.
    GradientEditorColour* gradientControl = nullptr;
    Gradient edited;
    std::unique_ptr<GradRandomizeControlGroup> randomizeGroup;
    // Child windows of the dialog; the window tree owns them.
    VornPushButton* alterButton = nullptr;
    VornPushButton* newButton = nullptr;
    VornPushButton* undoButton = nullptr;
    VornPushButton* redoButton = nullptr;
    VornPushButton* commitButton = nullptr;
    VornPushButton* discardButton = nullptr;
    Gradient starting;
    bool randomizing = false;
    std::vector<Gradient> history;
    int historyIndex = -1;
};
