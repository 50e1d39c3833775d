/*
 * Five row positions drive the whole graph: button places and link lines are both computed from
 * them. Unfolding a stand adds its height to the rows beneath, and folding subtracts it again,
 * each followed by PlaceControls, which moves the controls and asks for a repaint. BuildButtons
 * has to run before any of these, since PlaceControls uses the blend, toggle, leaf and output
 * buttons without a null test. Painting goes through an off-screen picture that the derived class
 * fills in Draw.
 */
#include "materialeditors/BlendTreeGraph.h"

#include "materialeditors/MUIKickStand.h"
#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornPushButton.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
constexpr int FirstGraphRow = 106;
constexpr int GraphRowStep = 30;
constexpr int GraphOutputX = 34;
constexpr int GraphBlendX = 64;
constexpr int GraphToggleX = 80;
constexpr int GraphLeafButtonX = 104;
constexpr int GraphListX = 125;
constexpr int GraphCornerSize = 8;
} // namespace

BlendTreeGraph::BlendTreeGraph(wxWindow* graphWindow, const Look& graphLook) : window(graphWindow), look(graphLook)
{
    // The rows start at 106, 136, 166, 196 and 226. Stands shift them later, so positions must be
    // read from here and not worked out from the constants again.
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k] = FirstGraphRow + GraphRowStep * static_cast<int>(k);
    background = SkinColour("mui_editor_bg");
    lines = SkinColour("mui_editor_fg");
    listFont = SkinFont("mui_listbox_text");
    blendOn = SkinImages("mui_texture_blend_on.sts");
    blendOff = SkinImages("mui_texture_blend_off.sts");
    leafOn = SkinImages(look.leafOn);
    leafOff = SkinImages(look.leafOff);
    leafGreyed = SkinImages(look.leafGreyed);
    topCorner = SkinPicture("mui_top_rcorner.sts");
    bottomCorner = SkinPicture("mui_bot_rcorner.sts");
}

void BlendTreeGraph::BuildButtons(VornControlGroup* group, LBDisplayCallback* listCallback)
{
    const VornwxBitmapCache* output = SkinImages("mui_texture_output.sts");
    // The chain's output sits on row 1 beside blend 0, the balanced one on row 2 beside blend 1,
    // which is the middle of that layout.
    outputChain = new VornPushButton(output, GraphOutputX, rows[1], window, ChainOutput, group, 0);
    outputBalanced = new VornPushButton(output, GraphOutputX, rows[2], window, BalancedOutput, group, 0);
    for (VornPushButton* button : {outputChain, outputBalanced})
    {
        button->SetToolTip(GlobalAssetManager.GetMessage(look.layoutTip));
        button->Hide();
    }
    for (int k = 0; k < MaxBlends; ++k)
    {
        // The id carries the index: blend 2 reports as 302 and sits on row 3.
        auto* button = new VornPushButton(blendOff, GraphBlendX, rows[static_cast<size_t>(k + 1)], window,
                                          static_cast<int>(FirstBlend) + k, group, 0);
        button->SetToolTip(GlobalAssetManager.GetMessage("Edit a blend"));
        button->Hide();
        blendButtons[static_cast<size_t>(k)] = button;
    }
    VornListBoxInfo listSkin;
    const bool hasListSkin = GlobalAssetManager.LoadListBoxCached("mui_texture_leafname.lbs", listSkin);
    const VornwxBitmapCache* connect = SkinImages("mui_texture_connect.sts");
    for (int k = 0; k < MaxLeaves; ++k)
    {
        const size_t i = static_cast<size_t>(k);
        const int row = LeafRow(k);
        // The offsets line up controls of different heights: on a row at 136 the toggle stands at
        // 140, the leaf button at 135 and the list at 136. PlaceControls repeats the same offsets
        // and must change with these.
        auto* toggle = new VornButtonToggle(connect, GraphToggleX, row + 4, window, static_cast<int>(FirstToggle) + k,
                                            group, 0);
        toggle->SetToolTip(GlobalAssetManager.GetMessage(look.toggleTip));
        toggle->Hide();
        toggles[i] = toggle;
        auto* leaf = new VornPushButton(leafGreyed, GraphLeafButtonX, row - 1, window,
                                        static_cast<int>(FirstLeafButton) + k, group, 0);
        leaf->SetToolTip(GlobalAssetManager.GetMessage(look.leafTip));
        leaf->Hide();
        leafButtons[i] = leaf;
        // A skipped list leaves its slot null, so users of leafLists have to test it.
        if (look.listsNeedSkin && !hasListSkin)
            continue;
        auto* list = new VornListBox(listSkin, GraphListX, row, window, listFont, static_cast<int>(FirstLeafList) + k,
                                     group, 0);
        list->SetToolTip(GlobalAssetManager.GetMessage(look.listTip));
        list->SetDisplayCallback(listCallback);
        list->Hide();
        leafLists[i] = list;
    }
}

