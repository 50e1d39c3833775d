#pragma once

#include "VornUI/MessageReceiver.h"
#include "VornUI/VornLBBranchNode.h"

#include <memory>
#include <string>

class MUITreeBuilder;
class ParamObj;

// A list-box branch whose children are the parameter rows of one object,
// built by a builder of its own. The sky editors' branches differ only in
// what their list offers and how a choice changes the world.
class ObjectRowsBranch : public VornLBBranchNode, public MessageReceiver
{
public:
    ObjectRowsBranch(VornTreeNode* tree, std::string title);
    // The builder first: it still reaches its rows.
    ~ObjectRowsBranch() override;

    // A renamed object renames its list entry.
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    MUITreeBuilder* GetBuilder() const { return builder.get(); }

protected:
    // Builds the object's rows when the branch has none yet.
    void ShowRows(ParamObj* object);
    // Drops the old rows and builds the object's.
    void ReplaceRows(ParamObj* object);
    // The builder and every row go; the branch is left empty.
    void DropRows();
    // The builder before Build, for its options.
    virtual void ConfigureBuilder(MUITreeBuilder&) {}
    void LayOutRoot();
    // Selects the list entry whose item data is the object.
    void SelectEntryOf(const void* object);

private:
    void RemoveChildren();

    std::unique_ptr<MUITreeBuilder> builder;
};
