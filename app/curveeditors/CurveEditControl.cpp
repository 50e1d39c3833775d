/*
 * Builds the curve panel and keeps its controls and the curve holder in step. Changes arrive in
 * OnUpdate: typed numbers move the selected point, a turned wheel goes through RangeChanged into
 * the holder, and RefreshTreeValues then writes the holder's state back to the rows. Points live
 * in unit coordinates, and CurveRangeAt and UnitOf convert them to and from the numbers shown. The
 * constructor only prepares groups and colours; the boxes, display and tree exist after Create.
 */
#include "curveeditors/CurveEditControl.h"

#include "VornCore/CurveHolder.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/StringValChanged.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUtil/ExtremeHelper.h"
#include "curveeditors/CurveDisplayControl.h"
#include "curveeditors/CurveDisplayPoint.h"
#include "curveeditors/CurveDisplayRadioCG.h"
#include "curveeditors/CurveDisplayRange.h"
#include "curveeditors/CurveDisplayResetButtonCG.h"
#include "curveeditors/CurveDisplayVertRange.h"
#include "curveeditors/CurveTreeLB.h"
#include "curveeditors/CurveTreeRangeClampLB.h"
#include "curveeditors/MUITreeCurveSelectControl.h"
#include "curveeditors/MUITreeVerSpaceControl.h"
#include "services/GlobalAssets.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace
{
constexpr int SpacerHeight = 10;
constexpr int SeparatorWidth = 200;
// Corner bitmaps are 9 by 9, so the arc coordinates passed to Corner run from 0 to 8.
constexpr int CornerSize = 9;

Color LookUp(const char* name)
{
    Color colour;
    GlobalAssetManager.GetColour(name, colour);
    return colour;
}

wxString Tip(const char* key) { return wxString::FromUTF8(GlobalAssetManager.GetMessage(key).c_str()); }

wxBitmap Corner(const Color& background, const Color& line, int x1, int y1, int x2, int y2)
{
    // The inner block ends the life of both filters before the image is turned into a bitmap.
    wxImage image(CornerSize, CornerSize);
    {
        auto plain = CreateFilter(image);
        Clear(*plain, CtoCA(background));
        auto smooth = AntiAlias(CreateFilter(image));
        DrawArc(*smooth, x1, y1, x2, y2, CtoCA(line));
    }
    return wxBitmap(image);
}

std::string Format(double value)
{
    // A number as large as 1e50 takes 51 digits, a point and six decimals, 58 characters plus a
    // sign, which fits; snprintf cuts off longer text.
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

double ReadNumber(VornEdit* box)
{
    std::string text;
    box->GetText(text);
    // Text that does not start with a number, empty text included, reads as 0, because atof
    // reports no error.
    return std::atof(text.c_str());
}

// The field order matters: callers unpack this with structured bindings as inMin, inMax, outMin,
// outMax, and since all four are doubles a swap would still compile.
struct Ranges
{
    double inMin = 0.0;
    double inMax = 0.0;
    double outMin = 0.0;
    double outMax = 0.0;
};

Ranges RangesOf(const CurveHolder& holder)
{
    Ranges r;
    holder.GetInputRange(r.inMin, r.inMax);
    holder.GetOutputRange(r.outMin, r.outMax);
    return r;
}

// The range after one end is set to v. An end set past the other pushes it
// along by the range's width, so that the range never empties; at the
// wheels' extremes the set end gives way instead.
std::pair<double, double> CurveRangeMoved(double lo, double hi, bool lowEnd, double v)
{
    // An end that stays on its own side of the other is taken as it is: 0 to 10 with the low end
    // set to 4 gives 4 to 10.
    if (lowEnd ? v < hi : v > lo)
        return lowEnd ? std::make_pair(v, hi) : std::make_pair(lo, v);
    double least = 0.0;
    double most = 0.0;
    ExtremeHelper::GetExtremes(least, most);
    // An empty, reversed or infinite range has no usable width to keep, so 1 stands in for it.
    const double width = hi - lo > 0.0 && std::isfinite(hi - lo) ? hi - lo : 1.0;
    // With 0 to 10 and the low end set to 15, the width of 10 pushes the high end to 25, giving 15
    // to 25.
    const double pushed = lowEnd ? std::min(v + width, most) : std::max(v - width, least);
    // Far out a width of 1 is lost in rounding; a sliver of the number's
    // size keeps the ends apart.
    const double gap = std::max(width, std::fabs(pushed) * 1e-9);
    // At a limit the set end yields: if most were 100, setting the low end of 80 to 90 to 95 would
    // push the high end to 105, cut to 100, and the low end would become 90.
    if (lowEnd)
        return std::make_pair(std::min(v, pushed - gap), pushed);
    return std::make_pair(pushed, std::max(v, pushed + gap));
}

// The number at unit coordinate t of a range, inside it: exact at both
// ends however far apart they lie.
double CurveRangeAt(double lo, double hi, double t)
{
    // Weighting the ends avoids hi - lo, which could overflow for distant ends. The clamp removes
    // rounding beyond an end, works for a reversed range too, and holds a t outside 0 to 1 at an
    // end: 10 to 20 at 1.5 gives 25, cut to 20.
    return std::clamp(lo * (1.0 - t) + hi * t, std::min(lo, hi), std::max(lo, hi));
}

// The unit coordinate of a typed number in a range. A range without width
// (or a number that gives no finite place) leaves the coordinate where it is.
double UnitOf(double typed, double lo, double hi, double current)
{
    const double width = hi - lo;
    if (width == 0.0)
        return current;
    // 15 in a range of 10 to 20 gives 0.5. The result is not limited to 0 to 1: 30 gives 2.
    const double u = (typed - lo) / width;
    return std::isfinite(u) ? u : current;
}
} // namespace

CurveEditControl::CurveEditControl(CurveHolder* holder)
    : toolGroup(std::make_unique<CurveDisplayRadioCG>()), commandGroup(std::make_unique<CurveDisplayResetButtonCG>()),
      holder(holder), treeBackground(LookUp("mui_curveedit_tree_bg")), treeLine(LookUp("mui_curveedit_tree_fg")),
      barColour(LookUp("mui_curveedit_tree_fg"))
{
    toolGroup->SetPanel(this);
    commandGroup->SetPanel(this);
    // The panel joins the group in which its number boxes are created, so that OnUpdate hears of
    // typed text.
    commandGroup->Register(static_cast<VornControl*>(this));
}

CurveEditControl::~CurveEditControl()
{
    // The tree exists only after Create. The panel must leave the tree's group while the tree is
    // still there.
    if (tree)
        tree->GetTreeControlGroup()->DeRegister(static_cast<VornControl*>(this));
    // The row pointers are unowned and are dropped before the tree that owns the rows. The tree
    // then goes before the display its rows were given, and the display before the bars it was
    // given.
    selectionRows.clear();
    minInput = maxInput = minOutput = maxOutput = nullptr;
    beyondInput = nullptr;
    beyondOutput = nullptr;
    tree.reset();
    display.reset();
    horizontalBar.reset();
    verticalBar.reset();
    outputBox.reset();
    inputBox.reset();
    background.reset();
    movePoints.reset();
    addPoint.reset();
    removePoint.reset();
    breakTangent.reset();
    clearCurve.reset();
    flipHorizontal.reset();
    flipVertical.reset();
}

bool CurveEditControl::Create(int x, int y, wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return Create(x, y, 100, 100, parent, id, group, style);
}

bool CurveEditControl::Create(int x, int y, int w, int h, wxWindow* parent, int id, VornControlGroup* group,
                              long style)
{
    // The panel's own window comes first, because the controls below are made as its children. Its
    // result is returned at the end, but does not stop the building.
    const bool made = VornControl::Create(x, y, w, h, parent, id, group, style);
    display = std::make_unique<CurveDisplayControl>(holder);

    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    // The skinned box needs both a successful load and a bitmap; otherwise a plain 80 by 18 box is
    // made, which has to be set editable separately.
    const bool skinned = GlobalAssetManager.LoadEditWidgetCached("mui_curve_curposedit.sts", backing, skin) &&
                         backing != nullptr;
    const auto makeBox = [&](int boxX) {
        auto box = std::make_unique<VornEdit>();
        if (skinned)
            box->Create(backing, skin, boxX, 370, this, -1, true, VornEdit::EDITSTYLE_REAL, commandGroup.get(), 0);
        else
        {
            box->Create(boxX, 370, 80, 18, this, *wxWHITE, CtoWxC(treeBackground), -1, commandGroup.get(), 0);
            box->SetEditable(true);
        }
        box->Show();
        tabOrder.Register(box.get());
        return box;
    };
    // Each box joins the tab order as it is made, so Input comes before Output.
    inputBox = makeBox(115);
    outputBox = makeBox(260);

    horizontalBar = std::make_unique<CurveDisplayRange>(barColour, treeBackground, 10, 10, 10, 10, 310, 20, nullptr);
    horizontalBar->SetDisplay(display.get());
    horizontalBar->Create(30, 10, 320, 20, this, -1, nullptr, 0);
    horizontalBar->Show();
    verticalBar =
        std::make_unique<CurveDisplayVertRange>(barColour, treeBackground, 10, 10, 0, 10, 10, 310, nullptr, true);
    verticalBar->SetDisplay(display.get());
    verticalBar->SetPartner(horizontalBar.get());
    verticalBar->Create(350, 30, 20, 320, this, -1, nullptr, 0);
    verticalBar->Show();
    // The bars point at each other, so this half of the link has to wait until the vertical bar
    // exists. Until then FollowBarChange skips the null partner.
    horizontalBar->SetPartner(verticalBar.get());
    display->SetHorizontalBar(horizontalBar.get());
    display->SetVerticalBar(verticalBar.get());

    display->Create(40, 40, 300, 300, this, -1, nullptr, 0);
    // Curves count from 1, so the first one starts as the current curve.
    display->SetCurrentCurve(1);

    tree = std::make_unique<VornMainMUITreeControl>();
    // The tree takes the right-hand 330 pixels and reaches 10 past the edge: a panel 800 wide puts
    // it at 470 with a width of 340.
    tree->Create(treeAlignment, &GlobalAssetManager, w - treeWidth, 0, treeWidth + 10, h, this, -1, nullptr, 0);
    tree->SetBackgroundCol(treeBackground);
    tree->SetLineCol(treeLine);
    tree->SetTreeSize(treeWidth + 10, h);
    BuildTree();
    tree->RefreshTree();

    // Matches the current curve set above. A holder without curves has no row to switch on.
    if (!selectionRows.empty())
        selectionRows.front()->GetSelectButton()->SetOn(true);
    RefreshTreeValues();
    display->Rebuild();
    display->Show();
    tree->Show();
    // Joining the tree's group comes after the rows have been filled, so the first values are set
    // before the panel listens there.
    tree->GetTreeControlGroup()->Register(static_cast<VornControl*>(this));
    CreateButtons();
    return made;
}

void CurveEditControl::CreateButtons()
{
    // Membership of toolGroup is what makes a press choose a tool. The tool number comes from the
    // array in CurveDisplayRadioCG, not from the order of creation here.
    const auto radio = [this](const char* images, int x, const char* tip) {
        auto button = std::make_unique<VornRadioButton>();
        button->Create(SkinImages(images), x, 341, this, -1, toolGroup.get(), 0);
        button->SetToolTip(Tip(tip));
        button->Show();
        return button;
    };
    movePoints = radio("mui_curvedt_arrow.sts", 50, "Move Points");
    addPoint = radio("mui_curvedt_arrowplus.sts", 74, "Add Point");
    removePoint = radio("mui_curvedt_arrowminus.sts", 98, "Remove Point");
    breakTangent = radio("mui_curvedt_break.sts", 122, "Break/Connect Tangent");
    // Switched on after all four pointers are stored, since the tool group finds the tool by
    // comparing the control with them.
    movePoints->SetOn(true);

    // These go into commandGroup instead, where a press edits the current curve once.
    const auto push = [this](const char* images, int x, int y, const char* tip) {
        auto button = std::make_unique<VornPushButton>();
        button->Create(SkinImages(images), x, y, this, -1, commandGroup.get(), 0);
        button->SetToolTip(Tip(tip));
        button->Show();
        return button;
    };
    clearCurve = push("mui_curvedt_resetcurv_.sts", 255, 341, "Clear Curve");
    flipHorizontal = push("mui_curve_edit_hozflip.sts", 200, 344, "Flip Curve Horizontally");
    flipVertical = push("mui_curve_edit_vertflip.sts", 224, 344, "Flip Curve Vertically");
}

void CurveEditControl::BuildTree()
{
    AddToEnd(tree.get(), new MUITreeVerSpaceControl(SpacerHeight));
    // Running from 1 upwards puts curve i at index i - 1 of selectionRows, which RefreshTreeValues
    // relies on.
    for (int i = 1; i <= holder->GetNumCurves(); ++i)
    {
        auto* row = new MUITreeCurveSelectControl(display.get(), i, holder, &hubGroup);
        selectionRows.push_back(row);
        AddToEnd(tree.get(), row);
    }
    AddToEnd(tree.get(), new MUITreeVerSpaceControl(SpacerHeight));
    AddToEnd(tree.get(), new MUITreeSeperator(SeparatorWidth, LookUp("mui_curveedit_treesep_col")));
    AddToEnd(tree.get(), new MUITreeVerSpaceControl(SpacerHeight));
    const auto wheel = [this](const char* label) {
        // The limits given here are provisional: RefreshTreeValues replaces them with those of
        // ExtremeHelper when it sets the first value.
        auto* row = new MUITreeThumbWheel(&GlobalAssetManager, label, false, 1e50, -1e50, 20, 20, true);
        AddToEnd(tree.get(), row);
        return row;
    };
    minInput = wheel("Min Input");
    maxInput = wheel("Max Input");
    beyondInput = new CurveTreeLB(&GlobalAssetManager, "Beyond Input", holder, this);
    AddToEnd(tree.get(), beyondInput);
    minOutput = wheel("Min Output");
    maxOutput = wheel("Max Output");
    beyondOutput = new CurveTreeRangeClampLB(&GlobalAssetManager, "Beyond Output", holder, this);
    AddToEnd(tree.get(), beyondOutput);
    AddToEnd(tree.get(), new VornTerminatorControl());
}

void CurveEditControl::RefreshTreeValues()
{
    // BuildTree sets these pointers, so a call before Create ends here.
    if (minInput == nullptr || maxInput == nullptr || minOutput == nullptr || maxOutput == nullptr)
        return;
    double least = 0.0;
    double most = 0.0;
    ExtremeHelper::GetExtremes(least, most);
    const auto [inMin, inMax, outMin, outMax] = RangesOf(*holder);
    minInput->ResetVals(least, most, inMin);
    maxInput->ResetVals(least, most, inMax);
    minOutput->ResetVals(least, most, outMin);
    maxOutput->ResetVals(least, most, outMax);
    // A list row is updated only once it has its list box.
    if (beyondInput != nullptr && beyondInput->GetListBox() != nullptr)
        beyondInput->UpDateData(beyondInput->GetListBox());
    if (beyondOutput != nullptr && beyondOutput->GetListBox() != nullptr)
        beyondOutput->UpDateData(beyondOutput->GetListBox());
    for (std::size_t i = 0; i < selectionRows.size(); ++i)
    {
        const int curve = static_cast<int>(i) + 1;
        selectionRows[i]->GetEyeButton()->SetOn(holder->GetVisible(curve));
        selectionRows[i]->GetEnableButton()->SetOn(holder->GetEnabled(curve));
    }
    for (MUITreeThumbWheel* row : {minInput, maxInput, minOutput, maxOutput})
        row->Refresh(false);
}

void CurveEditControl::SetEditsBlank(bool blank)
{
    // Blanking also locks the boxes, so nothing can be typed while no point's values are shown.
    // Boxes not made yet are skipped.
    for (VornEdit* box : {inputBox.get(), outputBox.get()})
    {
        if (box == nullptr)
            continue;
        box->SetBlankMode(blank);
        box->SetEditable(!blank);
        box->Refresh(false);
    }
}

void CurveEditControl::ShowValues(double u, double v)
{
    SetEditsBlank(false);
    // With an input range of 0 to 200, u = 0.25 shows as 50.000000.
    const auto [inMin, inMax, outMin, outMax] = RangesOf(*holder);
    if (inputBox)
        inputBox->SetText(Format(CurveRangeAt(inMin, inMax, u)), false);
    if (outputBox)
        outputBox->SetText(Format(CurveRangeAt(outMin, outMax, v)), false);
}

void CurveEditControl::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    // Messages from the boxes end here whatever their hint, so they never reach the range code
    // below.
    if (source != nullptr && (source == inputBox.get() || source == outputBox.get()))
    {
        if (dynamic_cast<StringValChanged*>(hint) != nullptr)
            TypedValues();
        return;
    }
    // A null hint gives a null cast and is ignored like any other kind of hint.
    auto* changed = dynamic_cast<NodeChangedHint*>(hint);
    if (changed == nullptr)
        return;
    // RangeChanged uses all four wheels without checking them, so they must exist.
    if (minInput != nullptr && maxInput != nullptr && minOutput != nullptr && maxOutput != nullptr)
        RangeChanged(changed->nodeId);
    // Moving one end may have pushed the other, so all the wheels are set again from the holder,
    // not just the one turned.
    RefreshTreeValues();
}

