#pragma once

#include "edit/editors/VornMUIBaseEditPanel.h"
#include "graph/PUIParamCallback.h"

#include <wx/colour.h>

#include <memory>
#include <string>

class Function;
class MUITextureLeaf;
class MUITreeBuilder;
class Param;
class ParamObj;
class PUIFunctionGraphPanel;
class PUIWindowSplitSlider;
class wxPanel;

// The editor of the function graph that drives one parameter: the graph on
// the left, the parameter tree of the node selected in it on the right,
// under a split slider.
class VornPUIGraphEdit : public VornMUIBaseEditPanel
{
public:
    static constexpr int EditorId = 1008;
    // The parameter pane starts wide enough for the widest rows of a node
    // (a fractal's three Largest Feature fields, its Basis Function list).
    static constexpr double InitialSplit = 0.48;
    static constexpr int InitialBodyWidth = 900;
    static constexpr int InitialBodyHeight = 550;
    static constexpr int PaneTop = 14;

    VornPUIGraphEdit();
    VornPUIGraphEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconName, bool toolBar,
                     const wxPoint& position);
    ~VornPUIGraphEdit() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconName, bool toolBar,
                const wxPoint& position) override;

    void EditParam(Param* param, MUITextureLeaf* leaf);
    // The parameter tree of the function, or none for null.
    void SelectFunction(Function* function);
    void CloseEditor();
    // Redraws the graph after a change of the edited parameter, with the
    // minders an undo brought back.
    void RepaintGraph();

    int GetEditorID() override { return EditorId; }
    const VornwxBitmapCache* GetStowImages() override;
    using VornMUIBaseEditPanel::GetTitle;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;

    // Viewer of the selected function.
    void HaveChanged(int index) override;
    void Destroying() override;
    void GainFocus() override;
    UI_VIEWER_TYPE Type() override { return UIV_EDITOR; }

    PUIFunctionGraphPanel* GetGraphPanel() const { return graphPanel; }
    wxPanel* GetParamPanel() const { return paramPanel; }
    PUIWindowSplitSlider* GetSplitSlider() const { return splitSlider; }
    VornMainMUITreeControl* GetTreeControl() const { return treeControl; }
    MUITreeBuilder* GetTreeBuilder() const { return treeBuilder.get(); }
    ParamObj* GetWatchedObject() const { return watched; }
    const PUIParamCallback& GetParamCallback() const { return paramCallback; }
    PUIParamCallback& GetParamCallback() { return paramCallback; }
    MUITextureLeaf* GetTextureLeaf() const { return textureLeaf; }

private:
    void BuildContents();
    void StopWatching();
    void DeleteTree();
    void CreateNode();
    void ChooseNode();

    // Child windows: Teardown destroys them.
    PUIWindowSplitSlider* splitSlider = nullptr;
    std::unique_ptr<MUITreeBuilder> treeBuilder;
    VornMainMUITreeControl* treeControl = nullptr;
    wxColour backgroundColour;
    wxColour foregroundColour;
    wxPanel* paramPanel = nullptr;
    PUIFunctionGraphPanel* graphPanel = nullptr;
    // The selected function, while this frame listens to it.
    ParamObj* watched = nullptr;
    PUIParamCallback paramCallback;
    MUITextureLeaf* textureLeaf = nullptr;
};
