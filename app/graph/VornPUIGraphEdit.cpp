/*
 * Hosts the function graph of one edited parameter beside a tree with the parameters of the
 * selected function, with a slider that sets their shares of the width. EditParam binds the
 * parameter and fills the graph, SelectFunction swaps the tree, and LayoutContents sizes the
 * panes. Two listeners work side by side: paramCallback follows the edited parameter's owner,
 * while the editor itself registers with the selected function. Teardown ends both and destroys
 * the child windows, and the null pointers it leaves make the layout, repaint and menu methods do
 * nothing.
 */
#include "graph/VornPUIGraphEdit.h"

#include "edit/binding/LeafParams.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "graph/PUIFunctionGraphPanel.h"
#include "graph/PUIGraphNode.h"
#include "graph/PUIWindowSplitSlider.h"
#include "graph/VornMUICreateBox.h"
#include "graph/VornMUISelectionBox.h"
#include "materialeditors/NodeJanitorDialog.h"
#include "services/GlobalAssets.h"
#include "shell/BusyScope.h"
#include "shell/VornApp.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Plugin.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/Color.h"

#include <wx/display.h>
#include <wx/panel.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
constexpr int TreeAlignment = 165;
// Tab traversal, no border.
constexpr long ParamPanelStyle = 0x280000;
constexpr int ParamPanelMargin = 40;
constexpr int GraphPanelMargin = 60;
constexpr int CleanNodesCommand = 106;

int RightPaneWidth(double split, int width)
{
    // The split is the left pane's share, and the fraction is cut off. A split of 0.75 over 801
    // pixels gives 200 on the right, and callers leave the other 601 to the graph.
    return static_cast<int>((1.0 - split) * width);
}

// A modal box is destroyed, not deleted.
struct BoxCloser
{
    template <class Box>
    void operator()(Box* box) const
    {
        box->Destroy();
    }
};

// A graph whose functions all still sit at the origin was never arranged
// (a new planet, an older file): its boxes would pile up in the corner.
bool NeverArranged(const PUIFunctionGraphPanel& panel)
{
    bool anyFunction = false;
    for (const auto& node : panel.Nodes())
    {
        const Function* f = node->GetFunction();
        // The node of the edited parameter has no function and no stored place, so it says nothing
        // about the arrangement; a graph with that node alone counts as not needing a layout.
        if (f == nullptr)
            continue;
        // One function away from the origin is enough to keep the stored layout, as an automatic
        // one would move boxes the user has placed.
        if (f->EditorX() != 0 || f->EditorY() != 0)
            return false;
        anyFunction = true;
    }
    return anyFunction;
}
} // namespace

VornPUIGraphEdit::VornPUIGraphEdit() = default;

VornPUIGraphEdit::VornPUIGraphEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconName,
                                   bool toolBar, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconName, toolBar, position)
{
    // This constructor builds the contents at once; after the default one, the child pointers stay
    // null until Create succeeds.
    BuildContents();
}

VornPUIGraphEdit::~VornPUIGraphEdit()
{
    Teardown();
}

bool VornPUIGraphEdit::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconName,
                              bool toolBar, const wxPoint& position)
{
    if (!VornMUIBaseEditPanel::Create(parent, id, title, iconName, toolBar, position))
        return false;
    BuildContents();
    return true;
}

void VornPUIGraphEdit::BuildContents()
{
    AddRTRButtons();
    const wxSize outer = GetSize();
    wxWindow* body = GetBodyPanel();
    splitSlider = new PUIWindowSplitSlider(this);
    splitSlider->Create(SkinColour("mui_editor_fg"), SkinColour("mui_editor_toolbar"), wxColour(1, 1, 1), 0, 0,
                        outer.x, body);
    splitSlider->SetSliderVal(InitialSplit, false);
    const int right = RightPaneWidth(splitSlider->GetSliderVal(), outer.x);
    paramPanel = new wxPanel(body, wxID_ANY, wxPoint(outer.x - right, PaneTop),
                             wxSize(right, outer.y - ParamPanelMargin), ParamPanelStyle);
    graphPanel = new PUIFunctionGraphPanel(body, this, wxID_ANY, wxPoint(0, PaneTop),
                                           wxSize(outer.x - right, outer.y - ParamPanelMargin));
    backgroundColour = SkinColour("mui_editor_bg");
    foregroundColour = SkinColour("mui_editor_fg");
    paramPanel->SetBackgroundColour(backgroundColour);
    std::vector<MENUITEM> menu;
    GlobalAssetManager.LoadMenuText("pui_graphedit_menu.mnu", menu);
    BuildPopupMenu(menu);
    watched = nullptr;
    SetBodySize(InitialBodyWidth, InitialBodyHeight);
    SetMinBodySize(300, 300);
    // GetFromWindow gives -1 when the window lies on no display; the first display is then used
    // for the size limit.
    const wxRect display = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(this)))).GetGeometry();
    SetMaxBodySize(display.width - 10, display.height - 50 - GetTitleBarHeight() - GetToolBarHeight());
}

