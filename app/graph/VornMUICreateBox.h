#pragma once

#include "graph/NodeTableLook.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"

#include <memory>
#include <string>
#include <vector>

class GroupListControlGroup;
class Plugin;
class VornControl;
class VornMonsterBox;

// "Create Node": every function-node type of the plug-in registry, in a
// table of categories and a table of the chosen category's node types;
// answers the factory of the type the user picks, null after Cancel.
class VornMUICreateBox : public VornMUIBaseDialogEdit
{
public:
    static constexpr int Width = 650;
    static constexpr int Height = 450;

    struct Category
    {
        std::string name;
        std::vector<Plugin*> factories;
    };

    VornMUICreateBox(wxWindow* parent, int id, const wxPoint& position);
    ~VornMUICreateBox() override;

    bool CanOk() override { return chosenNodeRow >= 0; }
    void OnOk() override;
    void OnCancel() override;
    Plugin* GetSelection() const { return selection; }

    // The row of a cell control in the category or the node table, or -1.
    int CategoryRowOf(VornControl* control) const;
    int NodeRowOf(VornControl* control) const;
    void ChooseCategory(int row);
    void ChooseNode(int row);
    // A double click on a node type: chosen, and the box closes with OK.
    void ChooseAndClose(int row);

    const std::vector<Category>& GetCategories() const { return categories; }
    // Null when the table images were missing.
    VornMonsterBox* GetCategoryTable() const { return categoryTable; }
    VornMonsterBox* GetNodeTable() const { return nodeTable; }
    int GetChosenCategory() const { return chosenCategory; }
    int GetChosenNodeRow() const { return chosenNodeRow; }

private:
    void BuildContents();
    void FillCategories();
    void AddFactory(Plugin* factory, const std::string& category);
    void ResizeTables();
    void EnableOk(bool enable);

    std::vector<Category> categories;
    // Child windows of the box.
    VornMonsterBox* nodeTable = nullptr;
    VornMonsterBox* categoryTable = nullptr;
    Plugin* selection = nullptr;
    NodeTableLook look;
    float widthShare = 0.5f;
    int chosenNodeRow = -1;
    int chosenCategory = -1;
    std::unique_ptr<GroupListControlGroup> group;
};
