/*
 * Shows the functions behind one parameter as linked boxes and lets the user move, link, add and
 * delete them. SetParam builds the nodes by following the drivers from the parameter and then adds
 * its minders, functions kept with the parameter though the walk may not reach them; FileMinders
 * stores that set again when the panel goes. Nodes lie in graph units, and a screen point is graph
 * * zoom - scroll. A press sets the selection and the drag flags, by which motion and release
 * decide between moving a node, pulling a link and panning.
 */
#include "graph/PUIFunctionGraphPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "graph/PUIGraphNode.h"
#include "graph/VornPUIGraphEdit.h"
#include "services/GlobalAssets.h"
#include "shell/VornApp.h"

namespace
{
constexpr long WantsCharacters = 0x40000;
static_assert(WantsCharacters == wxWANTS_CHARS, "the panel takes every key");

// The two factors are inverse, 15/16 and 16/15, so one step out and one in cancel. A zoom within
// 0.05 of 1 snaps to exactly 1, which removes rounding left over from many steps; a single step
// away, to 0.9375 or about 1.067, lies outside that range and is kept.
constexpr double ZoomOut = 0.9375;
constexpr double ZoomIn = 16.0 / 15.0;
constexpr double ZoomSnap = 0.05;
constexpr int CommaKey = 44;
constexpr int PeriodKey = 46;
constexpr int CommaKeyAlt = 188;
constexpr int PeriodKeyAlt = 190;
constexpr int SpaceKey = 32;
constexpr int DeleteKey = 127;

constexpr int RowSpacing = 80;
constexpr int NodeSpacing = 20;
constexpr int RootRowLift = 160;

// The last two values are bases to which the input's index is added: 103 is the collapsed marker
// of input 3 and 202 is input 2. Marker codes end below 200, so indices from 100 on would run into
// the input codes.
enum HitCode : int
{
    HitNothing = 0,
    HitBody = 1,
    HitCollapseBox = 2,
    HitOutput = 3,
    HitCollapsedMarker = 100,
    HitInput = 200
};

// The function driving input i of the node, or null.
Function* Driver(const PUIGraphNode& node, int i)
{
    const Param* input = node.Input(i);
    return input != nullptr ? input->GetFunction() : nullptr;
}
} // namespace

PUIFunctionGraphPanel::PUIFunctionGraphPanel(wxWindow* parent, VornPUIGraphEdit* owner, int id,
                                             const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size, WantsCharacters), editor(owner)
{
    // DrawGraph fills the whole area itself, so the system need not erase it first, which would
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!GlobalAssetManager.GetColour("mui_background", backgroundColour))
        backgroundColour = GetBackgroundColour();
    const wxSize client = GetClientSize();
    // A bitmap needs at least one pixel each way, and the client area may be empty.
    backBuffer.Create(std::max(1, client.x), std::max(1, client.y));
    Bind(wxEVT_PAINT, &PUIFunctionGraphPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &PUIFunctionGraphPanel::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &PUIFunctionGraphPanel::OnLeftDown, this);
    // A quick second press is a press like any other.
    Bind(wxEVT_LEFT_DCLICK, &PUIFunctionGraphPanel::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &PUIFunctionGraphPanel::OnLeftUp, this);
    Bind(wxEVT_MOTION, &PUIFunctionGraphPanel::OnMotion, this);
    Bind(wxEVT_KEY_DOWN, &PUIFunctionGraphPanel::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &PUIFunctionGraphPanel::OnKeyUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &PUIFunctionGraphPanel::OnCaptureLost, this);
}

PUIFunctionGraphPanel::~PUIFunctionGraphPanel()
{
    // A window must not be destroyed while it holds the mouse, and a busy state begun by a press
    // has to be ended.
    if (HasCapture())
        ReleaseMouse();
    LeaveBusy();
    // Has to come before the nodes are deleted, as it reads them.
    FileMinders();
    DeleteAllNodes();
}

