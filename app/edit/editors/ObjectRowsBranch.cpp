/*
 * Fills a list-box branch with one object's parameter rows and empties it again. The builder
 * doubles as the mark that rows are built: ShowRows makes both when it is null, while ReplaceRows
 * and DropRows reset it before deleting the rows it reaches. A node change reported to OnUpdate
 * copies the object's name into the selected list entry.
 */
#include "edit/editors/ObjectRowsBranch.h"

#include "edit/binding/MUITreeBuilder.h"

#include "VornUI/NodeChangedHint.h"
#include "VornUI/ValInterface.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornTreeNode.h"
#include "VornUI/VornTreeRootNode.h"

#include <utility>

ObjectRowsBranch::ObjectRowsBranch(VornTreeNode* tree, std::string title) : VornLBBranchNode(tree, std::move(title)) {}

ObjectRowsBranch::~ObjectRowsBranch()
{
    builder.reset();
}

void ObjectRowsBranch::ShowRows(ParamObj* object)
{
    // With a builder present the rows stay as they are, whatever object is passed, so a switch to
    // another object has to go through ReplaceRows.
    if (builder == nullptr)
    {
        builder = std::make_unique<MUITreeBuilder>();
        ConfigureBuilder(*builder);
        builder->Build(this, object);
        builder->Connect(true);
    }
    SetNull(false);
    LayOutRoot();
}

void ObjectRowsBranch::ReplaceRows(ParamObj* object)
{
    builder.reset();
    RemoveChildren();
    ShowRows(object);
}

void ObjectRowsBranch::DropRows()
{
    builder.reset();
    RemoveChildren();
    SetNull(true);
    LayOutRoot();
}

void ObjectRowsBranch::RemoveChildren()
{
    VornLeafNode* child = nullptr;
    // RemoveFromEnd hands back each child through the reference, already out of the tree, so
    // deleting it leaves no dangling entry there.
    while (GetTree()->RemoveFromEnd(child))
        delete child;
}

void ObjectRowsBranch::LayOutRoot()
{
    if (VornTreeRootNode* root = GetRoot())
        root->Refresh();
}

void ObjectRowsBranch::SelectEntryOf(const void* object)
{
    VornListBox* list = GetListBox();
    if (list == nullptr)
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItemData(i) == object)
        {
            list->SetSelected(i, false);
            return;
        }
}

void ObjectRowsBranch::OnUpdate(unsigned, VornControl*, VornControlHint* hint)
{
    if (dynamic_cast<NodeChangedHint*>(hint) == nullptr || builder == nullptr || GetListBox() == nullptr)
        return;
    VornMUIControlNode* nameNode = builder->GetNameNode();
    auto* name = nameNode != nullptr ? dynamic_cast<VornStringVal*>(nameNode->GetVornMUIControl()) : nullptr;
    if (name == nullptr)
        return;
    std::string text;
    name->GetValue(text);
    VornListBox* list = GetListBox();
    const int selected = list->GetSelected();
    list->SetItemText(selected, text);
    list->SetSelected(selected, false);
}
