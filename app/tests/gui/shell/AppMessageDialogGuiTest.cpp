// The program's message dialog inside the running program under Xvfb: its
// size and button row at the sizes its contents ask for, the default frame
// moved by real Tab presses, Enter and Escape answering only with buttons
// the dialog has, the title-band drag and the placement at the pointer.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornUI/AssetManager.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornTextPushButton.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornMessageDialog.h"

namespace
{
using realpointer::PointerTo;

wxSize Extent(const char* fontName, const wxString& text)
{
    wxFont font;
    GlobalAssetManager.GetFont(fontName, font);
    return UITextExtent(font, text);
}

// The window's pixels as the X server holds them (a screen DC may answer
// from an older copy of the screen).
wxImage WindowImage(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap shot(size.x, size.y, 24);
    wxMemoryDC memory(shot);
    wxClientDC source(window);
    memory.Blit(0, 0, size.x, size.y, &source, 0, 0);
    memory.SelectObject(wxNullBitmap);
    return shot.ConvertToImage();
}

int Distance(const wxImage& image, int x, int y, const wxColour& c)
{
    return imagepixels::ColourDistance(imagepixels::PixelOf(image, x, y), c);
}

std::function<void()> Key(int code, int modifiers = wxMOD_NONE)
{
    return [code, modifiers] {
        wxUIActionSimulator().Char(code, modifiers);
        EmbeddedArvelle::Pump(60);
    };
}

class MessageDialog : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        // Earlier suites may leave the program in a mode that holds it busy.
        busyBefore = app->GetBusyCount();
    }
    void TearDown() override
    {
        wxUIActionSimulator().MouseUp();
        if (dialog != nullptr)
            dialog->Destroy();
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), busyBefore);
    }

    VornMessageDialog* Make(const wxString& message, long style, const wxString& caption = "Note")
    {
        dialog = new VornMessageDialog(app->GetMainWindow()->GetFrame(), message, caption, style);
        return dialog;
    }
    // Runs the dialog with the steps; answers its result.
    int Run(std::vector<std::function<void()>> steps)
    {
        steps.insert(steps.begin(), [this] {
            dialog->Raise();
            dialog->SetFocus();
        });
        ModalScript script(dialog, std::move(steps));
        return dialog->ShowModal();
    }
    // The dialog as shown, painted afresh with the pointer away from it;
    // Ok then closes it.
    wxImage ShownPicture()
    {
        wxImage shot;
        Run({[] { PointerTo(wxPoint(1, 1000)); },
             [&] {
                 dialog->Refresh();
                 dialog->Update();
                 EmbeddedArvelle::Pump(150);
                 shot = WindowImage(dialog);
             },
             [this] { dialog->OnOk(); }});
        return shot;
    }
    std::function<void()> Click(std::function<wxWindow*()> target)
    {
        return [target] {
            realpointer::ClickAt(realpointer::ScreenCentre(target()));
        };
    }
    // Which answer button carries the default frame: 0 Yes ... 3 Cancel, -1 none.
    int Framed() const
    {
        for (int index = VornMessageDialog::YesIndex; index <= VornMessageDialog::CancelIndex; ++index)
            if (dialog->ButtonAt(index) != nullptr && dialog->IsHighlighted(dialog->ButtonAt(index)))
                return index;
        return -1;
    }

    VornMessageDialog* dialog = nullptr;
    int busyBefore = 0;
};
} // namespace

TEST_F(MessageDialog, SizesToTheCaptionLinesAndButtons)
{
    const wxSize line = Extent("mui_dialog_mess_font", "A short note.");
    const int okWidth = Extent("mui_dialog_entry_font", "Ok").x + 50;
    const int captionWidth = Extent("mui_dialog_cap_font", "Note").x;
    Make("A short note.", VMD_OK | VMD_MESSAGE_TEXT);
    Run({[this] { dialog->OnOk(); }});
    EXPECT_EQ(dialog->GetSize(), wxSize(std::max({captionWidth, line.x, okWidth}) + 190, 160));
    // One line: the text control is one line high, centred under the band.
    wxStaticText* text = dialog->GetMessageControl();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetSize(), wxSize(dialog->GetSize().x - 80, line.y));
    EXPECT_EQ(text->GetPosition(), wxPoint(40, static_cast<int>((160 - 59) / 2.0 + 0.5) -
                                                    static_cast<int>(line.y / 2.0 + 0.5) + 44));
    dialog->Destroy();

    // Eight lines, a final line feed adding none.
    wxString eight;
    for (int i = 0; i < 8; ++i)
        eight += "Line of the message\n";
    const wxSize eightLine = Extent("mui_dialog_mess_font", "Line of the message");
    Make(eight, VMD_OK | VMD_MESSAGE_TEXT);
    Run({[this] { dialog->OnOk(); }});
    EXPECT_EQ(dialog->GetSize().y, std::max(160, 8 * eightLine.y + 119));
    EXPECT_EQ(dialog->GetMessageControl()->GetSize().y, 8 * eightLine.y);
    dialog->Destroy();

    // Fixed size: the text fills its column from (textX, textY).
    Make("Fixed", VMD_OK | VMD_MESSAGE_TEXT);
    dialog->SetFixedSize(400, 300);
    Run({[this] { dialog->OnOk(); }});
    EXPECT_EQ(dialog->GetSize(), wxSize(400, 300));
    EXPECT_EQ(dialog->GetMessageControl()->GetRect(), wxRect(40, 64, 320, 201));
}