// Borrows the painted flags as marks: all are cleared, MarkPainted is called on the root
// function's node, and the functions still unmarked become the parameter's new minders. With no
// root function, every function on show is filed.
void PUIFunctionGraphPanel::FileMinders()
{
    if (rootParam == nullptr)
        return;
    for (const auto& node : nodes)
        node->SetPainted(false);
    if (PUIGraphNode* root = rootParam->GetFunction() != nullptr ? FindNode(rootParam->GetFunction()) : nullptr)
        root->MarkPainted();
    rootParam->ClearMinders();
    for (const auto& node : nodes)
        if (!node->IsPainted() && node->GetFunction() != nullptr)
            rootParam->AddToMinders(node->GetFunction());
}

void PUIFunctionGraphPanel::SetParam(Param* param)
{
    rootParam = param;
    DeleteAllNodes();
    if (param == nullptr)
    {
        Repaint();
        return;
    }
    // This one node has no function, which is how FindNode(nullptr) finds it later.
    PUIGraphNode* parameterNode = PutAtFront(std::make_unique<PUIGraphNode>(this));
    parameterNode->SetParam(param);
    AddFunctionTree(param->GetFunction());
    if (!PlaceParameterNode())
        parameterNode->SetPosition(10, GetClientSize().y - 20);
    // Comes after the tree, so minders that already have a node are passed over.
    ShowMinders();
    Repaint();
}

void PUIFunctionGraphPanel::ShowMinders()
{
    if (rootParam == nullptr)
        return;
    // A copy, because AddFunction may add to the parameter's minders during the loop.
    const std::vector<Function*> minders = rootParam->GetMinders();
    for (Function* minder : minders)
        AddFunction(minder);
}

// Centres the parameter's node below the root function: a root at x 100 with width 80 and a node
// of width 60 give x 110. False, with nothing moved, when either node is missing.
bool PUIFunctionGraphPanel::PlaceParameterNode()
{
    PUIGraphNode* parameterNode = FindNode(nullptr);
    Function* rootFunction = rootParam != nullptr ? rootParam->GetFunction() : nullptr;
    // The null test is needed: looking up a null function would return the parameter's own node as
    // the root.
    const PUIGraphNode* root = rootFunction != nullptr ? FindNode(rootFunction) : nullptr;
    if (parameterNode == nullptr || root == nullptr)
        return false;
    // Straight under the output it takes, so the one link between them
    // crosses no box.
    parameterNode->SetPosition(root->X() + root->Width() / 2 - parameterNode->Width() / 2, root->Y() + RowSpacing);
    return true;
}

void PUIFunctionGraphPanel::AddFunctionTree(Function* function)
{
    // A function that drives several inputs gets one node. As the node is listed before its inputs
    // are followed, the test also ends the walk on a loop.
    if (function == nullptr || FindNode(function) != nullptr)
        return;
    PUIGraphNode* node = PutAtFront(std::make_unique<PUIGraphNode>(this));
    node->SetFunction(function);
    node->SetPosition(function->EditorX(), function->EditorY());
    for (int i = 0; i < function->NumParams(); ++i)
        AddFunctionTree(Driver(*node, i));
}

PUIGraphNode* PUIFunctionGraphPanel::FindNode(const Function* function) const
{
    for (const auto& node : nodes)
        if (node->GetFunction() == function)
            return node.get();
    return nullptr;
}

// True when the function drives the root parameter or an input of a function on show; users
// elsewhere do not count.
bool PUIFunctionGraphPanel::IsConnected(const Function* function) const
{
    if (function == nullptr)
        return false;
    for (const Param* user : function->Users())
    {
        if (user == rootParam)
            return true;
        // The parameter's node is left out, or a user without an owner would match its null
        // function.
        for (const auto& node : nodes)
            if (node->GetFunction() != nullptr && user->GetOwner() == node->GetFunction())
                return true;
    }
    return false;
}

