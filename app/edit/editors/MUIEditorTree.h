#pragma once

#include <memory>

class MUITreeBuilder;
class ParamObj;
class VornMainMUITreeControl;
class wxWindow;

// The parameter tree of an editor: the tree panel in the editor's body and
// the builder that fills it from one object and keeps both in step.
class MUIEditorTree
{
public:
    MUIEditorTree();
    MUIEditorTree(const MUIEditorTree&) = delete;
    MUIEditorTree& operator=(const MUIEditorTree&) = delete;
    ~MUIEditorTree();

    // The panel in body, the connected rows of the object and the blob row
    // in the colour on top.
    void Build(wxWindow* body, ParamObj* object, const char* blobColour);
    // The builder first (it may still reach its rows), then the panel.
    void Release();
    // The panel overhangs the body so its scroll bar stays clear of the rows.
    void FitBody(int bodyWidth, int bodyHeight);

    VornMainMUITreeControl* GetPanel() const { return panel; }
    MUITreeBuilder* GetBuilder() const { return builder.get(); }

private:
    // A child window of the body; Release destroys it.
    VornMainMUITreeControl* panel = nullptr;
    std::unique_ptr<MUITreeBuilder> builder;
};