void CurveEditControl::TypedValues()
{
    // Typed numbers have a target only while a point is selected.
    const CurveDisplayPoint* selected = display ? display->GetSelectedPoint() : nullptr;
    if (selected == nullptr)
        return;
    const auto [inMin, inMax, outMin, outMax] = RangesOf(*holder);
    const CurvePoint* record = selected->GetRecord();
    // Both boxes are read whichever one changed. In a range of -1 to 1, a typed 0.5 becomes 0.75;
    // in a range without width the point keeps its present coordinate.
    const double u = UnitOf(ReadNumber(inputBox.get()), inMin, inMax, record->x);
    const double v = UnitOf(ReadNumber(outputBox.get()), outMin, outMax, record->y);
    display->SetSelectedPointValue(u, v);
    display->Refresh(false);
}

void CurveEditControl::RangeChanged(int nodeId)
{
    // The holder still has the old range while the wheel already shows the new value.
    // CurveRangeMoved needs both: 0 to 10 with Min Input turned to 12 becomes 12 to 22.
    const auto [inMin, inMax, outMin, outMax] = RangesOf(*holder);
    const auto valueOf = [](MUITreeThumbWheel* row) {
        double v = 0.0;
        row->GetValue(v);
        return v;
    };
    const auto setInput = [this](std::pair<double, double> r) { holder->SetInputRange(r.first, r.second); };
    const auto setOutput = [this](std::pair<double, double> r) { holder->SetOutputRange(r.first, r.second); };
    if (nodeId == minInput->GetNodeIdForHints())
        setInput(CurveRangeMoved(inMin, inMax, true, valueOf(minInput)));
    else if (nodeId == maxInput->GetNodeIdForHints())
        setInput(CurveRangeMoved(inMin, inMax, false, valueOf(maxInput)));
    else if (nodeId == minOutput->GetNodeIdForHints())
        setOutput(CurveRangeMoved(outMin, outMax, true, valueOf(minOutput)));
    else if (nodeId == maxOutput->GetNodeIdForHints())
        setOutput(CurveRangeMoved(outMin, outMax, false, valueOf(maxOutput)));
    else
        return;
    // Reached only when a range was set. Points keep their unit coordinates, but the numbers they
    // stand for have changed, so the boxes need new text.
    display->RefreshEdits();
}