void PUIFunctionGraphPanel::DeleteAllNodes()
{
    // Points into the list, so it is cleared with it.
    selectedNode = nullptr;
    nodes.clear();
}

PUIGraphNode* PUIFunctionGraphPanel::PutAtFront(std::unique_ptr<PUIGraphNode> node)
{
    nodes.push_front(std::move(node));
    return nodes.front().get();
}

// Hands the node over to the caller and drops the selection if it pointed there. Null when the
// node is not in the list.
std::unique_ptr<PUIGraphNode> PUIFunctionGraphPanel::TakeNode(PUIGraphNode* node)
{
    const auto at = std::find_if(nodes.begin(), nodes.end(), [node](const auto& n) { return n.get() == node; });
    if (at == nodes.end())
        return nullptr;
    std::unique_ptr<PUIGraphNode> taken = std::move(*at);
    nodes.erase(at);
    if (selectedNode == node)
        selectedNode = nullptr;
    return taken;
}

void PUIFunctionGraphPanel::DestroyNode(PUIGraphNode* node)
{
    // Read first, because TakeNode clears the selection. The node itself lives until the end of
    // this method.
    const bool wasSelected = node == selectedNode;
    std::unique_ptr<PUIGraphNode> taken = TakeNode(node);
    if (wasSelected)
        TellSelection(nullptr);
    Repaint();
}

void PUIFunctionGraphPanel::TellSelection(Function* function)
{
    if (editor != nullptr)
        editor->SelectFunction(function);
}

void PUIFunctionGraphPanel::Repaint()
{
    Refresh(false);
}

void PUIFunctionGraphPanel::Select(PUIGraphNode* node)
{
    if (selectedNode != nullptr)
        selectedNode->SetSelected(false);
    selectedNode = node;
    if (node != nullptr)
        node->SetSelected(true);
}

void PUIFunctionGraphPanel::Deselect()
{
    Select(nullptr);
}

void PUIFunctionGraphPanel::AddNewFunction(Function* function)
{
    if (function == nullptr)
        return;
    const wxSize client = GetClientSize();
    PUIGraphNode* node = PutAtFront(std::make_unique<PUIGraphNode>(this));
    node->SetFunction(function);
    // The middle of the visible part in graph units: scroll 100, width 800 and zoom 2 give (100 +
    // 400) / 2 = 250.
    node->SetPosition(GraphTruncate((scrollX + client.x / 2) / zoom),
                      GraphTruncate((scrollY + client.y / 2) / zoom));
    MindShown(function);
    Select(node);
    // The parameter pane follows the selection, or typing there would
    // change the node selected before.
    TellSelection(function);
    Repaint();
}

// Shows an existing function at the place stored in it; one that already has a node is left as it
// is.
void PUIFunctionGraphPanel::AddFunction(Function* function)
{
    if (function == nullptr || FindNode(function) != nullptr)
        return;
    PUIGraphNode* node = PutAtFront(std::make_unique<PUIGraphNode>(this));
    node->SetFunction(function);
    node->SetPosition(function->EditorX(), function->EditorY());
    MindShown(function);
    Repaint();
}

void PUIFunctionGraphPanel::MindShown(Function* function)
{
    // A function shown without driving anything yet is one of the
    // parameter's minders from the start: deleting it and undoing that
    // brings it back to the graph, as it does the functions it drives.
    if (rootParam != nullptr && !IsConnected(function))
        rootParam->AddToMinders(function);
}

void PUIFunctionGraphPanel::DeleteSelected()
{
    if (selectedNode == nullptr)
        return;
    // The node leaves the graph through its Destroying; a function the core
    // does not delete keeps its node and the selection.
    if (Function* function = selectedNode->GetFunction())
        if (globalCore == nullptr || !globalCore->DeleteRecorded(function))
            return;
    Repaint();
    TellSelection(nullptr);
}

