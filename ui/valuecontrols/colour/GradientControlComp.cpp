/*
 * Gives the gradient parts their common behaviour: a display range, key release forwarding and the
 * response to hints. Report sends a part's change to its group, and OnUpdate in the other parts
 * turns it into a new selection or range, a rebuild or just a repaint.
 */
#include "VornUI/GradientControlComp.h"

#include "VornUI/GradientHintAdd.h"
#include "VornUI/GradientHintColSmooth.h"
#include "VornUI/GradientHintDelete.h"
#include "VornUI/GradientHintRange.h"
#include "VornUI/GradientHintSelect.h"
#include "VornUI/GradientHintValue.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornWindowKeyEvent.h"

GradientControlComp::GradientControlComp()
{
    // Typed characters mean nothing to a gradient part.
    wxEvtHandler::Bind(wxEVT_CHAR, [](wxKeyEvent&) {});
    SetFocusOnPress(true);
}

GradientControlComp::~GradientControlComp() = default;

void GradientControlComp::SetDisplayRange(double min, double max)
{
    displayMin = min;
    displayMax = max;
}

void GradientControlComp::OnVornKeyUp(wxKeyEvent& event)
{
    // Allocated with new because QueueEvent takes ownership and deletes the event after handling
    // it later; it must not be freed here.
    auto* key = new VornWindowKeyEvent(VORN_EVT_KEY_RELEASE, event);
    key->SetEventObject(this);
    GetEventHandler()->QueueEvent(key);
}

void GradientControlComp::Report(VornControlHint* hint)
{
    if (GetGroup() != nullptr)
        GetGroup()->Update(GetId(), this, hint);
}

void GradientControlComp::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    // Asks for a repaint alone: with the flag cleared, a part that caches, as ColourSlug does,
    // draws what it has already built.
    if (dynamic_cast<GradientHintColSmooth*>(hint) != nullptr)
    {
        ClearDirty();
        Refresh(false);
        return;
    }
    if (hint == nullptr)
        SetDirty();
    else if (auto* add = dynamic_cast<GradientHintAdd*>(hint))
    {
        SetSelect(add->id);
        SetDirty();
    }
    else if (auto* range = dynamic_cast<GradientHintRange*>(hint))
    {
        SetDisplayRange(range->minimum, range->maximum);
        SetDirty();
    }
    else if (auto* select = dynamic_cast<GradientHintSelect*>(hint))
        SetSelect(select->id);
    else if (dynamic_cast<GradientHintDelete*>(hint) != nullptr)
    {
        // The selection falls back to 0 whichever key was deleted, so no part keeps the id of a
        // key that is gone.
        SetSelect(0);
        SetDirty();
    }
    else if (dynamic_cast<GradientHintValue*>(hint) != nullptr)
        SetDirty();
    else
        return;
    Refresh(false);
}
