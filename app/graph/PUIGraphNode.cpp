#include "graph/PUIGraphNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornUI/TextFitting.h"
#include "graph/PUIFunctionGraphPanel.h"

namespace
{
constexpr int MinimumWidth = 60;
constexpr int InputSpacing = 25;
constexpr int WidthMargin = 16;
constexpr int NameMargin = 10;
constexpr int FirstInputX = 22;
constexpr int PlaceAboveRise = 30;
// A long name widens its node only this far; the rest is cut off with an
// ellipsis, so the node never runs under the parameter pane.
constexpr int MaximumNameWidth = 200;
// Room kept free around a node placed while drawing.
constexpr int PlacingGap = 10;
// Steps up before a node placed while drawing stays where it is.
constexpr int PlacingTries = 200;

const wxColour SelectedColour(255, 0, 0);
const wxColour ParameterColour(176, 96, 0);
const wxColour FunctionColour(160, 160, 160);

// The diamond with an up chevron standing for a collapsed function.
void DrawCollapsedMarker(wxDC& dc, int mx, int my, int b)
{
    const wxPoint diamond[] = {{mx, my}, {mx - b, my - b}, {mx, my - 2 * b}, {mx + b, my - b}};
    dc.DrawPolygon(4, diamond);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(mx - b / 2, my - b, mx, my - b - b / 2);
    dc.DrawLine(mx + b / 2, my - b, mx, my - b - b / 2);
}

// Whether anything of a node's own drawing (body, tabs, the markers above
// it) can reach the picture; off it, only the links need drawing.
bool ReachesPicture(const wxDC& dc, int sx, int sy, int sw, int sh, int s16)
{
    const wxSize picture = dc.GetSize();
    return sx + sw + s16 >= 0 && sx - s16 <= picture.x && sy + sh + s16 >= 0 && sy - 3 * s16 <= picture.y;
}
} // namespace

int GraphTruncate(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -static_cast<double>(GraphCoordinateLimit),
                                       static_cast<double>(GraphCoordinateLimit)));
}

std::array<wxPoint, 6> LinkPoints(int x1, int y1, int x2, int y2, int r)
{
    const int g = std::abs(y1 - y2);
    int h = std::min(r, g / 2);
    if (y1 < y2)
        h = -h;
    if (x2 < x1)
        h = 0;
    else
        h = std::min(h, (x2 - x1) / 2);
    const int m = (y1 + y2) >> 1;
    return {wxPoint(x1, y1), wxPoint(x1, m + h), wxPoint(x1 + h, m),
            wxPoint(x2 - h, m), wxPoint(x2, m - h), wxPoint(x2, y2)};
}

void DrawLink(wxDC* dc, int x1, int y1, int x2, int y2, int r)
{
    std::array<wxPoint, 6> points = LinkPoints(x1, y1, x2, y2, r);
    dc->DrawLines(static_cast<int>(points.size()), points.data());
}

PUIGraphNode::PUIGraphNode(PUIFunctionGraphPanel* owner) : panel(owner)
{
}

PUIGraphNode::~PUIGraphNode()
{
    StopListening();
}

void PUIGraphNode::HaveChanged(int)
{
    if (function != nullptr)
        name = function->Name();
    else if (param != nullptr)
        name = param->GetName();
    panel->Repaint();
}

void PUIGraphNode::Destroying()
{
    StopListening();
    function = nullptr;
    panel->DestroyNode(this);
}

void PUIGraphNode::GainFocus()
{
}

void PUIGraphNode::LooseFocus()
{
}

UI_VIEWER_TYPE PUIGraphNode::Type()
{
    return UIV_FUNCTION_GRAPH_NODE;
}

void PUIGraphNode::Listen()
{
    if (function != nullptr && !function->CurrentlyRegistered(this))
        function->RegisterCallback(this);
}

void PUIGraphNode::StopListening()
{
    if (function != nullptr && function->CurrentlyRegistered(this))
        function->DeRegisterCallback(this);
}

void PUIGraphNode::ApplyWidthRule()
{
    const int textWidth = UITextExtent(panel->GetFont(), wxString::FromUTF8(name)).GetWidth();
    width = std::max({InputSpacing * NumInputs() + WidthMargin, std::min(textWidth + NameMargin, MaximumNameWidth),
                      MinimumWidth});
}

void PUIGraphNode::SetFunction(Function* f)
{
    StopListening();
    function = f;
    param = nullptr;
    name = f != nullptr ? f->Name() : std::string();
    ApplyWidthRule();
    Listen();
    connected = f != nullptr && panel->IsConnected(f);
}

void PUIGraphNode::SetParam(Param* p)
{
    StopListening();
    function = nullptr;
    param = p;
    name = p != nullptr ? p->GetName() : std::string();
    connected = false;
}