// Takes the selected function out of the graph without deleting it: its node goes, the functions
// feeding it become minders so that they stay with the parameter, and its links towards the root
// are cut.
void PUIFunctionGraphPanel::RemoveSelected()
{
    if (selectedNode == nullptr)
        return;
    if (Function* function = selectedNode->GetFunction())
    {
        // The returned node is dropped and so destroyed here; function was read from it
        // beforehand.
        TakeNode(selectedNode);
        if (rootParam != nullptr)
        {
            rootParam->RemoveFromMinders(function);
            const std::vector<Function*>& minders = rootParam->GetMinders();
            for (int i = 0; i < function->NumParams(); ++i)
            {
                const Param* input = function->GetParam(i);
                Function* feeder = input != nullptr ? input->GetFunction() : nullptr;
                if (feeder != nullptr && std::find(minders.begin(), minders.end(), feeder) == minders.end())
                    rootParam->AddToMinders(feeder);
            }
        }
        DisconnectEverywhere(rootParam, function);
    }
    Repaint();
    TellSelection(nullptr);
}

// Places the functions in rows by their distance from the root, the root lowest and its drivers
// above. A first walk sets the depths, the row widths are added up, and a second walk sets the
// positions.
void PUIFunctionGraphPanel::AutoLayout()
{
    // Depth -1 marks nodes the walk does not reach; they add no width to a row and keep their
    // place.
    for (const auto& node : nodes)
        node->SetLayout(-1, 0);
    const wxSize client = GetClientSize();
    const int x0 = GraphTruncate((scrollX + client.x) / zoom) / 2;
    // The root row stays 160 units above the visible bottom, which leaves room for the parameter's
    // node 80 below it.
    const int y0 = GraphTruncate((scrollY + client.y) / zoom) - RootRowLift;
    Function* rootFunction = rootParam != nullptr ? rootParam->GetFunction() : nullptr;
    if (PUIGraphNode* root = rootFunction != nullptr ? FindNode(rootFunction) : nullptr)
    {
        std::vector<int> counters;
        LayoutDepths(root, 0, counters);
        std::vector<int> rowStart(counters.size(), 0);
        for (const auto& node : nodes)
            if (node->LayoutDepth() >= 0)
                rowStart[node->LayoutDepth()] += node->Width() + NodeSpacing;
        // Each row starts half its width to the left. Widths 80 and 100 with 20 after each make
        // 220, so the row starts at -110.
        for (int& start : rowStart)
            start = start / -2;
        LayoutPlace(root, 0, rowStart, x0, y0);
    }
    PUIGraphNode* parameterNode = FindNode(nullptr);
    if (!PlaceParameterNode() && parameterNode != nullptr)
        parameterNode->SetPosition(x0 - parameterNode->Width() / 2, y0 + RowSpacing);
    Repaint();
}

// A function feeding several inputs is visited for each and keeps the depth of the last visit. No
// visit is remembered, so the links must not form a loop.
void PUIFunctionGraphPanel::LayoutDepths(PUIGraphNode* node, int depth, std::vector<int>& counters)
{
    // Depth grows by one per call, so a single new counter is always enough.
    if (depth >= static_cast<int>(counters.size()))
        counters.push_back(0);
    node->SetLayout(depth, counters[depth]++);
    for (int i = 0; i < node->NumInputs(); ++i)
        if (PUIGraphNode* child = Driver(*node, i) != nullptr ? FindNode(Driver(*node, i)) : nullptr)
            LayoutDepths(child, depth + 1, counters);
}

void PUIFunctionGraphPanel::LayoutPlace(PUIGraphNode* node, int depth, std::vector<int>& rowStart, int x0, int y0)
{
    // The 10 is half a node spacing and evens out the gap after the last node: in a row starting
    // at -110, nodes 80 and 100 wide reach from x0 - 100 to x0 + 100.
    node->SetPosition(rowStart[depth] + x0 + 10, y0 - depth * RowSpacing);
    rowStart[depth] += node->Width() + NodeSpacing;
    for (int i = 0; i < node->NumInputs(); ++i)
        if (PUIGraphNode* child = Driver(*node, i) != nullptr ? FindNode(Driver(*node, i)) : nullptr)
            LayoutPlace(child, depth + 1, rowStart, x0, y0);
}