// In the chain, leaves 0 to 3 take rows 1 to 4. In the balanced layout they take rows 0, 1, 3 and
// 4, which leaves row 2 free for the middle blend; only leaves 0 and 1 differ between the two.
int BlendTreeGraph::LeafRow(int k) const
{
    if (balanced)
        return rows[static_cast<size_t>(k < 2 ? k : k + 1)];
    return rows[static_cast<size_t>(k + 1)];
}

// This equals LeafRow(k) + 1 in both layouts. For leaf 3 it gives 5, one past the last row, so a
// stand there pushes nothing.
int BlendTreeGraph::FirstRowBelowLeaf(int k) const
{
    return balanced && k < 2 ? k + 1 : k + 2;
}

void BlendTreeGraph::MoveRowsFrom(int first, int by)
{
    // A negative first row counts as 0, and one past the end moves nothing.
    for (int r = std::max(0, first); r < static_cast<int>(rows.size()); ++r)
        rows[static_cast<size_t>(r)] += by;
}

void BlendTreeGraph::PlaceControls()
{
    // Blend k stays on row k + 1 in either layout; only the leaves depend on the balanced flag.
    for (int k = 0; k < MaxBlends; ++k)
        blendButtons[static_cast<size_t>(k)]->SetPosition(GraphBlendX, rows[static_cast<size_t>(k + 1)]);
    for (int k = 0; k < MaxLeaves; ++k)
    {
        const size_t i = static_cast<size_t>(k);
        const int row = LeafRow(k);
        toggles[i]->SetPosition(GraphToggleX, row + 4);
        leafButtons[i]->SetPosition(GraphLeafButtonX, row - 1);
        if (leafLists[i] != nullptr)
            leafLists[i]->SetPosition(GraphListX, row);
    }
    outputChain->SetPosition(GraphOutputX, rows[1]);
    outputBalanced->SetPosition(GraphOutputX, rows[2]);
    // The links are drawn from the rows too, so they need a repaint whenever the controls move.
    window->Refresh(false);
}

void BlendTreeGraph::MoveToBalancedLayout()
{
    if (balanced)
        return;
    // Set before PlaceControls, because LeafRow reads the flag.
    balanced = true;
    PlaceControls();
    outputChain->SetOn(false);
    outputBalanced->SetOn(true);
}

void BlendTreeGraph::MoveToChainLayout()
{
    if (!balanced)
        return;
    balanced = false;
    PlaceControls();
    outputChain->SetOn(true);
    outputBalanced->SetOn(false);
}

// With a stand 60 high and firstRow 2, rows 106, 136, 166, 196, 226 become 106, 136, 226, 256,
// 286. The stand is placed after the controls so that it takes the button's current position.
void BlendTreeGraph::UnfoldStand(MUIKickStand& stand, const VornPushButton& button, int firstRow)
{
    MoveRowsFrom(firstRow, stand.GetHeight());
    PlaceControls();
    stand.Place(button.GetPosX() + StandDx, button.GetPosY() + StandDy);
    window->Refresh(false);
}

