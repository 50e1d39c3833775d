#pragma once

#include "VornTesting/SyntheticMouse.h"
#include "VornTesting/WxTestApp.h"
#include "VornUI/IntValChanged.h"
#include "VornUI/VORNIMAGETYPE.h"
#include "VornUI/VornControl.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMomentHint.h"
#include "VornUI/VornwxBitmapCache.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <memory>
#include <string>
#include <vector>

// Helpers shared by the control tests: a frame to host controls, synthetic
// mouse events, per-state skins of one colour each, and groups that record
// what their members report.
namespace controltest
{

// A frame for the test's controls, destroyed (with its children) after
// the test. Kept hidden unless a test needs a realised window.
class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(320, 240));
    }

    void TearDown() override
    {
        if (frame != nullptr)
        {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
    }

    // Shows the frame and waits until its window exists on the display.
    void ShowFrame()
    {
        frame->Show();
        for (int i = 0; i < 50; ++i)
            wxYieldIfNeeded();
    }

    wxFrame* frame = nullptr;
};

using syntheticmouse::Click;
using syntheticmouse::Enter;
using syntheticmouse::Leave;
using syntheticmouse::Press;
using syntheticmouse::Release;
using syntheticmouse::SendMouse;

// A distinct colour per image state, so a drawn pixel names the state.
inline wxColour StateColour(int state)
{
    return wxColour(static_cast<unsigned char>(20 * state + 10),
                    static_cast<unsigned char>(200 - 15 * state),
                    static_cast<unsigned char>(state * 7));
}

constexpr int SkinWidth = 24;
constexpr int SkinHeight = 12;

inline wxBitmap* SolidBitmap(const wxColour& colour, int w = SkinWidth, int h = SkinHeight)
{
    auto* bitmap = new wxBitmap(w, h, 24);
    wxMemoryDC dc(*bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// A skin holding one solid image for each listed state.
inline std::unique_ptr<VornwxBitmapCache> MakeSkin(const std::vector<int>& states)
{
    auto cache = std::make_unique<VornwxBitmapCache>();
    for (const int state : states)
        cache->AssignImageOwn(static_cast<VORNIMAGETYPE>(state), SolidBitmap(StateColour(state)));
    return cache;
}

inline std::unique_ptr<VornwxBitmapCache> MakeFullSkin()
{
    return MakeSkin({2, 3, 4, 5, 6, 7, 8, 9});
}

// The state whose colour the window paints at (x, y) through OnDraw; 0 when
// the pixel is the untouched background, -1 for an unknown colour.
// The colour the window paints at (x, y) through OnDraw into a white
// bitmap of the given size.
inline wxColour PaintedPixel(VornWindow* window, int x, int y, int w = SkinWidth, int h = SkinHeight)
{
    wxBitmap target(w, h, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    window->OnDraw(&dc);
    wxColour pixel;
    dc.GetPixel(x, y, &pixel);
    dc.SelectObject(wxNullBitmap);
    return pixel;
}

// What the window paints through OnDraw into a white w x h picture.
inline wxImage Painted(VornWindow* window, int w, int h)
{
    wxBitmap target(w, h, 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        window->OnDraw(&dc);
    }
    return target.ConvertToImage();
}

inline int DrawnState(VornWindow* window, int x = 3, int y = 3)
{
    const wxColour pixel = PaintedPixel(window, x, y);
    if (pixel == *wxWHITE)
        return 0;
    for (int state = 2; state <= 9; ++state)
        if (pixel == StateColour(state))
            return state;
    return -1;
}

// One report a group received.
struct Report
{
    std::string what; // "selected", "unselected", "update"
    unsigned id = 0;
    const void* control = nullptr;
    int value = -100; // IntValChanged value, VornMomentHint first as 1/0
};

// A group of the given kind that records the selection hooks and the
// updates it broadcasts.
template <class Base>
class Recording : public Base
{
public:
    using Base::ControlSelected;
    using Base::ControlUnSelected;

    void ControlSelected(unsigned id, VornControl* control) override
    {
        reports.push_back({"selected", id, control});
    }
    void ControlUnSelected(unsigned id, VornControl* control) override
    {
        reports.push_back({"unselected", id, control});
    }
    void Update(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        Report report{"update", id, source};
        if (auto* value = dynamic_cast<IntValChanged*>(hint))
            report.value = value->value;
        if (auto* moment = dynamic_cast<VornMomentHint*>(hint))
            report.value = moment->first ? 1 : 0;
        reports.push_back(report);
        Base::Update(id, source, hint);
    }

    // The reports as "what:value" words, value only where one was carried.
    std::vector<std::string> Words() const
    {
        std::vector<std::string> words;
        for (const Report& report : reports)
            words.push_back(report.value == -100 ? report.what
                                                 : report.what + ":" + std::to_string(report.value));
        return words;
    }

    std::vector<Report> reports;
};

} // namespace controltest
