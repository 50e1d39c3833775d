#pragma once

#include "graph/NodeTableLook.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"

#include <memory>
#include <vector>

class ListBoxControlGroup;
class Plugged;
class VornControl;
class VornMonsterBox;

// "Select Node": lists the world's objects of the accepted types by name
// and answers the one the user picks; null after Cancel or without a pick.
class VornMUISelectionBox : public VornMUIBaseDialogEdit
{
public:
    static constexpr int Width = 250;
    static constexpr int Height = 450;

    VornMUISelectionBox(wxWindow* parent, int id, const wxPoint& position);
    ~VornMUISelectionBox() override;

    // An accepted Plugged::ObjectType value (0 is function nodes).
    void AddType(int type);
    void PrepareToShow() override;
    bool CanOk() override { return chosenRow >= 0; }
    void OnOk() override;
    void OnCancel() override;
    Plugged* GetSelection() const { return selection; }

    // The table row a cell control belongs to, or -1.
    int RowOf(VornControl* control) const;
    void ChooseRow(int row);
    // A double click: the row is chosen and the box closes with OK.
    void ChooseAndClose(int row);

    // Null when the table images were missing.
    VornMonsterBox* GetTable() const { return table; }
    int GetChosenRow() const { return chosenRow; }

private:
    void BuildContents();
    void ResizeTable();

    // A child window of the box.
    VornMonsterBox* table = nullptr;
    Plugged* selection = nullptr;
    NodeTableLook look;
    std::vector<int> types;
    int chosenRow = -1;
    std::unique_ptr<ListBoxControlGroup> listGroup;
};
