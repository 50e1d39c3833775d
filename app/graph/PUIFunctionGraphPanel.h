#pragma once

#include <list>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/window.h>

class Function;
class Param;
class PUIGraphNode;
class VornPUIGraphEdit;

// The function graph of one parameter: a box per core function feeding it,
// lines for the links, and the user's work on them (select, move, link and
// unlink by dragging, collapse, pan with space held, zoom with the comma and
// period keys, delete, detach, lay out). Links are changed on the core
// objects at once; the panel keeps only places and view state.
class PUIFunctionGraphPanel : public wxWindow
{
public:
    static constexpr double DefaultZoom = 0.75;

    PUIFunctionGraphPanel(wxWindow* parent, VornPUIGraphEdit* editor, int id, const wxPoint& position,
                          const wxSize& size);
    // Files the functions shown that do not feed the parameter as its
    // minders, so they are shown again next time.
    ~PUIFunctionGraphPanel() override;
    PUIFunctionGraphPanel(const PUIFunctionGraphPanel&) = delete;
    PUIFunctionGraphPanel& operator=(const PUIFunctionGraphPanel&) = delete;

    // Rebuilds the graph for a parameter.
    void SetParam(Param* param);
    // Nodes for the function and every function feeding it that has none.
    void AddFunctionTree(Function* function);
    // The first node showing the function; null finds the parameter node.
    PUIGraphNode* FindNode(const Function* function) const;
    // Whether the function drives the edited parameter or an input of a
    // function shown in the graph.
    bool IsConnected(const Function* function) const;
    void DeleteAllNodes();

    // A newly created function, at the centre of the view and selected.
    void AddNewFunction(Function* function);
    // An existing function of the world, at its stored place.
    void AddFunction(Function* function);
    // Nodes for the parameter's minders that have none, at their stored
    // places (an undo may have brought one back).
    void ShowMinders();
    // Deletes the selected node's function from the world (undoable).
    void DeleteSelected();
    // Takes the selected node's function out of the graph, keeping it in
    // the world; the functions feeding it become minders.
    void RemoveSelected();
    // Rows of the edited parameter's tree, centred, root row at the bottom.
    void AutoLayout();

    // Draws the graph into the back buffer.
    void DrawGraph();
    const wxBitmap& BackBuffer() const { return backBuffer; }

    // What the nodes and the tests read and set.
    Param* GetRootParam() const { return rootParam; }
    PUIGraphNode* GetSelected() const { return selectedNode; }
    const std::list<std::unique_ptr<PUIGraphNode>>& Nodes() const { return nodes; }
    double GetZoom() const { return zoom; }
    void SetZoom(double z) { zoom = z; }
    int ScrollX() const { return scrollX; }
    int ScrollY() const { return scrollY; }
    void SetScroll(int sx, int sy)
    {
        scrollX = sx;
        scrollY = sy;
    }
    bool IsLinkDragging() const { return linkDragging; }
    bool IsDropHighlighted() const { return dropHighlight; }
    int LinkEndX() const { return linkEndX; }
    int LinkEndY() const { return linkEndY; }
    bool IsPanning() const { return panning; }
    bool IsBusy() const { return busy; }

    // Node bookkeeping.
    // Puts a new node at the front of the list and answers it.
    PUIGraphNode* PutAtFront(std::unique_ptr<PUIGraphNode> node);
    // Takes the node out of the list and deletes it; clears the selection
    // when it was selected.
    void DestroyNode(PUIGraphNode* node);
    // Tells the editor which function is selected (null: none).
    void TellSelection(Function* function);
    void Repaint();
    // A new marking walk (see PUIGraphNode::MarkPainted).
    unsigned NextMarkWalk() { return ++markWalk; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    // Graph position of a pointer position.
    wxPoint ToGraph(const wxPoint& pointer) const;
    // Pointer position in zoomed units, for panning.
    wxPoint Unzoomed(const wxPoint& pointer) const;
    void Select(PUIGraphNode* node);
    void Deselect();
    void PressAt(int gx, int gy);
    void DropAt(int gx, int gy);
    void RefuseLink(const Param* target, const Function* function) const;
    void EnterBusy();
    void LeaveBusy();
    void EndDrag();
    // Takes the node out of the list, handing it to the caller.
    std::unique_ptr<PUIGraphNode> TakeNode(PUIGraphNode* node);
    void FileMinders();
    // Depth walk and placing walk of the automatic layout.
    void LayoutDepths(PUIGraphNode* node, int depth, std::vector<int>& counters);
    void LayoutPlace(PUIGraphNode* node, int depth, std::vector<int>& rowStart, int x0, int y0);
    void DrawDragLine(wxDC& dc) const;
    // The parameter node under its driving function's node; false when the
    // parameter has no function shown.
    bool PlaceParameterNode();
    void MindShown(Function* function);

    wxColour backgroundColour;
    wxBitmap backBuffer;
    VornPUIGraphEdit* editor;
    std::list<std::unique_ptr<PUIGraphNode>> nodes;
    PUIGraphNode* selectedNode = nullptr;
    bool dragging = false;
    int anchorX = 0;
    int anchorY = 0;
    double zoom = DefaultZoom;
    int scrollX = 0;
    int scrollY = 0;
    bool panning = false;
    bool linkDragging = false;
    int linkEndX = 0;
    int linkEndY = 0;
    bool dropHighlight = false;
    Param* rootParam = nullptr;
    bool busy = false;
    unsigned markWalk = 0;
};

// Cuts every link to the function in the tree under the parameter.
void DisconnectEverywhere(Param* param, Function* function);
