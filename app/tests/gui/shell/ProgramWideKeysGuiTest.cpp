// Ctrl+Q pressed with the real keyboard reaches the main frame from every
// window of the program that can hold the keys: the render room once the
// job settings editor has closed at the start of the queue (the yield that
// closes it disables every window, and the frame kept no focused control),
// where the frame answers that it cannot quit while it renders; the job
// settings editor itself, the 3-D view and a floating editor clicked on its
// title band, where the quit command is caught before it quits. Which
// window is active is the window manager's to say: the suite runs in the
// CTest entry that starts one, as users have; elsewhere it is skipped.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "DuringEventLoop.h"
#include "RealPointer.h"
#include "RenderRoomTest.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "WindowManagerRuns.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornMUIUplinkSettingsEdit.h"
#include "renderroom/VornRenderEntry.h"
#include "shell/MainAppWindow.h"
#include "shell/MenuCommands.h"
#include "view/MainGLWindow.h"

namespace
{
// Counts the quit commands on their way to the main frame and keeps them
// from quitting the program, while it lives.
class QuitAsked : public wxEventFilter
{
public:
    QuitAsked() { wxEvtHandler::AddFilter(this); }
    ~QuitAsked() override { wxEvtHandler::RemoveFilter(this); }
    QuitAsked(const QuitAsked&) = delete;
    QuitAsked& operator=(const QuitAsked&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_MENU || event.GetId() != CMD_QUIT)
            return Event_Skip;
        ++count;
        return Event_Processed;
    }

    int count = 0;
};

// A point on an editor's own title band, clear of its buttons, once the
// window manager has placed the editor: a click there makes the editor the
// active window without focusing any control of it.
std::function<wxPoint()> TitleBand(const VornMUIBaseEditPanel* editor)
{
    return [editor] {
        // The manager may still move a window it has just mapped: the band
        // is found once the window has stood still for a moment.
        for (int look = 0; look < 40; ++look)
        {
            const wxPoint was = editor->GetScreenPosition();
            EmbeddedArvelle::Pump(50);
            if (editor->GetScreenPosition() == was)
                break;
        }
        return editor->GetScreenPosition() + wxPoint(editor->GetSize().x / 3, editor->GetTitleBarHeight() / 2);
    };
}

class ProgramWideKeys : public RenderRoomTest
{
protected:
    void SetUp() override
    {
        RenderRoomTest::SetUp();
        if (!HasFatalFailure() && !WindowManagerRuns())
            GTEST_SKIP() << "no window manager runs on this display";
    }

    // A click where the user leaves the keyboard, then Ctrl+Q; whether the
    // frame was asked to quit.
    bool AskedAfterClickIn(wxTopLevelWindow* top, const std::function<wxPoint()>& at)
    {
        ClickIn(top, at);
        return CtrlQAsked();
    }

    // The window manager makes the clicked window the active one. Under
    // load it has been seen to leave a click on a window it had just
    // mapped unanswered: the window is then asked for as a user's second
    // try would get it.
    static void ClickIn(wxTopLevelWindow* top, const std::function<wxPoint()>& at)
    {
        const auto active = [top] { return top->IsActive(); };
        realpointer::ClickAt(at());
        if (!EmbeddedArvelle::PumpUntil(active, 3000))
        {
            top->Raise();
            EmbeddedArvelle::PumpUntil(active, EffectWaitMs);
        }
        EXPECT_TRUE(top->IsActive()) << "the click did not make the window active";
        EmbeddedArvelle::Pump(50);
    }

    // Ctrl+Q where the keys are; whether the frame was asked to quit.
    bool CtrlQAsked()
    {
        const QuitAsked asked;
        wxUIActionSimulator().Char('q', wxMOD_CONTROL);
        return EmbeddedArvelle::PumpUntil([&asked] { return asked.count > 0; }, EffectWaitMs);
    }

