#pragma once

// Pop-up menus of the running program answered with real keys, and a right
// click on a button that opens one.
#include <cstddef>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "shell/EmbeddedArvelle.h"

// Answers the program's pop-up menus with keys while they are open, the
// n-th menu with the n-th list of keys and any menu past them with Escape,
// so a menu opened by mistake is counted instead of holding the test.
class PopupMenuAnswers : public wxTimer, public wxEventFilter
{
public:
    explicit PopupMenuAnswers(std::vector<std::vector<int>> keys) : answers(std::move(keys))
    {
        wxEvtHandler::AddFilter(this);
        Start(100);
    }
    ~PopupMenuAnswers() override
    {
        Stop();
        wxEvtHandler::RemoveFilter(this);
    }
    PopupMenuAnswers(const PopupMenuAnswers&) = delete;
    PopupMenuAnswers& operator=(const PopupMenuAnswers&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU_OPEN)
        {
            ++opened;
            open = true;
            ticks = 0;
            sent = 0;
        }
        else if (event.GetEventType() == wxEVT_MENU_CLOSE)
            open = false;
        return Event_Skip;
    }

    // One key a tick, once the menu has stood for a moment.
    void Notify() override
    {
        if (!open || ++ticks < 3)
            return;
        static const std::vector<int> dismiss{WXK_ESCAPE};
        const std::vector<int>& keys = opened <= answers.size() ? answers[opened - 1] : dismiss;
        if (sent < keys.size())
            wxUIActionSimulator().Char(keys[sent++]);
    }

    std::size_t Opened() const { return opened; }
    bool IsOpen() const { return open; }

private:
    std::vector<std::vector<int>> answers;
    std::size_t opened = 0;
    bool open = false;
    int ticks = 0;
    std::size_t sent = 0;
};

// A right click on the button through the real pointer, answered by menus;
// returns once the menu has closed. Without a window manager nothing keeps
// a floating frame above the main frame once the menu has gone, so the
// frame is put back on top.
inline void RightClickThroughMenu(PopupMenuAnswers& menus, wxWindow* button, wxWindow* frame)
{
    const std::size_t before = menus.Opened();
    realpointer::PointerTo(realpointer::ScreenCentre(button));
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(
        EmbeddedArvelle::PumpUntil([&menus, before] { return menus.Opened() > before && !menus.IsOpen(); },
                                   EffectWaitMs));
    frame->Raise();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [button] { return wxFindWindowAtPoint(realpointer::ScreenCentre(button)) == button; }, EffectWaitMs));
}
