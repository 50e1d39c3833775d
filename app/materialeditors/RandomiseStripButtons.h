#pragma once

class VornControl;
class VornControlGroup;
class VornPushButton;
class wxWindow;

// The six buttons of an editor's randomise strip, placed from the editor's
// tool-bar spot: two dice always shown, redo, undo, commit and discard only
// while randomising. The buttons are children of parent and die with it.
class RandomiseStripButtons
{
public:
    // The tool-tips that name what the strip randomises.
    struct Tips
    {
        const char* alter;   // "Alter Current Texture"
        const char* makeNew; // "Make New Texture"
        const char* commit;  // "Commit Current Texture"
    };
    enum class Press
    {
        None,
        MakeNew,
        Alter,
        Redo,
        Undo,
        Commit,
        Discard
    };

    RandomiseStripButtons(wxWindow* parent, int x, int y, VornControlGroup* group, const Tips& tips);

    void ShowHistoryButtons(bool show);
    // Which button a control is, in the order six dice, two dice, redo,
    // undo, commit, discard.
    Press Which(const VornControl* control) const;

    VornPushButton* GetAlter() const { return alter; }
    VornPushButton* GetMakeNew() const { return makeNew; }
    VornPushButton* GetRedo() const { return redo; }
    VornPushButton* GetUndo() const { return undo; }
    VornPushButton* GetCommit() const { return commit; }
    VornPushButton* GetDiscard() const { return discard; }

private:
    VornPushButton* alter = nullptr;
    VornPushButton* makeNew = nullptr;
    VornPushButton* redo = nullptr;
    VornPushButton* undo = nullptr;
    VornPushButton* commit = nullptr;
    VornPushButton* discard = nullptr;
};

// One button of a randomise strip: the image set, id -1, registered in
// group, with a literal tool-tip.
VornPushButton* MakeStripButton(const char* images, int x, int y, wxWindow* parent, VornControlGroup* group,
                                const char* tip);

// Tells the user an editor's menu is out of reach while its strip has a
// roll in hand.
void RefuseMenuWhileRandomizing();
