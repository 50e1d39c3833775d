/*
 * Paints a compact view of a gradient: a bracket line, a dot for each control point and a thin
 * strip of its colours. The strip comes from a cached colour per pixel column, recomputed on
 * drawing once the control is dirty. Hints from other controls decide whether the colours, the
 * selection or both have changed.
 */
#include "VornUI/GradientSummary.h"

#include "../Painting.h"

#include "VornUI/GradientHintAdd.h"
#include "VornUI/GradientHintMove.h"
#include "VornUI/GradientHintRange.h"
#include "VornUI/GradientHintSelect.h"
#include "VornUtil/Gradient.h"


#include <algorithm>

namespace
{
// Columns start in this colour and keep it while no gradient is set.
const Color Unbound(0.0, 1.0, 0.0);
} // namespace

GradientSummary::GradientSummary() = default;

GradientSummary::~GradientSummary() = default;

void GradientSummary::SetSpace(int left, int right)
{
    leftMargin = left;
    rightMargin = right;
}

// Samples the gradient once per pixel between the margins, with both ends included: of 101
// columns, column 50 reads 0.5 and column 100 reads 1.0. Margins wider than the control leave no
// columns.
void GradientSummary::RebuildColumns(int w)
{
    const int n = std::max(w - leftMargin - rightMargin, 0);
    columns.assign(n, Unbound);
    if (gradient != nullptr)
        for (int i = 0; i < n; ++i)
            // A single column shows the start of the gradient.
            gradient->GetColour(n > 1 ? static_cast<double>(i) / (n - 1) : 0.0, columns[i]);
    ClearDirty();
}

void GradientSummary::OnDraw(wxDC* dc)
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    if (w <= 0 || h <= 0)
        return;
    if (IsDirty())
        RebuildColumns(w);
    const int usable = w - leftMargin - rightMargin;
    painting::Compose(*dc, w, h, GetBgColour(), [&](wxDC& memory) {
        const wxPen fore(GetFgColour(), 1);
        memory.SetPen(fore);
        memory.DrawLine(leftMargin, 0, w - rightMargin, 0);
        memory.DrawLine(leftMargin, 0, leftMargin, 2);
        memory.DrawLine(w - rightMargin, 0, w - rightMargin, 2);
        if (gradient != nullptr)
        {
            memory.SetBrush(wxBrush(GetFgColour()));
            int selectedX = 0;
            bool selectedShown = false;
            // The selected point is only noted in this loop and drawn afterwards, larger and in
            // red, so that neighbouring dots cannot cover it.
            for (const Gradient::CONTROL_POINT* key : gradient->GetSortedPoints())
            {
                const int x = static_cast<int>(leftMargin + key->position * usable);
                if (key->id == selection)
                {
                    selectedX = x;
                    selectedShown = true;
                    continue;
                }
                memory.DrawEllipse(x - 2, 4, 4, 4);
            }
            if (selectedShown)
            {
                memory.SetPen(*wxRED_PEN);
                memory.SetBrush(*wxRED_BRUSH);
                memory.DrawEllipse(selectedX - 3, 3, 6, 6);
            }
        }
        for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        {
            memory.SetPen(wxPen(painting::Visible(columns[i]), 1));
            memory.DrawLine(leftMargin + i, 12, leftMargin + i, 16);
        }
    });
}

void GradientSummary::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    // Its own reports are ignored, as this control already holds that state.
    if (source == this)
        return;
    if (auto* add = dynamic_cast<GradientHintAdd*>(hint))
    {
        // An added point becomes the selected one, and it also changes the colours, so the columns
        // must be rebuilt.
        SetSelect(add->id);
        SetDirty();
    }
    else if (dynamic_cast<GradientHintRange*>(hint) != nullptr || dynamic_cast<GradientHintMove*>(hint) != nullptr)
        SetDirty();
    else if (auto* select = dynamic_cast<GradientHintSelect*>(hint))
        SetSelect(select->id);
    else
    {
        // Other hints belong to the base class, and this method asks for no repaint of its own.
        GradientControlComp::OnUpdate(id, source, hint);
        return;
    }
    Refresh(false);
}