    // The job settings editor opened with a double click on the job's row,
    // shown on the screen.
    VornMUIUplinkSettingsEdit* OpenJobEditor()
    {
        room->RebuildList();
        EmbeddedArvelle::Pump(30);
        realpointer::PointerTo(
            realpointer::ScreenCentre(room->GetTable()->GetRowColumn(0, UplinkJobTable::NameColumn)));
        wxUIActionSimulator().MouseDblClick();
        VornMUIUplinkSettingsEdit* editor = nullptr;
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] {
            editor = room->GetJobEditor();
            return editor != nullptr && editor->IsShownOnScreen();
        }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
        return editor;
    }

    bool InTheView()
    {
        if (!main->SetMode(AM_BUI))
            return false;
        main->GetFrame()->Raise();
        return AskedAfterClickIn(main->GetFrame(), [this] { return realpointer::ScreenCentre(main->GetGLWindow()); });
    }

    bool InTheTimeEditor()
    {
        main->PostCommand(CMD_EDIT_MODE);
        if (!EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, EffectWaitMs))
            return false;
        VornMUIBaseEditPanel* editor = main->GetMUIHQ()->OpenEditor(VornMUIHQ::TimeEditor, nullptr, -1, -1);
        if (editor == nullptr || !EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); },
                                                             EffectWaitMs))
            return false;
        EmbeddedArvelle::Pump(50);
        const bool asked = AskedAfterClickIn(editor, TitleBand(editor));
        main->GetMUIHQ()->CloseAllEditors();
        return asked;
    }

    bool InTheJobEditor()
    {
        AddJob(VornUplinkEntry::Still, "still.png");
        VornMUIUplinkSettingsEdit* editor = OpenJobEditor();
        return editor != nullptr && AskedAfterClickIn(editor, TitleBand(editor));
    }

    // The user's steps: the row's editor open and clicked, Start pressed,
    // then Ctrl+Q while the queue runs. The frame's answer is the refusal
    // on the message line; the room's menu, disabled meanwhile, takes the
    // key into a command that says nothing.
    bool InTheRoomAfterTheJobEditorClosedAtStart()
    {
        VornUplinkEntry* job = AddJob(VornUplinkEntry::Still, "slow.png", 1000, 460);
        job->GetParam(VornRenderEntry::AntialiasingParam)->Set(8, globalCore->BaseFunContext());
        job->Update(-1, globalCore->BaseFunContext());
        VornMUIUplinkSettingsEdit* editor = OpenJobEditor();
        if (editor == nullptr)
            return false;
        ClickIn(editor, TitleBand(editor));
        VornEdit* message = room->GetMessageEdit();
        const std::string refused = "Arvelle cannot quit while it renders: stop the render first.";
        bool said = false;
        wxStopWatch running;
        DuringEventLoop steps({
            {[this] { return room->IsQueueRunning(); }, [&running] { running.Start(); }},
            // Well into the render, as a user's hand would be.
            {[&running] { return running.Time() > 1500; },
             [&running, message] {
                 message->SetText("", false);
                 wxUIActionSimulator().Char('q', wxMOD_CONTROL);
                 running.Start();
             }},
            {[&] {
                 std::string text;
                 message->GetText(text);
                 said = text == refused;
                 return said || running.Time() > 3000;
             },
             [this] { room->StopQueue(); }},
        });
        realpointer::ClickAt(realpointer::ScreenCentre(room->GetStartButton()));
        EmbeddedArvelle::PumpUntil([&] { return steps.Done() && !room->IsQueueRunning(); }, 60000);
        return said;
    }
};
} // namespace

TEST_F(ProgramWideKeys, CtrlQReachesTheFrameFromEveryWindowThatHoldsTheKeys)
{
    struct Case
    {
        const char* where;
        std::function<bool()> asked;
    };
    // The room first, as it is entered from browse mode.
    const std::vector<Case> cases = {
        {"the render room after the job editor closed at the start of the queue",
         [this] { return InTheRoomAfterTheJobEditorClosedAtStart(); }},
        {"the render room's job settings editor", [this] { return InTheJobEditor(); }},
        {"the 3-D view", [this] { return InTheView(); }},
        {"the time editor, clicked on its title", [this] { return InTheTimeEditor(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        EXPECT_TRUE(c.asked()) << "Ctrl+Q did not reach the frame from " << c.where;
        room->CloseJobEditor();
        Jobs().clear();
        room->RebuildList();
    }
}