TEST_F(MessageDialog, ButtonRowReadsYesNoOkCancelRightAligned)
{
    Make("Which?", VMD_OK | VMD_CANCEL | VMD_YES_NO | VMD_LINK | VMD_MESSAGE_TEXT);
    dialog->SetLinkButtonText("Web");
    dialog->SetOkButtonText("Keep");
    Run({[this] { dialog->OnCancel(); }});
    const std::vector<VornTextPushButton*> row = {dialog->GetLinkButton(), dialog->GetYesButton(),
                                                  dialog->GetNoButton(), dialog->GetOkButton(),
                                                  dialog->GetCancelButton()};
    int x = dialog->GetClientSize().x - 7;
    for (auto it = row.rbegin(); it != row.rend(); ++it)
    {
        ASSERT_NE(*it, nullptr);
        x -= (*it)->GetSize().x;
        EXPECT_EQ((*it)->GetPosition(), wxPoint(x, 30)) << (*it)->GetText();
        EXPECT_EQ((*it)->GetSize().y, 24);
    }
    EXPECT_EQ(dialog->GetOkButton()->GetText(), "Keep");
    EXPECT_EQ(dialog->GetYesButton()->GetText(), "Yes");
    // A caption of width w makes a button w + 50 wide; a tiny one 54.
    EXPECT_EQ(dialog->GetOkButton()->GetSize().x, Extent("mui_dialog_entry_font", "Keep").x + 50);
    dialog->Destroy();

    Make("Tiny", VMD_OK | VMD_MESSAGE_TEXT);
    dialog->SetOkButtonText("");
    Run({[this] { dialog->OnOk(); }});
    EXPECT_EQ(dialog->GetOkButton()->GetSize().x, 54);
}

TEST_F(MessageDialog, TabMovesTheFrameAndEnterPressesIt)
{
    Make("Four answers", VMD_OK | VMD_CANCEL | VMD_YES_NO | VMD_MESSAGE_TEXT);
    dialog->defaultIndex = 0;
    std::vector<int> framed;
    auto note = [&] { framed.push_back(Framed()); };
    const int result = Run({note, Key(WXK_TAB), note, Key(WXK_TAB), note, Key(WXK_TAB), note, Key(WXK_TAB), note,
                            Key(WXK_TAB, wxMOD_SHIFT), note, Key(WXK_RETURN)});
    EXPECT_EQ(framed, (std::vector<int>{0, 1, 2, 3, 0, 3}));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(dialog->defaultIndex, 3);
}

// Escape presses the button the cancel index names; Enter the default one;
// a one-button Ok dialog takes index 0 for its Ok.
TEST_F(MessageDialog, EnterAndEscapeAnswerWithTheNamedButton)
{
    struct Case
    {
        long style;
        int defaultIndex;
        int cancelIndex;
        int key;
        int expected;
    };
    const Case cases[] = {
        {VMD_YES_NO | VMD_OK | VMD_CANCEL, 0, 1, WXK_ESCAPE, wxID_NO},
        {VMD_YES_NO | VMD_OK | VMD_CANCEL, 2, 3, WXK_RETURN, wxID_OK},
        {VMD_YES_NO, 0, 1, WXK_RETURN, wxID_YES},
        {VMD_OK, 0, 0, WXK_RETURN, wxID_OK},
        {VMD_OK, 0, 0, WXK_ESCAPE, wxID_OK},
        {VMD_LINK, 0, 0, WXK_RETURN, wxID_OK},
    };
    for (const Case& c : cases)
    {
        Make("Keys", c.style | VMD_MESSAGE_TEXT);
        dialog->defaultIndex = c.defaultIndex;
        dialog->cancelIndex = c.cancelIndex;
        EXPECT_EQ(Run({Key(c.key)}), c.expected) << std::hex << c.style << " key " << c.key;
        dialog->Destroy();
        dialog = nullptr;
    }
}