// Draws into the back buffer, with the painted flags saying which nodes to leave out of the main
// pass. The selected node is flagged at first and drawn last, so it lies on top.
void PUIFunctionGraphPanel::DrawGraph()
{
    wxMemoryDC dc(backBuffer);
    dc.SetBackground(wxBrush(backgroundColour));
    dc.Clear();
    for (const auto& node : nodes)
        node->SetPainted(false);
    if (selectedNode != nullptr)
        selectedNode->SetPainted(true);
    // Whatever MarkPainted flags from a collapsed function is not drawn as a box in the pass
    // below.
    for (const auto& node : nodes)
        if (node->GetFunction() != nullptr && node->GetFunction()->IsCollapsed() != 0 && !node->IsPainted())
            node->MarkPainted();
    for (const auto& node : nodes)
        if (!node->IsPainted())
            node->Paint(&dc);
    if (selectedNode != nullptr)
    {
        selectedNode->SetPainted(false);
        selectedNode->Paint(&dc);
    }
    if (dragging && linkDragging && !panning && selectedNode != nullptr)
        DrawDragLine(dc);
    // The bitmap has to be released from this DC before OnPaint can draw it to the window.
    dc.SelectObject(wxNullBitmap);
}

// Runs from the loose end to the selected node's output, 10 units below the middle of its lower
// edge. Yellow tells that a release here would try to link.
void PUIFunctionGraphPanel::DrawDragLine(wxDC& dc) const
{
    dc.SetPen(dropHighlight ? wxPen(wxColour(255, 255, 0)) : *wxBLACK_PEN);
    const PUIGraphNode& from = *selectedNode;
    DrawLink(&dc, GraphTruncate(linkEndX * zoom - scrollX), GraphTruncate(linkEndY * zoom - scrollY),
             GraphTruncate((from.X() + from.Width() / 2) * zoom - scrollX),
             GraphTruncate((from.Y() + from.Height() + 10) * zoom - scrollY), GraphTruncate(zoom * 16));
}

void PUIFunctionGraphPanel::OnPaint(wxPaintEvent&)
{
    DrawGraph();
    wxPaintDC dc(this);
    dc.DrawBitmap(backBuffer, 0, 0);
}

void PUIFunctionGraphPanel::OnSize(wxSizeEvent& event)
{
    const wxSize client = GetClientSize();
    backBuffer.Create(std::max(1, client.x), std::max(1, client.y));
    Repaint();
    event.Skip();
}

// Pointer 150 with scroll 50 and zoom 2 gives graph position 100.
wxPoint PUIFunctionGraphPanel::ToGraph(const wxPoint& pointer) const
{
    return wxPoint(GraphTruncate((pointer.x + scrollX) / zoom), GraphTruncate((pointer.y + scrollY) / zoom));
}

// Leaves the scroll out, for panning: the scroll changes during the drag and would shift the
// anchor with it.
wxPoint PUIFunctionGraphPanel::Unzoomed(const wxPoint& pointer) const
{
    return wxPoint(GraphTruncate(pointer.x / zoom), GraphTruncate(pointer.y / zoom));
}

// The flag keeps BeginBusy and EndBusy paired, even when a second press arrives before a release
// or LeaveBusy is called twice.
void PUIFunctionGraphPanel::EnterBusy()
{
    if (busy)
        return;
    if (VornApp* app = GetVornApp())
        app->BeginBusy();
    busy = true;
}

void PUIFunctionGraphPanel::LeaveBusy()
{
    if (!busy)
        return;
    busy = false;
    if (VornApp* app = GetVornApp())
        app->EndBusy();
}