void PUIGraphNode::SetPosition(int newX, int newY)
{
    x = std::clamp(newX, -GraphCoordinateLimit, GraphCoordinateLimit);
    y = std::clamp(newY, -GraphCoordinateLimit, GraphCoordinateLimit);
    if (function != nullptr)
        function->SetEditorPosition(x, y);
}

void PUIGraphNode::MoveBy(int dx, int dy)
{
    SetPosition(x + dx, y + dy);
}

void PUIGraphNode::PlaceAbove(PUIGraphNode* parent, Function* f)
{
    StopListening();
    function = f;
    param = nullptr;
    name = f->Name();
    x = parent->x;
    y = parent->y - PlaceAboveRise;
    height = parent->height;
    ApplyWidthRule();
    selected = false;
    connected = true;
    Listen();
    // A function that has stood in a graph (one brought back by an undo)
    // goes back to its place; either way the node rises until it covers no
    // other box.
    if (f->EditorX() != 0 || f->EditorY() != 0)
    {
        x = f->EditorX();
        y = f->EditorY();
    }
    for (int tries = 0; tries < PlacingTries && CoversAnother(); ++tries)
        y = std::max(y - height - PlacingGap, -GraphCoordinateLimit);
}

bool PUIGraphNode::CoversAnother() const
{
    const wxRect box(x - PlacingGap, y - PlacingGap, width + 2 * PlacingGap, height + 2 * PlacingGap);
    for (const auto& other : panel->Nodes())
        if (other.get() != this && box.Intersects(wxRect(other->x, other->y, other->width, other->height)))
            return true;
    return false;
}

int PUIGraphNode::NumInputs() const
{
    if (function != nullptr)
        return function->NumParams();
    return param != nullptr ? 1 : 0;
}

Param* PUIGraphNode::Input(int i) const
{
    if (function != nullptr)
        return function->GetParam(i);
    return i == 0 ? param : nullptr;
}

int PUIGraphNode::InputX(int i) const
{
    const int n = function != nullptr ? function->NumParams() : 1;
    if (n <= 1)
        return width / 2;
    return static_cast<int>(static_cast<double>(width - FirstInputX) / (n - 1) * i) + FirstInputX;
}

void PUIGraphNode::MarkPainted()
{
    MarkFrom(panel->NextMarkWalk());
}

void PUIGraphNode::MarkFrom(unsigned walk)
{
    if (markWalk == walk)
        return;
    markWalk = walk;
    painted = true;
    for (int i = 0; i < NumInputs(); ++i)
    {
        const Param* input = Input(i);
        if (input == nullptr || input->GetFunction() == nullptr)
            continue;
        if (PUIGraphNode* child = panel->FindNode(input->GetFunction()))
            child->MarkFrom(walk);
    }
}

// The node's measures on the screen at the panel's zoom.
struct PUIGraphNode::OnScreen
{
    int sx, sy, sw, sh;
    int s4, s6, s8, s10, s12, s16;
};

void PUIGraphNode::Paint(wxDC* dc)
{
    if (painted)
        return;
    painted = true;
    const double z = panel->GetZoom();
    const auto step = [z](int k) { return GraphTruncate(z * k); };
    const OnScreen on{GraphTruncate(x * z - panel->ScrollX()),
                      GraphTruncate(y * z - panel->ScrollY()),
                      GraphTruncate(width * z),
                      GraphTruncate(height * z),
                      step(4),
                      step(6),
                      step(8),
                      step(10),
                      step(12),
                      step(16)};
    const int sx = on.sx, sy = on.sy, s6 = on.s6, s16 = on.s16;

    const wxPen oldPen = dc->GetPen();
    const wxBrush oldBrush = dc->GetBrush();
    const wxColour colour = selected ? SelectedColour : function == nullptr ? ParameterColour : FunctionColour;
    const wxPen pen(colour, 1);
    const wxBrush brush(colour);
    // Off the picture only the links are drawn; a hovered input's name may
    // run out of the box into it.
    const bool shown = hoveredInput >= 0 || ReachesPicture(*dc, sx, sy, on.sw, on.sh, s16);
    if (shown)
        DrawBox(*dc, on, pen, brush, z);

    for (int i = 0; i < NumInputs(); ++i)
    {
        const Param* input = Input(i);
        if (input == nullptr)
            continue;
        const int xi = GraphTruncate(InputX(i) * z);
        if (shown)
        {
            dc->SetPen(pen);
            dc->SetBrush(function == nullptr || input->AcceptsFunction() ? brush : *wxTRANSPARENT_BRUSH);
            const wxPoint inputTab[] = {{0, 0}, {s6, -s6}, {s6, 0}};
            dc->DrawPolygon(3, inputTab, sx + xi - s6, sy);
        }
        Function* driver = input->GetFunction();
        if (driver == nullptr)
            continue;
        PUIGraphNode* child = panel->FindNode(driver);
        if (child == nullptr)
        {
            child = panel->PutAtFront(std::make_unique<PUIGraphNode>(panel));
            child->PlaceAbove(this, driver);
        }
        dc->SetPen(*wxBLACK_PEN);
        if (driver->IsCollapsed() != 0)
        {
            if (!shown)
                continue;
            dc->DrawLine(sx + xi, sy - s6, sx + xi, sy - s16);
            dc->SetPen(pen);
            dc->SetBrush(brush);
            DrawCollapsedMarker(*dc, sx + xi, sy - s16, on.s8);
            continue;
        }
        const int cx = GraphTruncate(child->x * z - panel->ScrollX() + (child->width / 2) * z);
        const int cy = GraphTruncate(child->y * z - panel->ScrollY() + on.s10 + on.sh);
        DrawLink(dc, sx + xi, sy - s6, cx, cy, s16);
        child->Paint(dc);
    }
    dc->SetPen(oldPen);
    dc->SetBrush(oldBrush);
}