// An index that names no button of the dialog leaves it open: the answer is
// always one of the buttons it shows.
TEST_F(MessageDialog, EnterOrEscapeNamingAMissingButtonDoNothing)
{
    struct Case
    {
        long style;
        int defaultIndex;
        int cancelIndex;
    };
    const Case cases[] = {
        {VMD_OK, 1, 3},          // no No, no Cancel
        {VMD_YES_NO, 2, 3},      // no Ok, no Cancel
        {VMD_OK | VMD_CANCEL, 1, 2},
    };
    for (const Case& c : cases)
    {
        Make("Keys", c.style | VMD_MESSAGE_TEXT);
        dialog->defaultIndex = c.defaultIndex;
        dialog->cancelIndex = c.cancelIndex;
        bool stillOpen = false;
        const int result = Run({Key(WXK_RETURN), Key(WXK_ESCAPE), [&] { stillOpen = dialog->IsModal(); },
                                Click([this] {
                                    return dialog->GetOkButton() != nullptr
                                               ? static_cast<wxWindow*>(dialog->GetOkButton())
                                               : static_cast<wxWindow*>(dialog->GetYesButton());
                                })});
        EXPECT_TRUE(stillOpen) << std::hex << c.style;
        EXPECT_EQ(result, dialog->GetOkButton() != nullptr ? wxID_OK : wxID_YES);
        dialog->Destroy();
        dialog = nullptr;
    }
}

TEST_F(MessageDialog, ButtonsAndTheCheckBoxAnswerByPointer)
{
    Make("Pick", VMD_YES_NO | VMD_DONT_SHOW_CHECK | VMD_MESSAGE_TEXT);
    dialog->SetDontShowAgain(false);
    const int result = Run({Click([this] { return dialog->GetDontShowCheck(); }),
                            Click([this] { return dialog->GetNoButton(); })});
    EXPECT_EQ(result, wxID_NO);
    ASSERT_NE(dialog->GetDontShowCheck(), nullptr);
    EXPECT_EQ(dialog->GetDontShowCheck()->GetPosition(), wxPoint(30, dialog->GetSize().y - 30));
    EXPECT_TRUE(dialog->GetDontShowAgain());
    dialog->Destroy();

    Make("Pick", VMD_OK | VMD_DONT_SHOW_CHECK | VMD_MESSAGE_TEXT);
    dialog->SetDontShowAgain(true);
    EXPECT_EQ(Run({Click([this] { return dialog->GetOkButton(); })}), wxID_OK);
    EXPECT_TRUE(dialog->GetDontShowAgain());
    dialog->Destroy();

    Make("Pick", VMD_OK | VMD_MESSAGE_TEXT);
    EXPECT_EQ(Run({Click([this] { return dialog->GetOkButton(); })}), wxID_OK);
    EXPECT_FALSE(dialog->GetDontShowAgain()) << "no check box";
}

TEST_F(MessageDialog, TitleBandDragMovesItAndALostCaptureEndsTheDrag)
{
    Make("Drag me", VMD_OK | VMD_MESSAGE_TEXT);
    std::vector<bool> dragged;
    wxPoint before, after;
    int busyDuring = -1;
    auto pressAt = [this](int y) {
        return [this, y] {
            PointerTo(dialog->ClientToScreen(wxPoint(60, y)));
            wxUIActionSimulator().MouseDown();
            EmbeddedArvelle::Pump(80);
        };
    };
    auto release = [] {
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::Pump(80);
    };
    auto note = [&] { dragged.push_back(dialog->IsDragging()); };
    Run({pressAt(30), note, release, pressAt(4), note, release,
         pressAt(5), note,
         [&] {
             before = dialog->GetPosition();
             busyDuring = app->GetBusyCount() - busyBefore;
             const wxPoint grabbed = wxGetMousePosition();
             for (int k = 1; k <= 4; ++k)
                 PointerTo(grabbed + wxPoint(10 * k, 5 * k));
             after = dialog->GetPosition();
         },
         release, note,
         pressAt(20), note,
         [&] {
             wxMouseCaptureLostEvent lost(dialog->GetId());
             lost.SetEventObject(dialog);
             dialog->GetEventHandler()->ProcessEvent(lost);
         },
         note, [&] { busyDuring += 10 * (app->GetBusyCount() - busyBefore); }, release,
         Click([this] { return dialog->GetOkButton(); })});
    EXPECT_EQ(dragged, (std::vector<bool>{false, false, true, false, true, false}));
    EXPECT_EQ(after, before + wxPoint(40, 20));
    // Busy 1 inside the modal run: the drag's own bracket only (the bare
    // dialog has none), 0 again after the lost capture.
    EXPECT_EQ(busyDuring, 1);
    EXPECT_FALSE(dialog->HasCapture());
}

