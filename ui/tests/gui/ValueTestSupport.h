#pragma once

#include "ControlTestSupport.h"

#include "VornUI/RealValChanged.h"
#include "VornUI/RealValChanging.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUtil/BitmapA.h"

#include <wx/event.h>

#include <ostream>
#include <string>
#include <vector>

// Helpers of the value-control tests: a value group that records every
// report with the value a hint carried, drags made of real mouse events,
// and the loss of the mouse capture as the system delivers it.
namespace valuetest
{
using controltest::PaintedPixel;
using controltest::SendMouse;
using Words = std::vector<std::string>;

struct ValueReport
{
    std::string what; // selected, unselected, drag, changing, changed, update
    unsigned id = 0;
    const void* control = nullptr;
    double value = 0.0;
};

template <class Base = VornControlGroupValue>
class RecordingValueGroup : public Base
{
public:
    using Base::ControlSelected;
    using Base::ControlUnSelected;

    void ControlSelected(unsigned id, VornControl* control) override { Add("selected", id, control); }
    void ControlUnSelected(unsigned id, VornControl* control) override { Add("unselected", id, control); }
    void ControlDrag(unsigned id, VornControl* control) override { Add("drag", id, control); }
    void Update(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        if (auto* changing = dynamic_cast<RealValChanging*>(hint))
            Add("changing", id, source, changing->value);
        else if (auto* changed = dynamic_cast<RealValChanged*>(hint))
            Add(changed->setByProgram ? "changed-by-program" : "changed", id, source, changed->value);
        else
            Add("update", id, source);
        Base::Update(id, source, hint);
    }

    Words Names() const
    {
        Words names;
        for (const ValueReport& report : reports)
            names.push_back(report.what);
        return names;
    }
    // The values of the hints of one kind, in order.
    std::vector<double> Values(const std::string& what) const
    {
        std::vector<double> values;
        for (const ValueReport& report : reports)
            if (report.what == what)
                values.push_back(report.value);
        return values;
    }
    void ClearReports() { reports.clear(); }

    std::vector<ValueReport> reports;

private:
    void Add(const std::string& what, unsigned id, const void* control, double value = 0.0)
    {
        reports.push_back({what, id, control, value});
    }
};

inline void PressAt(wxWindow* w, int x, int y, bool shift = false)
{
    SendMouse(w, wxEVT_LEFT_DOWN, x, y, false, shift);
}

inline void MoveTo(wxWindow* w, int x, int y, bool shift = false)
{
    SendMouse(w, wxEVT_MOTION, x, y, false, shift);
}

inline void ReleaseAt(wxWindow* w, int x, int y, bool shift = false)
{
    SendMouse(w, wxEVT_LEFT_UP, x, y, false, shift);
}

// Press at the first point, move through the others, release at the last.
inline void Drag(wxWindow* w, const std::vector<wxPoint>& path, bool shift = false)
{
    PressAt(w, path.front().x, path.front().y, shift);
    for (std::size_t i = 1; i < path.size(); ++i)
        MoveTo(w, path[i].x, path[i].y, shift);
    ReleaseAt(w, path.back().x, path.back().y, shift);
}

// The system takes the capture away: the GUI library has already dropped
// it when the event arrives.
inline void LoseCapture(wxWindow* w)
{
    if (w->HasCapture())
        w->ReleaseMouse();
    wxMouseCaptureLostEvent lost(w->GetId());
    lost.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(lost);
}

inline void Wheel(wxWindow* w, int notches)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.SetEventObject(w);
    event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    event.m_wheelDelta = 120;
    event.m_wheelRotation = 120 * notches;
    w->GetEventHandler()->ProcessEvent(event);
}

inline void Key(wxWindow* w, int keyCode, bool shift = false)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.SetEventObject(w);
    event.m_keyCode = keyCode;
    event.SetShiftDown(shift);
    w->GetEventHandler()->ProcessEvent(event);
}

} // namespace valuetest

namespace valuetest
{
// A 3-channel alpha image filled by the function of (x, y), which answers
// the colour and the alpha byte.
template <class Fill>
BitmapA MakeBitmapA(int w, int h, Fill fill)
{
    BitmapA image;
    image.Create(w, h, 3, 0);
    unsigned char* bytes = image.GetData();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, bytes += 4)
        {
            const wxColour colour = fill(x, y);
            bytes[0] = colour.Red();
            bytes[1] = colour.Green();
            bytes[2] = colour.Blue();
            bytes[3] = colour.Alpha();
        }
    return image;
}
} // namespace valuetest

// Readable colours in failure messages.
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "rgb(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}