void PUIGraphNode::DrawBox(wxDC& dc, const OnScreen& on, const wxPen& pen, const wxBrush& brush, double z) const
{
    const int sx = on.sx, sy = on.sy, sw = on.sw, sh = on.sh;
    const int s4 = on.s4, s8 = on.s8, s10 = on.s10, s12 = on.s12, s16 = on.s16;
    dc.SetFont(panel->GetFont());
    dc.SetPen(pen);
    dc.SetBrush(brush);
    const wxPoint body[] = {{s16, 0}, {sw, 0}, {sw, sh - s16}, {sw - s16, sh}, {0, sh}, {0, s16}};
    dc.DrawPolygon(6, body, sx, sy, wxODDEVEN_RULE);
    if (function != nullptr)
    {
        const wxPoint tab[] = {{s10, 0}, {0, s10}, {0, 0}};
        dc.DrawPolygon(3, tab, sx + sw / 2, sy + sh);
        if (!function->Users().empty() && connected)
        {
            dc.SetPen(*wxWHITE_PEN);
            dc.DrawRectangle(sx + sw - 2 * s16, sy + sh - s12, s12, s12);
            dc.DrawLine(sx + sw - 2 * s16, sy + sh - s4, sx + sw - 2 * s10, sy + sh - s4);
        }
    }
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(sx + s4, sy + s16, sw - s8, 2 * s10);
    if (z <= 0.5)
        return;
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    dc.DrawText(wxString::FromUTF8(UIClipText(name, panel->GetFont(), sw - s8)), sx + s4 + 1, sy + s16 + 1);
    const Param* hovered =
        function != nullptr && hoveredInput >= 0 && hoveredInput < NumInputs() ? Input(hoveredInput) : nullptr;
    if (hovered != nullptr)
        dc.DrawText(wxString::FromUTF8(hovered->GetName()), sx + s4 + s16 + 1, sy + 1);
}

int PUIGraphNode::HitTest(int px, int py) const
{
    if (function != nullptr && function->IsCollapsed() != 0)
        return 0;
    const int a = px - x;
    const int b = py - y;
    const int w = width;
    const int h = height;
    if (function != nullptr && !function->Users().empty() && connected && w - 32 <= a && a <= w - 20 &&
        h - 14 <= b && b <= h - 2)
        return 2;
    if (0 <= a && a <= w && 0 <= b && b <= h)
        return 1;
    if (h <= b && b <= h + 14 && w / 2 - 10 <= a && a <= w / 2 + 20)
        return 3;
    const auto onInput = [this, a](int i) {
        const int xi = InputX(i);
        return xi - 8 <= a && a <= xi + 8;
    };
    const auto drivenBy = [this](int i, bool collapsed) {
        const Param* input = Input(i);
        const Function* driver = input != nullptr ? input->GetFunction() : nullptr;
        return driver != nullptr && (driver->IsCollapsed() != 0) == collapsed;
    };
    if (-32 <= b && b < -15)
        for (int i = 0; i < NumInputs(); ++i)
            if (drivenBy(i, true) && onInput(i))
                return 100 + i;
    if (b > 0 || b < -10)
        return 0;
    for (int i = 0; i < NumInputs(); ++i)
        if (drivenBy(i, false) && onInput(i))
            return 200 + i;
    return 0;
}

bool PUIGraphNode::FindDropInput(int& px, int& py, int* inputIndex)
{
    constexpr int Reach = 12;
    const bool inBand = y - 10 <= py && py <= y;
    for (int i = 0; inBand && i < NumInputs(); ++i)
    {
        const Param* input = Input(i);
        if (input == nullptr || (function != nullptr && input->AcceptsFunction() == 0))
            continue;
        const int xi = x + InputX(i);
        if (std::abs(px - xi) > Reach)
            continue;
        px = xi;
        py = y - 5;
        if (inputIndex != nullptr)
            *inputIndex = i;
        if (function != nullptr)
            hoveredInput = i;
        return true;
    }
    hoveredInput = -1;
    return false;
}