TEST_F(MessageDialog, PlacementAtThePointerStaysOnTheDisplay)
{
    const wxSize display = wxGetDisplaySize();
    for (const wxPoint mouse : {wxPoint(display.x - 2, display.y - 2), wxPoint(2, 2), wxPoint(600, 500)})
    {
        PointerTo(mouse);
        Make("Where?", VMD_OK | VMD_MESSAGE_TEXT);
        dialog->placement = 1;
        wxRect placed;
        Run({[&] { placed = dialog->GetRect(); }, [this] { dialog->OnOk(); }});
        EXPECT_TRUE(wxRect(wxPoint(0, 0), display).Contains(placed)) << mouse.x << "," << mouse.y;
        if (mouse == wxPoint(600, 500))
        {
            EXPECT_EQ(placed.GetPosition(), wxPoint(600 - static_cast<int>(placed.width * 0.5), 500 - 12));
        }
        dialog->Destroy();
        dialog = nullptr;
    }
}

// Each kind paints its own fill and lines, its icon in the button band and
// the check box's label beside the box.
TEST_F(MessageDialog, EachKindPaintsItsColoursIconAndCheckBoxLabel)
{
    struct Case
    {
        long kind;
        const char* fill;
        const char* line;
        bool icon;
    };
    const Case cases[] = {{VMD_ICON_IMPORTANT, "vorn_dialog_alert_col", "vorn_dialog_alert_line", true},
                          {VMD_ICON_QUESTION, "vorn_dialog_warning_col", "vorn_dialog_warning_line", true},
                          {VMD_PLAIN, "mui_editor_bg", "mui_editor_fg", false}};
    for (const Case& c : cases)
    {
        wxColour fill, line;
        GlobalAssetManager.GetColour(c.fill, fill);
        GlobalAssetManager.GetColour(c.line, line);
        Make("Something happened.", c.kind | VMD_OK | VMD_CANCEL | VMD_YES_NO | VMD_DONT_SHOW_CHECK | VMD_MESSAGE_TEXT,
             "Caption");
        dialog->defaultIndex = 0;
        const wxImage shot = ShownPicture();
        ASSERT_TRUE(shot.IsOk());
        const int w = shot.GetWidth();
        const int h = shot.GetHeight();
        EXPECT_LE(Distance(shot, w / 2, 70, fill), 6) << c.fill;
        for (const wxPoint p : {wxPoint(w / 2, 5), wxPoint(w / 2, 29), wxPoint(w / 2, 54), wxPoint(5, h / 2),
                                wxPoint(w - 6, h / 2), wxPoint(w / 2, h - 6)})
            EXPECT_LE(Distance(shot, p.x, p.y, line), 6) << c.line << " at " << p.x << "," << p.y;
        int inked = 0;
        for (int y = 31; y < 54; ++y)
            for (int x = 7; x < 29; ++x)
                inked += Distance(shot, x, y, fill) > 60;
        EXPECT_EQ(inked > 40, c.icon) << c.fill;
        // The round icon's corners are see-through: the fill shows there.
        for (const wxPoint p : {wxPoint(7, 31), wxPoint(28, 31), wxPoint(7, 52), wxPoint(28, 52)})
            EXPECT_LE(Distance(shot, p.x, p.y, fill), 6) << c.fill << " at " << p.x << "," << p.y;
        // The label right of the check box is written in the text colour.
        const wxPoint box = dialog->GetDontShowCheck()->GetPosition();
        int lit = 0;
        for (int y = box.y; y < box.y + 14; ++y)
            for (int x = box.x + 26; x < box.x + 120; ++x)
                lit += Distance(shot, x, y, fill) > 150;
        EXPECT_GT(lit, 20) << c.fill;
        dialog->Destroy();
        dialog = nullptr;
    }
}

