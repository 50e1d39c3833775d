// The message dialog's subclasses and the thumbnail window inside the
// running program: the text entry and information dialogs at their sizes,
// the planet information dialog's log, commit and close, and the thumbnail
// drawing its picture unscaled.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "VornTesting/ModalScript.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornTextPushButton.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornInfomationDialog.h"
#include "shell/VornPlanetInfoDialog.h"
#include "shell/VornTextEntryDialog.h"
#include "shell/VornThumbNailWindow.h"

namespace
{
// Drives the dialogs built on the message dialog, and a thumbnail window, inside the running
// program. Each dialog test sets up a ModalScript first and then blocks in ShowModal() or
// ShowAbout(); the script's steps run within that modal loop, copy out what has to be seen there
// and close the dialog. The remaining checks follow once the call has returned, on those copies
// and on dialogs the test still holds, which live until Destroy(). The thumbnail needs no loop, as
// it is drawn straight into a bitmap. The fixture adds no state of its own.
class MessageSubclasses : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
    }
    // Destroy() on a top-level window only queues its deletion, so the event loop gets a turn here
    // before the next test.
    void TearDown() override { EmbeddedArvelle::Pump(50); }

};

// Turns the boxes' out-parameter GetText() into a return value, so that a field can stand directly
// inside an EXPECT_EQ.
template <class Box>
std::string Text(Box* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

// The modal message dialog that is not the given one.
VornMessageDialog* OtherModal(const wxDialog* not_this)
{
    // The cast skips windows that are no message dialogs, and IsModal() skips dialogs that exist
    // without running a modal loop. A null not_this excludes nothing; null comes back when no
    // dialog matches.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* d = dynamic_cast<VornMessageDialog*>(window); d != nullptr && d != not_this && d->IsModal())
            return d;
    return nullptr;
}
} // namespace

TEST_F(MessageSubclasses, TextEntryAsksForOneLine)
{
    auto* dialog = new VornTextEntryDialog(main->GetFrame(), "Name the planet", "Name");
    dialog->SetText("Gaia");
    int height = 0;
    wxPoint editAt;
    {
        // The script must exist before ShowModal(), which does not return until a step closes the
        // dialog. The last step has to do that, or the test would hang here.
        ModalScript script(dialog, {[&] {
                                        height = dialog->GetSize().y;
                                        editAt = dialog->GetEdit()->GetPosition();
                                    },
                                    [&] { dialog->OnOk(); }});
        EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    }
    EXPECT_EQ(height, 160);
    EXPECT_EQ(editAt, wxPoint(30, 100));
    // ShowModal() ends the loop but keeps the dialog, so its text and buttons can still be read
    // until Destroy().
    EXPECT_EQ(dialog->GetText(), "Gaia");
    ASSERT_NE(dialog->GetOkButton(), nullptr);
    ASSERT_NE(dialog->GetCancelButton(), nullptr);
    EXPECT_LT(dialog->GetOkButton()->GetPosition().x, dialog->GetCancelButton()->GetPosition().x);
    dialog->Destroy();
}

// Typed into the edit with the real keyboard; Enter in the edit presses
// the default button and Escape the cancel button.
TEST_F(MessageSubclasses, TextEntryTakesTypingAndEnter)
{
    auto* dialog = new VornTextEntryDialog(main->GetFrame(), "Name the planet", "Name");
    dialog->defaultIndex = 0;
    {
        ModalScript script(dialog, {[&] {
                                        // Simulated keys go to whichever window has the keyboard
                                        // focus, so the dialog is raised and its edit focused
                                        // before anything is typed.
                                        dialog->Raise();
                                        dialog->GetEdit()->SetFocus();
                                    },
                                    [] {
                                        wxUIActionSimulator().Text("Terra");
                                        // Lets the typed characters reach the edit before the next
                                        // step sends Enter.
                                        EmbeddedArvelle::Pump(100);
                                    },
                                    [] {
                                        wxUIActionSimulator().Char(WXK_RETURN);
                                        EmbeddedArvelle::Pump(100);
                                    }});
        EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    }
    EXPECT_EQ(dialog->GetText(), "Terra");

    // Escape with the focus in the edit answers with the cancel button.
    dialog->cancelIndex = VornMessageDialog::CancelIndex;
    {
        // The same dialog is shown a second time, so the focus is put back in the edit for this
        // run.
        ModalScript script(dialog, {[&] { dialog->GetEdit()->SetFocus(); },
                                    [] {
                                        wxUIActionSimulator().Char(WXK_ESCAPE);
                                        EmbeddedArvelle::Pump(100);
                                    }});
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    }
    dialog->Destroy();
}

