/*
 * Hands the bar's value to the stored function whenever the slider changes.
 */
#include "sceneeditors/StateSliderScrollBar.h"

#include <utility>

StateSliderScrollBar::StateSliderScrollBar(std::function<void(double)> onMove) : moved(std::move(onMove)) {}

void StateSliderScrollBar::OnSliderChange()
{
    moved(GetSliderVal());
}
