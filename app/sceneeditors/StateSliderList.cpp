/*
 * Shows a list of weighted states through only as many sliders as fit the height, and gives the
 * same sliders other states when the bar scrolls. The slider rows[i] stands for states[first + i].
 * A slider holds the latest weight until KeepRowWeights copies it back, so that must happen before
 * first changes, before sliders are discarded and before the weights are read. Fit settles the
 * number of rows, makes a new panel if that number changed, and then updates rows and bar.
 */
#include "sceneeditors/StateSliderList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/window.h>

#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "sceneeditors/StateSliderScrollBar.h"
#include "services/GlobalAssets.h"

namespace
{
// The bar stands where the tree panel's own would, 10 pixels in.
constexpr int BarInset = 10;

int BarHeight(int panelHeight)
{
    return std::max(panelHeight - 2 * BarInset, 0);
}
} // namespace

StateSliderList::StateSliderList(wxWindow* parentWindow) : parent(parentWindow) {}

StateSliderList::~StateSliderList()
{
    // The bar calls back into this list: the panel goes first.
    if (panel != nullptr)
        panel->Destroy();
}

void StateSliderList::SetStates(std::vector<SceneState> shown)
{
    // Weights on the old sliders are not copied back, as they belong to the states being replaced.
    states = std::move(shown);
    if (height > 0)
        Fit();
}

void StateSliderList::Place(int left, int w, int h, int align)
{
    // Fit may discard the sliders, and weights set on them would go with them.
    KeepRowWeights();
    x = left;
    width = w;
    height = h;
    alignment = align;
    Fit();
}

void StateSliderList::Fit()
{
    // The first rows made measure a row; a second making fits the view.
    for (int pass = 0; pass < 2; ++pass)
    {
        const std::size_t count = std::min(states.size(), RowsFitting(height));
        if (panel != nullptr && count == rows.size())
            break;
        MakeRows(count);
    }
    // Keeps the last row within the list: 30 states in 11 rows allow a first of at most 19. There
    // are never more rows than states here, so the unsigned difference cannot wrap.
    first = std::min(first, states.size() - rows.size());
    ShowRows();
    panel->Move(x, 0);
    panel->GetTreeRoot()->ResetAllign(alignment);
    panel->SetTreeSize(std::max(width, 1), std::max(height, 1));
    FitScrollBar();
}

std::size_t StateSliderList::RowsFitting(int h) const
{
    if (rowHeight <= 0)
        return 1;
    // With h = 300, a frame of 20 and rows of 25, 280 / 25 gives 11 rows. The maximum keeps one
    // row even in a height too small for it.
    return static_cast<std::size_t>(std::max(h - frameHeight, rowHeight) / rowHeight);
}

void StateSliderList::MakeRows(std::size_t count)
{
    rows.clear();
    first = std::min(first, states.size() - count);
    auto* made = new VornMainMUITreeControl();
    made->Create(alignment, &GlobalAssetManager, x, 0, std::max(width, 1), std::max(height, 1), parent, -1, nullptr,
                 0);
    auto* blob = new VornBlobbyControl(WxCtoC(parent->GetBackgroundColour()));
    AddToEnd(made, blob);
    for (std::size_t i = 0; i < count; ++i)
    {
        const SceneState& state = states[first + i];
        rows.push_back(new MUITreeSlider(&GlobalAssetManager, state.name, false, 1.0, 0.0, state.weight, true));
        AddToEnd(made, rows.back());
    }
    auto* end = new VornTerminatorControl();
    AddToEnd(made, end);
    made->RefreshTree();
    // Measured after the tree is refreshed: the height that is taken up besides the rows, which
    // RowsFitting subtracts.
    frameHeight = blob->GetMaxHeight() + end->GetMaxHeight();
    // Without rows there is nothing to measure, and the earlier row height stays in force.
    if (!rows.empty())
        rowHeight = rows.front()->GetMaxHeight();

    wxColour fg(200, 200, 200);
    wxColour bg(40, 40, 40);
    wxColour over(120, 160, 220);
    GlobalAssetManager.GetColour("muiedit_scrollbar_fg", fg);
    GlobalAssetManager.GetColour("muiedit_scrollbar_bg", bg);
    GlobalAssetManager.GetColour("muiedit_scrollbar_mo", over);
    auto* bar = new StateSliderScrollBar([this](double position) { ScrollTo(position); });
    bar->Create(fg, bg, over, BarInset, BarInset, BarHeight(height), made, -1, nullptr, 0);
    // The panel contains just the visible rows, so scrolling it would reveal nothing; the bar
    // takes over and changes first through ScrollTo.
    made->RemoveScrollHandler();
    made->RegisterScrollHandler(bar);
    if (panel != nullptr)
        panel->Destroy();
    panel = made;
    scrollBar = bar;
}

void StateSliderList::FitScrollBar()
{
    const std::size_t hidden = states.size() - rows.size();
    // Leaving here also keeps the divisions below away from zero, both for hidden and for an empty
    // list.
    if (hidden == 0)
    {
        scrollBar->Show(false);
        return;
    }
    scrollBar->SetSize(scrollBar->GetWidth(), BarHeight(height));
    // With 11 of 30 states shown the fraction is 0.37, and first = 5 of 19 hidden puts the slider
    // at 0.26.
    scrollBar->SetFractionVal(static_cast<double>(rows.size()) / static_cast<double>(states.size()));
    scrollBar->SetSliderVal(static_cast<double>(first) / static_cast<double>(hidden), false);
    scrollBar->Show();
    scrollBar->Refresh(false);
}

void StateSliderList::ScrollTo(double position)
{
    const std::size_t hidden = states.size() - rows.size();
    // Rounded to the nearest row: position 0.5 with 19 hidden is 9.5 and becomes 10.
    const auto to = static_cast<std::size_t>(std::lround(position * static_cast<double>(hidden)));
    if (to == first)
        return;
    // The weights must be stored under the old first; after the change they would land on other
    // states.
    KeepRowWeights();
    first = std::min(to, hidden);
    ShowRows();
}

void StateSliderList::ShowRows()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        rows[i]->ChangeName(states[first + i].name);
        // This overwrites the slider, so a weight that was not copied back before is lost.
        rows[i]->SetVal(states[first + i].weight, true, 0);
        rows[i]->Refresh(false);
    }
}

void StateSliderList::KeepRowWeights()
{
    // The second test matters when the states were replaced by fewer than there are sliders, which
    // can happen while the list has no height.
    for (std::size_t i = 0; i < rows.size() && first + i < states.size(); ++i)
        states[first + i].weight = rows[i]->GetVal();
}

const std::vector<SceneState>& StateSliderList::States()
{
    // Brings in what the sliders hold now, which is why reading the states is not const. The
    // reference is to the list's own states, so later calls change what it shows.
    KeepRowWeights();
    return states;
}

void StateSliderList::SetWeight(std::size_t index, double weight)
{
    if (index >= states.size())
        return;
    states[index].weight = weight;
    // A visible row needs the weight too, or the next KeepRowWeights would put the slider's old
    // value back. With first = 5, index 7 is rows[2].
    if (index >= first && index < first + rows.size())
        rows[index - first]->SetVal(weight, true, 0);
}

void StateSliderList::SetEveryWeight(double weight)
{
    for (SceneState& state : states)
        state.weight = weight;
    // The sliders follow for the same reason as in SetWeight.
    for (MUITreeSlider* row : rows)
        row->SetVal(weight, true, 0);
}