// The rows return to where they were only if firstRow is the one used to unfold and the stand's
// height is what the rows now include. A leaf's first row depends on the layout, so a switch
// between unfolding and folding would change it.
void BlendTreeGraph::FoldStand(MUIKickStand& stand, int firstRow)
{
    MoveRowsFrom(firstRow, -stand.GetHeight());
    PlaceControls();
    stand.Hide();
}

void BlendTreeGraph::ResizeBlendStand(int newHeight, int oldHeight)
{
    if (newHeight == oldHeight || selectedBlend < 0)
        return;
    // Blend k is on row k + 1, so the rows from k + 2 move by the difference; a shrinking stand
    // gives a negative shift.
    MoveRowsFrom(selectedBlend + 2, newHeight - oldHeight);
    PlaceControls();
}

void BlendTreeGraph::PaintGraph()
{
    // Created before the early return because a wxWidgets paint handler must construct a paint DC
    // even when it draws nothing.
    wxPaintDC paint(window);
    const wxSize size = window->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!picture.IsOk() || picture.GetWidth() != size.x || picture.GetHeight() != size.y)
        picture = wxBitmap(size.x, size.y);
    {
        // The inner scope ends the memory DC, which deselects the picture before it is drawn to
        // the window.
        wxMemoryDC dc(picture);
        Draw(dc);
    }
    paint.DrawBitmap(picture, 0, 0, false);
}

void BlendTreeGraph::DrawLinks(wxDC& dc, int n, int overlap) const
{
    dc.SetPen(wxPen(lines, 1, wxPENSTYLE_SOLID));
    const auto corner = [&dc](const wxBitmap* bitmap, int x, int y) {
        if (bitmap != nullptr && bitmap->IsOk())
            dc.DrawBitmap(*bitmap, x, y, true);
    };
    const auto row = [this](int k) { return rows[static_cast<size_t>(k)]; };
    if (n == 0)
    {
        // Without blends there is one leaf, and the line runs straight from the stem to its
        // toggle.
        dc.DrawLine(24, row(1) + 8, 80 + overlap, row(1) + 8);
        corner(bottomCorner, 16, row(1) + overlap);
        dc.DrawLine(16, row(1), 16, 30);
    }
    else if (n == MaxBlends && balanced)
    {
        // The output joins the middle blend on row 2; from there the links climb to rows 1 and 0
        // and descend to rows 3 and 4. The 16 added to a row skips the button standing on it.
        dc.DrawLine(24, row(2) + 8, 34, row(2) + 8);
        dc.DrawLine(16, row(2), 16, 30);
        corner(bottomCorner, 16, row(2));
        dc.DrawLine(50, row(2) + 8, 64, row(2) + 8);
        dc.DrawLine(72, row(1) + 16, 72, row(2));
        dc.DrawLine(72, row(2) + 16, 72, row(3));
        dc.DrawLine(72, row(3) + 16, 72, row(4));
        corner(bottomCorner, 72, row(4));
        dc.DrawLine(72, row(0) + 16, 72, row(1));
        corner(topCorner, 72, row(0) + GraphCornerSize);
    }
    else
    {
        dc.DrawLine(24, row(1) + 8, 34, row(1) + 8);
        corner(bottomCorner, 16, row(1));
        dc.DrawLine(16, row(1), 16, 30);
        dc.DrawLine(50, row(1) + 8, 64, row(1) + 8);
        // Each blend links down to the next row, where the last one meets the final leaf. With two
        // blends, unmoved rows and no overlap, the lines run from 152 to 166 and from 182 to 196,
        // and the corner sits on row 3.
        for (int k = 1; k <= n; ++k)
            dc.DrawLine(72, row(k) + 16, 72, row(k + 1) + overlap);
        corner(bottomCorner, 72, row(n + 1) + overlap);
    }
    corner(topCorner, 16, 23);
    dc.DrawLine(24, 23, 38, 23);
}