void PUIFunctionGraphPanel::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    EnterBusy();
    if (!HasCapture())
        CaptureMouse();
    if (panning)
    {
        // While panning, the anchor is a pointer position without the scroll; for the other drags
        // it is a graph position. OnMotion reads it in the same way.
        const wxPoint p = Unzoomed(event.GetPosition());
        anchorX = p.x;
        anchorY = p.y;
        dragging = true;
        return;
    }
    // A press that hits no node thus leaves nothing selected, and the editor is told so below.
    Deselect();
    dragging = true;
    dropHighlight = false;
    const wxPoint g = ToGraph(event.GetPosition());
    PressAt(g.x, g.y);
    Repaint();
    TellSelection(selectedNode != nullptr ? selectedNode->GetFunction() : nullptr);
    anchorX = g.x;
    anchorY = g.y;
}

// Acts on the first node that reports a body, an output or a linked input. Collapsing or opening a
// function does not end the walk, so nodes further on are still tested.
void PUIFunctionGraphPanel::PressAt(int gx, int gy)
{
    // A hit may cut a link, which may add a node while the walk runs: the
    // list keeps its places on insertion at the front.
    for (auto at = nodes.begin(); at != nodes.end(); ++at)
    {
        PUIGraphNode* node = at->get();
        const int code = node->HitTest(gx, gy);
        if (code == HitBody || code == HitOutput)
        {
            Select(node);
            linkDragging = code == HitOutput;
            linkEndX = gx;
            linkEndY = gy;
            return;
        }
        if (code == HitCollapseBox)
        {
            node->GetFunction()->SetCollapsed(1);
            continue;
        }
        if (code >= HitCollapsedMarker && code < HitInput)
        {
            if (Function* driver = Driver(*node, code - HitCollapsedMarker))
                driver->SetCollapsed(0);
            continue;
        }
        if (code >= HitInput)
        {
            // Pressing an input pulls its link off: the driver's node becomes the selection and
            // its loose link follows the pointer. The driver is looked up before the cut, after
            // which the input no longer names it.
            Param* input = node->Input(code - HitInput);
            Function* driver = input->GetFunction();
            PUIGraphNode* driverNode = FindNode(driver);
            Select(driverNode);
            if (driverNode != nullptr)
                driverNode->SetConnected(node->GetFunction() != nullptr && IsConnected(driver));
            linkDragging = true;
            linkEndX = gx;
            linkEndY = gy;
            if (globalCore != nullptr)
                globalCore->LinkRecorded(input, nullptr);
            return;
        }
    }
}

void PUIFunctionGraphPanel::OnMotion(wxMouseEvent& event)
{
    if (!dragging)
        return;
    const wxPoint g = ToGraph(event.GetPosition());
    if (selectedNode != nullptr && !panning && !linkDragging)
    {
        // Moves by the distance since the last event and then renews the anchor: from 100 to 104
        // is a step of 4, not the whole way from the press.
        selectedNode->MoveBy(g.x - anchorX, g.y - anchorY);
        anchorX = g.x;
        anchorY = g.y;
        Repaint();
    }
    else if (selectedNode != nullptr && !panning)
    {
        dropHighlight = false;
        for (const auto& node : nodes)
        {
            if (node.get() == selectedNode)
                continue;
            // Each test starts again from the pointer, whatever the one before did to the point.
            linkEndX = g.x;
            linkEndY = g.y;
            if (node->FindDropInput(linkEndX, linkEndY, nullptr))
            {
                dropHighlight = true;
                break;
            }
        }
        Repaint();
    }
    else if (panning)
    {
        const wxPoint p = Unzoomed(event.GetPosition());
        // The pointer distance was divided by the zoom and is multiplied back, so the graph keeps
        // up with the pointer: 30 pixels right at zoom 2 are 15 unzoomed and lower the scroll by
        // 30.
        scrollX = GraphTruncate(scrollX - zoom * (p.x - anchorX));
        scrollY = GraphTruncate(scrollY - zoom * (p.y - anchorY));
        anchorX = p.x;
        anchorY = p.y;
        Repaint();
    }
}