TEST_F(MessageSubclasses, InformationShowsThePictureAboveItsMessage)
{
    const wxBitmap* picture = nullptr;
    // The bitmap is only borrowed from the asset manager: the test reads its height and does not
    // free it.
    ASSERT_TRUE(GlobalAssetManager.LoadImageCached("mui_infomation_image.png", picture));
    const int h = picture->GetHeight();
    VornInfomationDialog* dialog = main->CreateInformationDialog("Arvelle\nversion", "Information", wxDefaultPosition);
    wxRect text;
    {
        ModalScript script(dialog, {[&] { text = dialog->GetMessageControl()->GetRect(); }, [&] { dialog->OnOk(); }});
        EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    }
    // The height follows the picture: one 100 pixels high gives a dialog of 400 x 504.
    EXPECT_EQ(dialog->GetSize(), wxSize(400, h + 404));
    // The text starts 64 below the picture's height and ends 35 above the dialog's bottom, 305
    // high in all. With a picture of 100 it runs from y 164 to 469; the width leaves 40 on either
    // side.
    EXPECT_EQ(text, wxRect(40, h + 64, 320, 404 - 64 - 35));
    EXPECT_EQ(dialog->GetStyleFlags(), VMD_OK | VMD_MESSAGE_TEXT);
    dialog->Destroy();
}

TEST_F(MessageSubclasses, AboutIsTheInformationDialog)
{
    const int busy = app->GetBusyCount();
    std::string text;
    int busyInside = -1;
    {
        // ShowAbout() makes its own dialog and hands out no pointer, so the script is given a
        // function that finds it among the open windows.
        ModalScript script([] { return OtherModal(nullptr); },
                           {[&] {
                                VornMessageDialog* about = OtherModal(nullptr);
                                ASSERT_NE(dynamic_cast<VornInfomationDialog*>(about), nullptr);
                                // Copied within the step, because the test has no hold on this
                                // dialog after ShowAbout() returns.
                                text = about->GetMessageText().utf8_string();
                                busyInside = app->GetBusyCount();
                                about->OnOk();
                            }});
        app->ShowAbout();
    }
    // rfind() limited to position 0 is a starts-with test; the rest of the text is left free.
    EXPECT_EQ(text.rfind("Build : Arvelle : v2.0\n", 0), 0u) << text;
    // The program counts as busy once more while the box is open, and the count must be back at
    // its old value afterwards.
    EXPECT_EQ(busyInside, busy + 1);
    EXPECT_EQ(app->GetBusyCount(), busy);
}