// Each answer button's left edge draws a divider's corner, and only where
// another button stands left of it: an error dialog's lone Ok has none.
TEST_F(MessageDialog, DividersStandOnlyBetweenButtons)
{
    const struct
    {
        long style;
        std::vector<std::function<VornTextPushButton*(const VornMessageDialog&)>> divided;
        std::function<VornTextPushButton*(const VornMessageDialog&)> first;
    } cases[] = {
        {VMD_ICON_IMPORTANT | VMD_OK | VMD_MESSAGE_TEXT, {}, &VornMessageDialog::GetOkButton},
        {VMD_ICON_QUESTION | VMD_YES_NO | VMD_OK | VMD_CANCEL | VMD_MESSAGE_TEXT,
         {&VornMessageDialog::GetNoButton, &VornMessageDialog::GetOkButton, &VornMessageDialog::GetCancelButton},
         &VornMessageDialog::GetYesButton},
    };
    for (const auto& c : cases)
    {
        wxColour fill;
        GlobalAssetManager.GetColour(c.style & VMD_ICON_IMPORTANT ? "vorn_dialog_alert_col" : "vorn_dialog_warning_col",
                                     fill);
        Make("An error occurred loading the file", c.style, "File Load Error");
        dialog->defaultIndex = 0;
        const wxImage shot = ShownPicture();
        ASSERT_TRUE(shot.IsOk());
        // Pixels of the line colour along the button's left edge, below the
        // band's top line.
        const auto edgeInk = [&](const VornTextPushButton* button) {
            const wxPoint at = button->GetPosition();
            int inked = 0;
            for (int y = at.y + 6; y < at.y + 24; ++y)
                for (int x = at.x; x < at.x + 6; ++x)
                    inked += Distance(shot, x, y, fill) > 60;
            return inked;
        };
        EXPECT_EQ(edgeInk(c.first(*dialog)), 0) << "a corner left of the row's first button";
        for (const auto& button : c.divided)
            EXPECT_GT(edgeInk(button(*dialog)), 8) << "no divider between two buttons";
        dialog->Destroy();
        dialog = nullptr;
    }
}

// A long text wraps to the room there is: the dialog stays on the screen
// and within the window it belongs to, its buttons in sight, and every
// line of its text inside the text control, whatever the text (a long
// sentence, a path without a space, many lines) and wherever it is placed.
TEST_F(MessageDialog, ALongTextWrapsSoTheDialogAndItsButtonsFit)
{
    wxString sentence;
    for (int i = 0; i < 12; ++i)
        sentence += "The job asks for an image larger than the program can hold, so it stays in the queue. ";
    wxString path = "/";
    for (int i = 0; i < 40; ++i)
        path += "a-long-folder-name/";
    wxString lines;
    for (int i = 0; i < 6; ++i)
        lines += "Job " + wxString::Format("%d", i + 1) + ": " + sentence.Left(300) + "\n";
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxWindow* frame = app->GetMainWindow()->GetFrame();
    for (const wxString& text : {sentence, "Could not write \"" + path + "picture.png\".", lines})
        for (const int placement : {0, 1})
        {
            SCOPED_TRACE(text.Left(40) + (placement == 0 ? " centred" : " at the pointer"));
            PointerTo(wxPoint(screen.GetRight() - 5, screen.GetBottom() - 5));
            Make(text, VMD_OK | VMD_CANCEL | VMD_MESSAGE_TEXT | VMD_ICON_IMPORTANT);
            dialog->placement = placement;
            wxRect shown;
            Run({[&] { shown = dialog->GetScreenRect(); }, [this] { dialog->OnOk(); }});
            EXPECT_TRUE(screen.Contains(shown)) << shown.x << "," << shown.y << " " << shown.width << "x"
                                                << shown.height;
            if (frame->IsShown() && frame->GetSize().x >= 480)
                EXPECT_LE(shown.width, frame->GetSize().x);
            const wxRect client(dialog->GetClientSize());
            for (const wxWindow* button : {static_cast<wxWindow*>(dialog->GetOkButton()),
                                           static_cast<wxWindow*>(dialog->GetCancelButton())})
                EXPECT_TRUE(client.Contains(button->GetRect()));
            wxStaticText* control = dialog->GetMessageControl();
            EXPECT_TRUE(client.Contains(control->GetRect()));
            const wxString label = control->GetLabel();
            EXPECT_NE(label.Find('\n'), wxNOT_FOUND);
            wxString rest = label;
            while (!rest.empty())
            {
                wxString after;
                const wxString line = rest.BeforeFirst('\n', &after);
                EXPECT_LE(Extent("mui_dialog_mess_font", line).x, control->GetSize().x) << line;
                rest = after;
            }
            EXPECT_EQ(dialog->GetMessageText(), text) << "the message itself is kept whole";
            dialog->Destroy();
            dialog = nullptr;
        }
}