void PUIFunctionGraphPanel::OnLeftUp(wxMouseEvent& event)
{
    dragging = false;
    if (HasCapture())
        ReleaseMouse();
    // Only a release over an input that the last motion highlighted makes a link. A link pulled
    // off and let go elsewhere stays cut.
    if (linkDragging && dropHighlight)
    {
        const wxPoint g = ToGraph(event.GetPosition());
        DropAt(g.x, g.y);
    }
    linkDragging = false;
    dropHighlight = false;
    Repaint();
    LeaveBusy();
}

// Offers the drop to each node but the selected one; the first with an input at that point ends
// the search, whether the link is made or refused.
void PUIFunctionGraphPanel::DropAt(int gx, int gy)
{
    for (const auto& node : nodes)
    {
        if (node.get() == selectedNode)
            continue;
        int x = gx;
        int y = gy;
        int input = -1;
        if (!node->FindDropInput(x, y, &input))
            continue;
        // The drop ends the hover whether or not the link is made.
        node->SetHoveredInput(-1);
        Function* function = selectedNode != nullptr ? selectedNode->GetFunction() : nullptr;
        Param* target = node->Input(input);
        if (function == nullptr || target == nullptr)
            return;
        if (globalCore == nullptr || globalCore->LinkRecorded(target, function) == 0)
        {
            RefuseLink(target, function);
            return;
        }
        selectedNode->SetConnected(true);
        // The same function stays selected, so the editor is told of no selection first and then
        // of the function, to take it up afresh with its new link.
        TellSelection(nullptr);
        TellSelection(function);
        Repaint();
        return;
    }
}

void PUIFunctionGraphPanel::RefuseLink(const Param* target, const Function* function) const
{
    UIServices* ui = GetGlobalUIServices();
    if (ui == nullptr)
        return;
    std::string reason = target->LinkRefusal(function);
    // An input that gives no reason still gets a text, so the dialog is not empty.
    if (reason.empty())
        reason = "The function cannot drive this input.";
    ui->ShowDialog(UIDialogInfo::OkDialog(reason, "Link Refused"), false, "");
}

// No button release follows a lost capture, so the drag ends here without making a link, and the
// busy state with it.
void PUIFunctionGraphPanel::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    dragging = false;
    linkDragging = false;
    dropHighlight = false;
    Repaint();
    LeaveBusy();
}

void PUIFunctionGraphPanel::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Panning lasts while the space key is down; OnKeyUp ends it.
    if (key == SpaceKey)
        panning = true;
    else if (key == CommaKey || key == CommaKeyAlt)
        zoom *= ZoomOut;
    else if (key == PeriodKey || key == PeriodKeyAlt)
        zoom *= ZoomIn;
    else
        event.Skip();
    if (std::fabs(zoom - 1.0) < ZoomSnap)
        zoom = 1.0;
    Repaint();
}

void PUIFunctionGraphPanel::OnKeyUp(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == SpaceKey)
        panning = false;
    else if (key == DeleteKey || key == WXK_DELETE)
        DeleteSelected();
    else
        event.Skip();
}

// Cuts function off from every input it drives in the tree above param. The walk stops at the
// function itself, so its own inputs keep their drivers, and it goes on along the other inputs: if
// a driver takes the function on inputs 0 and 2, both are cleared.
void DisconnectEverywhere(Param* param, Function* function)
{
    if (param == nullptr || function == nullptr)
        return;
    Function* driver = param->GetFunction();
    if (driver == nullptr)
        return;
    if (driver == function)
    {
        param->SetFunction(nullptr);
        return;
    }
    for (int i = 0; i < driver->NumParams(); ++i)
        DisconnectEverywhere(driver->GetParam(i), function);
}