void CurveEditControl::OnDraw(wxDC* dc)
{
    const wxSize size = GetClientSize();
    // The background is kept between paints and rebuilt only when the client size differs. At
    // least one pixel each way is asked for, as a bitmap cannot be empty.
    if (!background || background->GetWidth() != size.x || background->GetHeight() != size.y)
        BuildBackground(std::max(1, size.x), std::max(1, size.y));
    dc->DrawBitmap(*background, 0, 0);
}

void CurveEditControl::BuildBackground(int w, int h)
{
    background = std::make_unique<wxBitmap>(w, h);
    wxMemoryDC memory(*background);
    const wxColour back = CtoWxC(treeBackground);
    const wxColour line = CtoWxC(treeLine);
    memory.SetBackground(wxBrush(back));
    memory.Clear();
    memory.SetPen(wxPen(line, 1));
    memory.SetBrush(*wxTRANSPARENT_BRUSH);
    // The frame covers pixels 39 to 340, one pixel outside the display, which fills 40 to 339.
    memory.DrawRectangle(39, 39, 302, 302);
    memory.DrawLine(39, 340, 39, 382);
    memory.DrawLine(340, 340, 340, 382);
    memory.DrawLine(40, 365, 340, 365);
    // This line ends where the 9-pixel corners begin: the left one covers x 39 to 47, the right
    // one 332 to 340, and both reach down to y 390.
    memory.DrawLine(48, 390, 332, 390);
    memory.DrawBitmap(Corner(treeBackground, treeLine, 8, 8, 0, 0), 39, 382);
    memory.DrawBitmap(Corner(treeBackground, treeLine, 0, 8, 8, 0), 332, 382);

    memory.SetFont(SkinFont("mui_curveedit_curpos_title"));
    memory.SetTextForeground(SkinColour("mui_curveedit_curpos_titlec"));
    memory.DrawText("Input", 60, 372);
    memory.DrawText("Output", 205, 372);

    // These lines run along the bars: y 30 is the first row below the horizontal bar, and x 349
    // the last column before the vertical one.
    memory.DrawLine(39, 30, 341, 30);
    memory.DrawLine(39, 30, 39, 35);
    memory.DrawLine(340, 30, 340, 35);
    memory.DrawLine(345, 39, 350, 39);
    memory.DrawLine(345, 340, 350, 340);
    memory.DrawLine(349, 39, 349, 340);

    // Without the picture the separators are left out. They stand at 154, after the tool buttons,
    // and at 251, just before Clear at 255.
    if (const wxBitmap* separator = SkinPicture("mui_curve_button_sep.sts"))
    {
        memory.DrawBitmap(*separator, 251, 341, true);
        memory.DrawBitmap(*separator, 154, 341, true);
    }
}