TEST_F(MessageSubclasses, PlanetInfoOutsideEditModeShowsTheLogAndClose)
{
    // The layout depends on the mode: in AM_MUI the entry fields and a commit button would show as
    // well.
    ASSERT_NE(main->GetMode(), AM_MUI);
    VornPlanetInfoDialog* dialog = main->CreatePlanetInfoDialog("First author\n", "Author Information",
                                                                wxDefaultPosition);
    {
        ModalScript script(dialog, {[&] {
                                        wxUIActionSimulator pointer;
                                        // The simulator moves the pointer in screen coordinates,
                                        // hence the screen rectangle, whose middle is the target.
                                        const wxRect r = dialog->GetCancelButton()->GetScreenRect();
                                        pointer.MouseMove(r.GetPosition() + wxPoint(r.width / 2, r.height / 2));
                                        // The move is handled before the click, so the button
                                        // already has the pointer over it when pressed.
                                        EmbeddedArvelle::Pump(80);
                                        pointer.MouseClick();
                                    }});
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    }
    // With nothing to commit there is no Ok button; Close is the cancel button under another
    // caption, hence wxID_CANCEL above.
    EXPECT_EQ(dialog->GetOkButton(), nullptr);
    EXPECT_EQ(dialog->GetCancelButton()->GetText(), "Close");
    EXPECT_EQ(dialog->GetSize(), wxSize(450, dialog->GetLogBox()->GetSize().y + 99));
    EXPECT_FALSE(dialog->GetAuthorField()->IsShown());
    EXPECT_FALSE(dialog->GetCommentsBox()->IsShown());
    EXPECT_EQ(dialog->GetText(), "First author\n");
    EXPECT_EQ(Text(dialog->GetDateField()), wxDateTime::Now().FormatISODate().utf8_string());
    dialog->Destroy();
}

// The commit asks first: Cancel on the warning changes nothing; Ok appends
// the entry, clears the fields and makes Close answer wxID_OK.
TEST_F(MessageSubclasses, PlanetInfoCommitAppendsTheEntryAfterTheWarning)
{
    const int mode = main->GetMode();
    ASSERT_TRUE(main->SetMode(AM_MUI));
    VornPlanetInfoDialog* dialog = main->CreatePlanetInfoDialog("Old\n", "Author Information", wxDefaultPosition);
    // The mode goes back before the dialog is shown, yet the entry fields are still expected, so
    // the edit layout has to come from the mode at creation.
    ASSERT_TRUE(main->SetMode(mode));
    dialog->GetAuthorField()->SetText("Ann", false);
    dialog->GetPlanetField()->SetText("Gaia", false);
    dialog->GetCommentsBox()->SetText("Mountains", false);
    // Read from the dialog rather than the clock, so the expected entry below carries the very
    // date the field holds.
    const std::string today = Text(dialog->GetDateField());
    // Builds a step that presses Ok and answers the warning this opens: 0 for Yes, anything else
    // for No. The inner script is set up before OnOk(), since that call does not return until the
    // warning is answered.
    auto answerWarning = [dialog](int which) {
        return [dialog, which] {
            // The planet dialog is modal at this moment too, so it is excluded from the search for
            // the warning.
            ModalScript warning([dialog] { return OtherModal(dialog); },
                                {[dialog, which] {
                                    VornMessageDialog* w = OtherModal(dialog);
                                    which == 0 ? w->OnYes() : w->OnNo();
                                }});
            dialog->OnOk();
        };
    };
    std::string afterRefusal;
    // Starts at the wrong value, so the check below fails if the step that reads it never ran.
    bool committedEarly = true;
    {
        ModalScript script(dialog, {answerWarning(1),
                                    [&] {
                                        // Taken between the two answers, as the accepted commit
                                        // that follows changes both the log and the flag.
                                        afterRefusal = dialog->GetText();
                                        committedEarly = dialog->IsCommitted();
                                    },
                                    answerWarning(0), [&] { dialog->OnCancel(); }});
        EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    }
    // In edit mode the entry fields show under the log, with Commit Comment.
    EXPECT_EQ(dialog->GetOkButton()->GetText(), "Commit Comment");
    EXPECT_EQ(dialog->GetCancelButton()->GetText(), "Close");
    EXPECT_TRUE(dialog->GetCommentsBox()->IsShown());
    // The comments box ends 25 above the bottom: a box at y 300 that is 100 high gives a dialog
    // height of 425.
    EXPECT_EQ(dialog->GetSize(),
              wxSize(450, dialog->GetCommentsBox()->GetPosition().y + dialog->GetCommentsBox()->GetSize().y + 25));
    EXPECT_EQ(afterRefusal, "Old\n");
    EXPECT_FALSE(committedEarly);
    // The entry goes after the old log, which stays as it was. The comment was set without a line
    // feed, so the commit adds one before the rule of 70 dashes.
    EXPECT_EQ(dialog->GetText(), "Old\nAuthor Name:Ann\nPlanet Name :Gaia\nDate :" + today +
                                     "\nComments :\nMountains\n" + std::string(70, '-') + "\n");
    EXPECT_EQ(Text(dialog->GetAuthorField()), "");
    EXPECT_EQ(Text(dialog->GetPlanetField()), "");
    dialog->Destroy();
}

