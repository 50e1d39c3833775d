#pragma once

#include <array>
#include <string>

#include <wx/gdicmn.h>

#include "VornUtil/ParamObjUICallback.h"

class Function;
class Param;
class PUIFunctionGraphPanel;
class wxBrush;
class wxDC;
class wxPen;

// One box of the function graph: a core function, or (once per graph) the
// edited parameter itself. The node keeps only its place and view state;
// links are the core's own (an input parameter driven by a function).
// Positions and sizes are in graph units; the panel maps them to the screen.
class PUIGraphNode : public ParamObjUICallback
{
public:
    static constexpr int DefaultWidth = 96;
    static constexpr int DefaultHeight = 52;

    explicit PUIGraphNode(PUIFunctionGraphPanel* panel);
    // Stops listening to the function.
    ~PUIGraphNode() override;
    PUIGraphNode(const PUIGraphNode&) = delete;
    PUIGraphNode& operator=(const PUIGraphNode&) = delete;

    // Takes the name again and repaints the panel.
    void HaveChanged(int index) override;
    // The function is going: the node leaves the panel and deletes itself.
    void Destroying() override;
    void GainFocus() override;
    void LooseFocus() override;
    UI_VIEWER_TYPE Type() override;

    void SetFunction(Function* f);
    // Makes this the parameter node.
    void SetParam(Param* p);
    // Both also store the position in the function.
    void SetPosition(int newX, int newY);
    void MoveBy(int dx, int dy);
    // A node made while drawing, above its parent (or at the function's
    // stored place, when it has one) and clear of the other boxes; the
    // function's stored position is left alone.
    void PlaceAbove(PUIGraphNode* parent, Function* f);
    // Whether the box, with a little room around it, overlaps another node's.
    bool CoversAnother() const;

    void Paint(wxDC* dc);
    // Marks this node and every node above it (feeding its inputs) painted.
    void MarkPainted();
    // Horizontal place of input i, relative to the node.
    int InputX(int i) const;
    // Hit code of a graph point: 0 nothing, 1 body, 2 collapse box, 3 output
    // tab, 100 + i collapsed-link marker of input i, 200 + i tab of input i.
    int HitTest(int px, int py) const;
    // Whether the graph point lies on an input that takes a link; snaps the
    // point onto it and names the input.
    bool FindDropInput(int& px, int& py, int* inputIndex);

    Function* GetFunction() const { return function; }
    Param* GetParam() const { return param; }
    const std::string& GetName() const { return name; }
    int X() const { return x; }
    int Y() const { return y; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool IsSelected() const { return selected; }
    void SetSelected(bool s) { selected = s; }
    bool IsPainted() const { return painted; }
    void SetPainted(bool p) { painted = p; }
    int HoveredInput() const { return hoveredInput; }
    void SetHoveredInput(int i) { hoveredInput = i; }
    int LayoutDepth() const { return layoutDepth; }
    int LayoutIndex() const { return layoutIndex; }
    void SetLayout(int depth, int index)
    {
        layoutDepth = depth;
        layoutIndex = index;
    }
    bool IsConnected() const { return connected; }
    void SetConnected(bool c) { connected = c; }

    // The inputs: the function's input parameters (an entry may be null),
    // or the edited parameter alone for the parameter node.
    int NumInputs() const;
    Param* Input(int i) const;

private:
    struct OnScreen;

    void Listen();
    void StopListening();
    void ApplyWidthRule();
    void MarkFrom(unsigned walk);
    // Body, output tab, collapse box and name box with the texts.
    void DrawBox(wxDC& dc, const OnScreen& on, const wxPen& pen, const wxBrush& brush, double z) const;

    Function* function = nullptr;
    Param* param = nullptr;
    std::string name = "empty";
    PUIFunctionGraphPanel* panel;
    int width = DefaultWidth;
    int height = DefaultHeight;
    int x = 200;
    int y = 200;
    bool selected = false;
    bool painted = false;
    int hoveredInput = -1;
    int layoutDepth = -1;
    int layoutIndex = 0;
    bool connected = false;
    // The marking walk that last reached the node, so a function feeding
    // several inputs is followed once per walk.
    unsigned markWalk = 0;
};

// Graph places and screen values stay within this range, so sums of a few
// of them never overflow: zoom has no limit and places come from files.
constexpr int GraphCoordinateLimit = 1 << 28;
// Truncates toward zero, held within the range above (NaN gives 0).
int GraphTruncate(double v);

// The six corners of a link line from (x1, y1) to (x2, y2) with rounded-off
// corners of size r; square corners when the end lies left of the start.
std::array<wxPoint, 6> LinkPoints(int x1, int y1, int x2, int y2, int r);
void DrawLink(wxDC* dc, int x1, int y1, int x2, int y2, int r);