const VornwxBitmapCache* VornPUIGraphEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_function.sts");
}

std::string VornPUIGraphEdit::GetTitle()
{
    return paramCallback.GetShortTitle();
}

void VornPUIGraphEdit::EditParam(Param* param, MUITextureLeaf* leaf)
{
    // A null leaf keeps the one from before, which is what paramCallback relies on when it binds
    // the editor again after a parameter rebuild.
    if (leaf != nullptr)
        textureLeaf = leaf;
    paramCallback.Detach();
    // The tree and the watch belong to a function of the previous graph, so they go before the new
    // parameter is bound.
    SelectFunction(nullptr);
    Param* base = GetBaseParam(param);
    ParamObj* owner = base != nullptr ? base->GetOwner() : nullptr;
    const int index = owner != nullptr ? owner->FindParamFromPtr(base) : -1;
    // The callback gets the parameter as asked for, not its base, so that it can later work out
    // the base again and notice when the owner's slot holds something else. Without an owner the
    // index is -1 and nothing is registered.
    paramCallback.Attach(this, owner, index, param);
    if (graphPanel == nullptr)
        return;
    graphPanel->SetParam(base);
    // Has to follow SetParam, which gives the panel the nodes that are examined here.
    if (NeverArranged(*graphPanel))
        graphPanel->AutoLayout();
}

void VornPUIGraphEdit::SelectFunction(Function* function)
{
    // A null function is the way to clear the pane: it ends the watch and removes the tree.
    if (function == nullptr || paramPanel == nullptr)
    {
        StopWatching();
        DeleteTree();
        if (paramPanel != nullptr)
            paramPanel->Refresh();
        return;
    }
    const wxSize body = GetBodyPanel()->GetSize();
    auto* tree = new VornMainMUITreeControl();
    tree->Create(TreeAlignment, &GlobalAssetManager, 0, 0, body.x, body.y - 10, paramPanel, -1, nullptr, 0);
    auto builder = std::make_unique<MUITreeBuilder>();
    builder->Build(tree->GetTreeRoot(), function);
    builder->Connect(true);
    Color blob;
    GlobalAssetManager.GetColour("mui_editor_toolbar", blob);
    AddToBegin(tree, new VornBlobbyControl(blob));
    // The old tree goes only once the new one is complete, and before the members that DeleteTree
    // works on are overwritten.
    DeleteTree();
    treeBuilder = std::move(builder);
    treeControl = tree;
    // Selecting the same function again rebuilds its tree but keeps the present registration, so
    // the editor is not registered twice.
    if (watched != function)
    {
        StopWatching();
        watched = function;
        watched->RegisterCallback(this);
    }
    // Needs treeControl to be set already, because this is where the new tree gets the size of its
    // pane.
    LayoutContents();
    treeControl->GetTreeRoot()->Refresh();
}

void VornPUIGraphEdit::StopWatching()
{
    if (watched != nullptr && watched->CurrentlyRegistered(this))
        watched->DeRegisterCallback(this);
    watched = nullptr;
}

// The builder first: it may still reach its rows.
void VornPUIGraphEdit::DeleteTree()
{
    treeBuilder.reset();
    if (treeControl != nullptr)
    {
        treeControl->Destroy();
        treeControl = nullptr;
    }
}

void VornPUIGraphEdit::CloseEditor()
{
    // Teardown comes first, so whoever handles the event finds an editor that no longer listens to
    // the parameter or the function.
    Teardown();
    QueueEditEvent(VornBaseEditEvent::CloseEditor);
}

void VornPUIGraphEdit::RepaintGraph()
{
    if (graphPanel == nullptr)
        return;
    graphPanel->ShowMinders();
    graphPanel->Repaint();
}