TEST_F(MessageSubclasses, ThumbnailDrawsItsPictureUnscaledAndAnEmptyWellWithoutOne)
{
    auto* thumb = new VornThumbNailWindow(main->GetFrame(), wxID_ANY, wxPoint(0, 0), 40, 30, 0);
    thumb->SetBackgroundColour(wxColour(10, 20, 30));
    // Wider and lower than the 40 x 30 window on purpose: unscaled, it loses its right 20 columns
    // and leaves rows 10 to 29 to the background.
    wxImage picture(60, 10);
    picture.SetRGB(wxRect(0, 0, 60, 10), 200, 40, 40);
    // Calls OnDraw() on a memory bitmap, so the result depends on no paint event and on nothing
    // covering the window.
    auto draw = [thumb] {
        wxBitmap target(40, 30, 24);
        wxMemoryDC dc(target);
        thumb->OnDraw(&dc);
        // The bitmap has to be released from the DC before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        return target.ConvertToImage();
    };
    thumb->SetImage(&picture);
    EXPECT_TRUE(thumb->HasImage());
    wxImage shot = draw();
    EXPECT_EQ(wxColour(shot.GetRed(39, 5), shot.GetGreen(39, 5), shot.GetBlue(39, 5)), wxColour(200, 40, 40))
        << "cut at the edge, not scaled";
    // Row 20 lies below the picture's 10 rows; a picture stretched to fill the window would show
    // red here.
    EXPECT_EQ(wxColour(shot.GetRed(5, 20), shot.GetGreen(5, 20), shot.GetBlue(5, 20)), wxColour(10, 20, 30));
    thumb->SetImage(nullptr);
    EXPECT_FALSE(thumb->HasImage());
    // Red clearly leads green and blue, so the hue can be checked at every pixel however it is
    // shaded.
    thumb->SetBackgroundColour(wxColour(120, 44, 40));
    shot = draw();
    // A shaded well in the background's hue with a lighter glyph in the
    // middle, not one flat block of it.
    std::set<unsigned long> colours;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
        {
            // Packs the three channels into one number so that the set counts distinct colours:
            // 120, 44, 40 becomes 7875624.
            colours.insert(shot.GetRed(x, y) << 16 | shot.GetGreen(x, y) << 8 | shot.GetBlue(x, y));
            EXPECT_GT(shot.GetRed(x, y), shot.GetGreen(x, y)) << "the hue stays red at " << x << "," << y;
        }
    // A flat fill would give a single colour.
    EXPECT_GT(colours.size(), 20u);
    EXPECT_LT(shot.GetRed(20, 1), shot.GetRed(20, 28)) << "shadowed at the top, lit at the bottom";
    int glyph = 0;
    // Counts the columns from 8 to 31 where row 15 is more than 8 brighter in green than row 22.
    // The well grows lighter towards the bottom, so a brighter upper row comes from the glyph and
    // not from the shading.
    for (int x = 8; x < 32; ++x)
        glyph += shot.GetGreen(x, 15) > shot.GetGreen(x, 22) + 8;
    EXPECT_GT(glyph, 0) << "the picture outline crosses the middle";
    thumb->Destroy();
}
