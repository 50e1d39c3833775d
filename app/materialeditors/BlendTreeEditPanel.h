#pragma once

#include "edit/editors/VornMUIBaseEditPanel.h"
#include "materialeditors/PreviewSelectionSource.h"
#include "random/RandomiseHistory.h"

#include <memory>
#include <vector>

class MUIMaterialPreview;
class MUITexture;
class MUITextureFunction;
class MUITreeBuilder;
class MUITreeTextEdits;
class NameMessageReceiver;
class ParamObj;
class RandomiseStripButtons;
class RandomiseWorldWatch;
class VornControlGroup;
class wxPanel;

// What the material and texture editors share: the parameter view of the
// selected node beside the tree, the output and node previews, and the
// randomise strip with its history of rolled states. What a roll makes
// and where it is plugged is each editor's own.
class BlendTreeEditPanel : public VornMUIBaseEditPanel, public PreviewSelectionSource
{
public:
    // The tree panel on the left, the previews in the side panel on the
    // right and the parameter view between them.
    static constexpr int TreePanelWidth = 286;
    static constexpr int TreePanelHeight = 396;
    static constexpr int SidePanelWidth = 200;

    using VornMUIBaseEditPanel::VornMUIBaseEditPanel;
    ~BlendTreeEditPanel() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconName, bool toolBar,
                const wxPoint& position) override;

    void UpdatePreviews();
    // The parameters of the selected node beside the tree; null for none.
    virtual void ShowParams(ParamObj* object) = 0;
    // What the node preview shows; null for nothing.
    virtual void SetNodePreviewFunction(ParamObj* object) = 0;
    virtual void RepaintPreviews() = 0;
    void ShowHistoryButtons(bool show);
    // The name view of the selected node was edited.
    virtual void RenameFromNameView() = 0;

    // Viewer of the shown node: a node going away leaves no view of it, a
    // focus request raises the frame.
    void Destroying() override;
    void GainFocus() override;

    bool IsRandomising() const { return randomising; }
    const RandomiseHistory& GetHistory() const { return history; }
    const std::vector<MUITextureFunction*>& GetStepLeaves() const { return stepLeaves; }
    const std::vector<MUITexture*>& GetStepTextures() const { return stepTextures; }
    wxPanel* GetParamPanel() const { return paramPanel; }
    MUIMaterialPreview* GetOutputPreview() const { return outputPreview; }
    MUIMaterialPreview* GetNodePreview() const { return nodePreview; }
    VornMainMUITreeControl* GetParamTree() const { return paramTree; }
    ParamObj* GetShownObject() const { return shownObject; }
    MUITreeTextEdits* GetNameRow() const { return nameRow; }

protected:
    // The frame's contents, after the frame itself.
    virtual void BuildContents() = 0;
    // The parameter view goes, and the editor stops watching its node.
    virtual void DropParamView() = 0;
    // The parameter panel between the tree and the side panel.
    void MakeParamPanel(const wxColour& background);
    // The parameter panel fills the room the frame's size leaves it; the
    // tree in it follows when fitTree is set.
    void FitParamPanel(bool fitTree);
    // A tree control in the parameter panel.
    VornMainMUITreeControl* MakeParamTree(int width);
    // The coloured blob row at the head of the parameter view.
    void AddBlobRow();
    // The strip's buttons at the tool bar's spot, reporting to group; false
    // when there is no spot or the strip is there already.
    bool BuildStrip(std::unique_ptr<VornControlGroup> group, const char* alterTip, const char* makeNewTip,
                    const char* commitTip);
    // The history opens and the tool-bar list shows its position; false
    // when the editor is randomising already.
    bool BeginRandomiseMode();
    void UpdateRandomiseLabel();
    // The history and the state's objects are forgotten, nothing deleted.
    void EndRandomiseMode();
    // The tool-bar list takes the world's trees again.
    void ReleaseToolBarList();
    // A roll is written without an undo record, so nothing else tells the
    // planet it has changed and needs saving.
    static void MarkPlanetChanged();

    // Children of the frame's panels: each editor's Teardown destroys them.
    wxPanel* paramPanel = nullptr;
    MUIMaterialPreview* outputPreview = nullptr;
    MUIMaterialPreview* nodePreview = nullptr;
    VornMainMUITreeControl* paramTree = nullptr;
    std::unique_ptr<MUITreeBuilder> treeBuilder;
    ParamObj* shownObject = nullptr;
    MUITreeTextEdits* nameRow = nullptr;
    // Hears nameRow's edits.
    std::unique_ptr<NameMessageReceiver> nameReceiver;

    // Declared before the strip: its buttons report to it.
    std::unique_ptr<VornControlGroup> randomiseGroup;
    std::unique_ptr<RandomiseStripButtons> strip;
    bool randomising = false;
    RandomiseHistory history;
    // Sorted, without duplicates: the leaves and nested trees of the state
    // on show.
    std::vector<MUITextureFunction*> stepLeaves;
    std::vector<MUITexture*> stepTextures;
    // A world about to be replaced: the editor lets go of what it holds
    // while the objects still exist.
    std::unique_ptr<RandomiseWorldWatch> worldWatch;
};