void VornPUIGraphEdit::Teardown()
{
    // Both registrations end before any window goes, so no notification can reach a
    // half-dismantled editor. Each pointer is cleared after use, which lets the destructor run
    // this again after CloseEditor.
    paramCallback.Detach();
    StopWatching();
    if (splitSlider != nullptr)
    {
        splitSlider->Destroy();
        splitSlider = nullptr;
    }
    // The tree is a child of paramPanel, so it must go before the panel takes its children with
    // it.
    DeleteTree();
    if (paramPanel != nullptr)
    {
        paramPanel->Destroy();
        paramPanel = nullptr;
    }
    if (graphPanel != nullptr)
    {
        graphPanel->Destroy();
        graphPanel = nullptr;
    }
}

void VornPUIGraphEdit::LayoutContents()
{
    if (splitSlider == nullptr || paramPanel == nullptr || graphPanel == nullptr)
        return;
    const wxSize client = GetClientSize();
    const int right = RightPaneWidth(splitSlider->GetSliderVal(), client.x);
    // A very low window would make the height negative, and wxWidgets reads -1 as a default size
    // rather than as a small one; hence the floor at zero.
    paramPanel->SetSize(client.x - right, PaneTop, right, std::max(0, client.y - ParamPanelMargin));
    graphPanel->SetSize(0, PaneTop, client.x - right, std::max(0, client.y - GraphPanelMargin));
    if (treeControl != nullptr)
        treeControl->SetTreeSize(right, std::max(0, client.y - GetTitleBarHeight() - GetToolBarHeight() - 10));
    splitSlider->SetSize(client.x, VornWindowSplitSlider::Height);
}

void VornPUIGraphEdit::OnMenuCommand(int id)
{
    if (graphPanel == nullptr)
        return;
    switch (id)
    {
    case 101:
        CreateNode();
        break;
    case 102:
        ChooseNode();
        break;
    case 103:
        graphPanel->DeleteSelected();
        break;
    case 104:
        graphPanel->RemoveSelected();
        break;
    case 105:
        graphPanel->AutoLayout();
        graphPanel->SetFocus();
        break;
    case CleanNodesCommand:
        NodeJanitorDialog::Open();
        break;
    default:
        break;
    }
}

void VornPUIGraphEdit::CreateNode()
{
    const BusyScope busy;
    const std::unique_ptr<VornMUICreateBox, BoxCloser> box(new VornMUICreateBox(nullptr, -1, wxDefaultPosition));
    box->ShowModalAtMouse();
    Plugin* factory = box->GetSelection();
    // The selection is null after Cancel, and then no object is made.
    if (factory == nullptr || GlobalCore() == nullptr)
        return;
    std::unique_ptr<Plugged> made(factory->Create());
    auto* function = dynamic_cast<Function*>(made.get());
    // If the product is not a function or the core refuses it, made still owns the object and
    // deletes it on return. Only after AddRecorded succeeds may it be released, or the object
    // would be deleted while the world holds it.
    if (function == nullptr || !GlobalCore()->AddRecorded(function))
        return;
    // The world owns it now.
    made.release();
    graphPanel->AddNewFunction(function);
}

void VornPUIGraphEdit::ChooseNode()
{
    const BusyScope busy;
    const std::unique_ptr<VornMUISelectionBox, BoxCloser> box(
        new VornMUISelectionBox(nullptr, -1, wxDefaultPosition));
    // The type has to be added before the box is shown, since the list is filtered by it.
    box->AddType(0);
    box->ShowModalAtMouse();
    // The cast gives null for a null selection too, so Cancel and a missing pick end at the same
    // check.
    auto* function = dynamic_cast<Function*>(box->GetSelection());
    if (function == nullptr)
        return;
    function->SetCollapsed(0);
    graphPanel->AddFunction(function);
}

void VornPUIGraphEdit::HaveChanged(int)
{
    if (watched == nullptr || graphPanel == nullptr)
        return;
    auto* function = dynamic_cast<Function*>(watched);
    // The watched function may have no box in the present graph; its changes then need no repaint.
    if (function != nullptr && graphPanel->FindNode(function) != nullptr)
        graphPanel->Repaint();
}

void VornPUIGraphEdit::Destroying()
{
    // The tree shows the parameters of the function that is going, so it is removed first. The
    // function's box needs no care here, as each graph node listens for this itself.
    DeleteTree();
    StopWatching();
}

void VornPUIGraphEdit::GainFocus()
{
    SendEditEvent(VornBaseEditEvent::RaiseEditor);
}
