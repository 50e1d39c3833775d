#pragma once

#include "VornUI/VornBranchNode.h"

#include <memory>
#include <string>

class MUITreeBuilder;
class ParamObj;

// A branch showing one parameter object's own rows, built by a tree
// builder of its own into the branch's child tree.
class MUITreeParamObjBranchNode : public VornBranchNode
{
public:
    // Starts empty.
    MUITreeParamObjBranchNode(VornTreeNode* tree, std::string title);
    ~MUITreeParamObjBranchNode() override;

    // The object shown (null: none); a new object gets new rows.
    void SetParamObj(ParamObj* object);
    // Collapses, drops the builder and the rows, forgets the object.
    void Clear();

    ParamObj* GetParamObj() const { return shown; }
    MUITreeBuilder* GetBuilder() const { return builder.get(); }

private:
    std::unique_ptr<MUITreeBuilder> builder;
    ParamObj* shown = nullptr;
};
