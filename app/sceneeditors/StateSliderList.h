#pragma once

#include <cstddef>
#include <vector>

#include "VornCore/CoreTypes.h"

class MUITreeSlider;
class StateSliderScrollBar;
class VornMainMUITreeControl;
class wxWindow;

// The States editor's slider panel: a slider row for each named state in
// view only, so a world with as many states as a planet holds opens at
// once. The weights are kept here, not in the rows: scrolling gives the
// rows other states, and no row goes while one may be dragged.
class StateSliderList
{
public:
    explicit StateSliderList(wxWindow* parent);
    ~StateSliderList();
    StateSliderList(const StateSliderList&) = delete;
    StateSliderList& operator=(const StateSliderList&) = delete;

    // The states to show; the rows keep their place in the list where it
    // still is one.
    void SetStates(std::vector<SceneState> states);
    // The panel's place in the parent; rows for as many states as it fits.
    void Place(int x, int width, int height, int alignment);

    // The states with the weights the rows show now.
    const std::vector<SceneState>& States();
    void SetWeight(std::size_t index, double weight);
    void SetEveryWeight(double weight);

    VornMainMUITreeControl* GetPanel() const { return panel; }
    // The rows, top first: row i shows state FirstInView() + i.
    const std::vector<MUITreeSlider*>& GetRows() const { return rows; }
    std::size_t FirstInView() const { return first; }
    // Shown only when the states do not all fit.
    StateSliderScrollBar* GetScrollBar() const { return scrollBar; }

private:
    // Rows for as many states as fit, shown from the first in view.
    void Fit();
    void MakeRows(std::size_t count);
    std::size_t RowsFitting(int height) const;
    void ScrollTo(double position);
    void KeepRowWeights();
    void ShowRows();
    void FitScrollBar();

    wxWindow* parent;
    std::vector<SceneState> states;
    std::size_t first = 0;
    int x = 0;
    int width = 0;
    int height = 0;
    int alignment = 0;
    // Measured on the first rows made.
    int rowHeight = 0;
    int frameHeight = 0;
    // A child of the parent window, replaced when the rows are made anew;
    // the bar is its child.
    VornMainMUITreeControl* panel = nullptr;
    StateSliderScrollBar* scrollBar = nullptr;
    std::vector<MUITreeSlider*> rows;
};
