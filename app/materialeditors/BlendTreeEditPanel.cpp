/*
 * Holds what blend tree editors have in common: the parameter panel and its tree, the previews,
 * and the randomise mode with its tool-bar strip. Create hands over to BuildContents once the
 * frame exists; the parameter panel has to be made before a tree can be placed in it. In randomise
 * mode the tool-bar list is disabled and shows the history's label. EndRandomiseMode closes the
 * history, while ReleaseToolBarList is the separate step that gives the list back.
 */
#include "materialeditors/BlendTreeEditPanel.h"

#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/NameMessageReceiver.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/RandomiseWorldWatch.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUtil/Color.h"

#include <wx/panel.h>

#include <algorithm>

namespace
{
constexpr int ParamTreeAlignment = 150;
constexpr int ParamTreeMargin = 40;
// Tab traversal, no border.
constexpr long ParamPanelStyle = 0x280000;
} // namespace

BlendTreeEditPanel::~BlendTreeEditPanel() = default;

bool BlendTreeEditPanel::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconName,
                                bool toolBar, const wxPoint& position)
{
    const bool made = VornMUIBaseEditPanel::Create(parent, id, title, iconName, toolBar, position);
    // The contents are children of the frame's windows, so they are built only after the base
    // class reports success.
    if (made)
        BuildContents();
    return made;
}

void BlendTreeEditPanel::UpdatePreviews()
{
    // Either preview may be absent. Both are recalculated before the repaint, so they are drawn
    // from the new state.
    if (outputPreview != nullptr)
        outputPreview->Recalculate();
    if (nodePreview != nullptr)
        nodePreview->Recalculate();
    RepaintPreviews();
}

void BlendTreeEditPanel::Destroying()
{
    DropParamView();
}

void BlendTreeEditPanel::GainFocus()
{
    SendEditEvent(VornBaseEditEvent::RaiseEditor);
}

void BlendTreeEditPanel::ShowHistoryButtons(bool show)
{
    if (strip != nullptr)
        strip->ShowHistoryButtons(show);
}

void BlendTreeEditPanel::MakeParamPanel(const wxColour& background)
{
    // The panel takes the width left between the tree and side panels. A window too small for them
    // would give zero or less, so both sizes are held at 1 or more.
    const wxSize outer = GetSize();
    paramPanel = new wxPanel(GetBodyPanel(), wxID_ANY, wxPoint(TreePanelWidth, 0),
                             wxSize(std::max(1, outer.x - TreePanelWidth - SidePanelWidth),
                                    std::max(1, outer.y - ParamTreeMargin)),
                             ParamPanelStyle);
    paramPanel->SetBackgroundColour(background);
}

void BlendTreeEditPanel::FitParamPanel(bool fitTree)
{
    if (paramPanel == nullptr)
        return;
    // A client height of 500 gives the panel 460. The tree also loses the title and tool bars:
    // with 20 and 30 for those it gets 410. With fitTree false the tree keeps its size.
    const wxSize client = GetClientSize();
    const int width = std::max(1, client.x - TreePanelWidth - SidePanelWidth);
    paramPanel->SetSize(width, std::max(1, client.y - ParamTreeMargin));
    if (fitTree && paramTree != nullptr)
        paramTree->SetTreeSize(width,
                               std::max(1, client.y - GetTitleBarHeight() - GetToolBarHeight() - ParamTreeMargin));
}

VornMainMUITreeControl* BlendTreeEditPanel::MakeParamTree(int width)
{
    // The tree is returned without being stored, so the caller has to set paramTree itself.
    // paramPanel must exist already, as it becomes the parent.
    const wxSize body = GetBodyPanel()->GetSize();
    auto* tree = new VornMainMUITreeControl();
    tree->Create(ParamTreeAlignment, &GlobalAssetManager, 0, 0, std::max(1, width),
                 std::max(1, body.y - ParamTreeMargin), paramPanel, -1, nullptr, 0);
    return tree;
}

void BlendTreeEditPanel::AddBlobRow()
{
    Color blob;
    GlobalAssetManager.GetColour("mui_material_blobby", blob);
    // The row goes in front of whatever the tree holds, and paramTree must be set by then.
    AddToBegin(paramTree, new VornBlobbyControl(blob));
}

bool BlendTreeEditPanel::BuildStrip(std::unique_ptr<VornControlGroup> group, const char* alterTip,
                                    const char* makeNewTip, const char* commitTip)
{
    wxWindow* parent = nullptr;
    int x = 0;
    int y = 0;
    // A strip that exists already is kept, and the tool bar is then not asked for a spot. On a
    // false return the group passed in is destroyed with the parameter.
    if (strip != nullptr || !GetToolBarSpot(parent, x, y) || parent == nullptr)
        return false;
    // The group is stored first because the strip receives a plain pointer to it, so the panel
    // must keep it for as long as the strip is in use.
    randomiseGroup = std::move(group);
    const RandomiseStripButtons::Tips tips{alterTip, makeNewTip, commitTip};
    strip = std::make_unique<RandomiseStripButtons>(parent, x, y, randomiseGroup.get(), tips);
    return true;
}

bool BlendTreeEditPanel::BeginRandomiseMode()
{
    // A repeated call changes nothing, so the history is entered once per session.
    if (randomising)
        return false;
    ShowHistoryButtons(true);
    // Must be set before UpdateRandomiseLabel below, which does nothing outside the mode.
    randomising = true;
    history.Enter();
    if (VornListBox* list = GetListBox())
        list->SetEnabled(false);
    UpdateRandomiseLabel();
    return true;
}

void BlendTreeEditPanel::UpdateRandomiseLabel()
{
    VornListBox* list = GetListBox();
    if (!randomising || list == nullptr)
        return;
    // The list's own entries are replaced by a single one showing the history's position label,
    // with no data attached.
    list->ClearAll();
    list->Append(history.Label(), nullptr);
    list->SetSelected(0, false);
}

void BlendTreeEditPanel::EndRandomiseMode()
{
    ShowHistoryButtons(false);
    randomising = false;
    history.Leave();
    // The leaves and textures collected for the steps are of no use once the history is left. The
    // tool-bar list is not touched here and stays disabled until ReleaseToolBarList.
    stepLeaves.clear();
    stepTextures.clear();
}

void BlendTreeEditPanel::MarkPlanetChanged()
{
    if (Core* core = GlobalCore())
        core->SetModified(true);
}

void BlendTreeEditPanel::ReleaseToolBarList()
{
    if (VornListBox* list = GetListBox())
    {
        // Enabling alone would leave the randomise label as the sole entry, so the list is also
        // passed to UpDateData.
        list->SetEnabled(true);
        UpDateData(list);
    }
}
