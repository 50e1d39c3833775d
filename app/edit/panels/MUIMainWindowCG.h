#pragma once

#include "VornUI/VornControlGroup.h"

class Plugged;
class VornMUIHQ;

// The buttons, toggles and lists of the edit-mode side and top windows:
// each click becomes a command of the edit-mode manager.
class MUIMainWindowCG : public VornControlGroup
{
public:
    explicit MUIMainWindowCG(VornMUIHQ* host) : host(host) {}
    ~MUIMainWindowCG() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

    // The editor id a side-window button opens, 0 for the buttons that act
    // on the selection or on no editor.
    static int EditorOfButton(int id);

private:
    void OpenEditor(int editorId, Plugged* object);
    void OpenKindEditor();
    void EditMaterial(Plugged* renderObject);

    VornMUIHQ* host;
};
