// The start-up screen inside the running program under Xvfb: its pages and
// buttons where the layout puts them, pages switched by real clicks, the
// pointer's looks on the buttons, the side picture of the community button
// and the don't-show-again box kept by the start-up step that runs it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornwxBitmapCache.h"
#include "services/DontShowMeAgainReg.h"
#include "shell/BaseStartUpButton.h"
#include "shell/BaseStateClass.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/SideTextButton.h"
#include "shell/VornApp.h"
#include "shell/VornStartUpScreenDialog.h"

namespace
{
using imagepixels::PixelOf;
using realpointer::PointerTo;

// Whole-pixel centre, in whatever coordinates the rectangle uses: {514, 419, 165, 40} gives (596,
// 439). Callers with a button's rectangle still have to convert the point to the screen; one from
// GetScreenRect is ready to use.
wxPoint Centre(const wxRect& r) { return wxPoint(r.x + r.width / 2, r.y + r.height / 2); }

// Each test gets a new dialog, which the fixture destroys unless the test hands it over and clears
// the pointer.
class StartUpScreen : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked before app is used.
        if (HasFatalFailure())
            return;
        // Counted before the dialog is made, so TearDown notices a busy mark left by making,
        // running or destroying it.
        busyBefore = app->GetBusyCount();
        dialog = app->GetMainWindow()->CreateStartUpScreen();
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        // The pointer is real and shared: a test that stopped halfway through a press would leave
        // the button down for the next one.
        wxUIActionSimulator().MouseUp();
        if (dialog != nullptr)
            dialog->Destroy();
        // Destroying a top-level window only queues it for deletion; handling events here lets it
        // go before the busy count is compared.
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), busyBefore);
    }

    // Runs the dialog modally with the steps; its answer.
    int Run(std::vector<std::function<void()>> steps)
    {
        // Put first so it runs once the dialog is showing: real clicks land on whatever window is
        // on top.
        steps.insert(steps.begin(), [this] {
            dialog->Raise();
            dialog->SetFocus();
        });
        // The script has to exist before ShowModal, which blocks until some step ends the dialog.
        ModalScript script(dialog, std::move(steps));
        return dialog->ShowModal();
    }
    // Ids repeat from page to page (100 is on pages 0, 3, 4 and 5), so a button is named by both.
    // Null when the page does not exist.
    BaseStartUpButton* Button(int page, int id) const
    {
        BaseStateClass* p = dialog->GetPage(page);
        return p != nullptr ? p->GetButton(id) : nullptr;
    }
    // A point of the dialog on the screen.
    wxPoint Screen(const wxPoint& at) const { return dialog->ClientToScreen(at); }
    std::function<void()> ClickButton(int page, int id)
    {
        // Only builds the step; the button is looked up when the step runs, on the page shown by
        // then. Page and id are copied because the step outlives this call.
        return [this, page, id] {
            ASSERT_EQ(dialog->GetCurrentPageId(), page);
            BaseStartUpButton* button = Button(page, id);
            ASSERT_NE(button, nullptr);
            PointerTo(Screen(Centre(button->GetRect())));
            wxUIActionSimulator().MouseClick();
            // Every button these tests click switches the page or ends the dialog.
            EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
                [this, page] { return dialog->GetCurrentPageId() != page || !dialog->IsModal(); }, EffectWaitMs));
        };
    }
    // What the dialog paints of its contents.
    wxImage Painted() const
    {
        wxBitmap target(dialog->GetClientSize().x, dialog->GetClientSize().y, 24);
        {
            // The inner block ends the DC's life first, since a bitmap has to be released from its
            // memory DC before it is converted.
            wxMemoryDC dc(target);
            dialog->PaintContents(dc);
        }
        return target.ConvertToImage();
    }

    // Null once a test has given the dialog away; TearDown then leaves it alone.
    VornStartUpScreenDialog* dialog = nullptr;
    int busyBefore = 0;
};
} // namespace

TEST(StartUpScreenBackground, OneOfThreeForEachTwentyMinutes)
{
    // The first and last minute of each third, so a limit that is off by one shows: 19 still has
    // the first picture, 20 already the second.
    const struct
    {
        int minute;
        const char* name;
    } cases[] = {{0, "startup_splash_image1.jpg"},  {19, "startup_splash_image1.jpg"}, {20, "startup_splash_image2.jpg"},
                 {39, "startup_splash_image2.jpg"}, {40, "startup_splash_image3.jpg"}, {59, "startup_splash_image3.jpg"}};
    for (const auto& c : cases)
        EXPECT_EQ(VornStartUpScreenDialog::SplashImageName(c.minute), c.name) << c.minute;
}

TEST_F(StartUpScreen, PagesAndButtonsWhereTheLayoutPutsThem)
{
    EXPECT_EQ(dialog->GetCaption(), "Welcome to Arvelle 2.0");
    EXPECT_EQ(dialog->GetCurrentPageId(), 0);
    ASSERT_TRUE(dialog->GetSplashImage().IsOk());
    EXPECT_EQ(dialog->GetSplashImage().GetSize(), wxSize(720, 540));
    // Rectangles are in the dialog's client coordinates. Buttons in a column are 60 apart, such as
    // 346, 406 and 466 on pages 4 and 5.
    const struct
    {
        int page;
        int id;
        wxRect rect;
    } buttons[] = {{0, 105, {62, 419, 165, 40}},  {0, 101, {514, 359, 165, 40}}, {0, 100, {514, 419, 165, 40}},
                   {3, 100, {536, 406, 150, 40}}, {3, 101, {536, 466, 150, 40}}, {4, 102, {536, 346, 150, 40}},
                   {4, 100, {536, 406, 150, 40}}, {4, 101, {536, 466, 150, 40}}, {5, 101, {536, 346, 150, 40}},
                   {5, 102, {536, 406, 150, 40}}, {5, 100, {536, 466, 150, 40}}};
    for (int page : {0, 3, 4, 5})
    {
        ASSERT_NE(dialog->GetPage(page), nullptr) << page;
        const wxBitmap* picture = dialog->GetPage(page)->GetBitmap();
        ASSERT_NE(picture, nullptr) << page;
        EXPECT_EQ(picture->GetSize(), wxSize(720, 540)) << page;
    }
    for (const auto& b : buttons)
    {
        const BaseStartUpButton* button = Button(b.page, b.id);
        ASSERT_NE(button, nullptr) << b.page << "/" << b.id;
        EXPECT_EQ(button->GetRect(), b.rect) << b.page << "/" << b.id;
        // The states these tests meet are 2 at rest, 5 under the pointer and 9 pressed.
        EXPECT_EQ(button->GetState(), 2);
    }
    EXPECT_NE(dynamic_cast<SideTextButton*>(Button(0, 105)), nullptr);
    // The side picture starts at the button's right edge, 62 + 165 = 227, level with its top.
    EXPECT_EQ(dynamic_cast<SideTextButton*>(Button(0, 105))->GetSidePosition(), wxPoint(227, 419));
    EXPECT_EQ(dialog->GetPage(3)->GetButtons().size(), 2u);

    // The community pages' pictures cover the background where they are opaque.
    wxImage front = dialog->GetPage(0)->GetBitmap()->ConvertToImage();
    wxImage plugins = dialog->GetPage(4)->GetBitmap()->ConvertToImage();
    EXPECT_NE(PixelOf(front, {250, 60}), PixelOf(plugins, {250, 60}));

    // There is no page 7: asking for it leaves no current page instead of keeping the old one.
    dialog->SwitchPage(7);
    EXPECT_EQ(dialog->GetCurrentPageId(), VornStartUpScreenDialog::NoPage);
    EXPECT_EQ(dialog->GetCurrentPage(), nullptr);
}

TEST(StartUpButton, TheBorderIsOutside)
{
    // Spans x 10 to 40 and y 20 to 60. Points on those four limits are outside, so 11 and 39 hit
    // while 10 and 40 miss. No parent or picture is needed to ask this.
    BaseStartUpButton button(nullptr, 1, nullptr, 10, 20, 30, 40);
    const struct
    {
        int x, y;
        bool inside;
    } points[] = {{11, 21, true}, {39, 59, true}, {10, 30, false}, {40, 30, false}, {20, 20, false}, {20, 60, false}};
    for (const auto& p : points)
        EXPECT_EQ(button.Inside(p.x, p.y), p.inside) << p.x << "," << p.y;
}

TEST_F(StartUpScreen, RealClicksWalkThePagesAndContinueEnds)
{
    std::vector<int> pages;
    // Runs as its own step after each click, which has already waited for the page to change.
    // Holding pages by reference works because Run returns only after the dialog has ended.
    const auto note = [this, &pages] { pages.push_back(dialog->GetCurrentPageId()); };
    const int answer = Run({ClickButton(0, 105), note, ClickButton(3, 101), note, ClickButton(4, 101), note,
                            ClickButton(5, 100), note, ClickButton(0, 100)});
    // 1 is Continue's own answer; tests that end the dialog themselves use 2 to tell the two
    // apart.
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(pages, (std::vector<int>{3, 4, 5, 0}));
    EXPECT_EQ(dialog->GetSize(), wxSize(732, 601));
    EXPECT_FALSE(dialog->GetDontShowAgain());
    // No button kept the pointer's marks across the page switches.
    for (int page : {0, 3, 4, 5})
        for (const auto& button : dialog->GetPage(page)->GetButtons())
        {
            EXPECT_FALSE(button->IsPressed()) << page << "/" << button->GetId();
            // The last click was on page 0, so the pointer may still rest on Continue there.
            if (page != 0)
            {
                EXPECT_FALSE(button->IsHovered()) << page << "/" << button->GetId();
            }
        }
}

TEST_F(StartUpScreen, PressingAndReleasingApartDoesNothing)
{
    const int answer = Run({[this] {
                                // Pressed on Continue, released on the page beside it.
                                BaseStartUpButton* go = Button(0, 100);
                                PointerTo(Screen(Centre(go->GetRect())));
                                wxUIActionSimulator().MouseDown();
                                // The press arrives through the event loop, so the state is only
                                // read once it has been handled.
                                EXPECT_TRUE(EmbeddedArvelle::PumpUntil([go] { return go->IsPressed(); }, EffectWaitMs));
                                EXPECT_EQ(go->GetState(), 9);
                                // Between the button columns of page 0, which end at x 227 and
                                // begin again at 514.
                                PointerTo(Screen(wxPoint(400, 200)));
                                EXPECT_FALSE(go->IsHovered());
                                EXPECT_EQ(go->GetState(), 9) << "pressed wins";
                                wxUIActionSimulator().MouseUp();
                                EXPECT_TRUE(
                                    EmbeddedArvelle::PumpUntil([go] { return !go->IsPressed(); }, EffectWaitMs));
                                EXPECT_EQ(go->GetState(), 2);
                            },
                            [this] {
                                // Pressed on the page, released on Continue.
                                wxUIActionSimulator().MouseDown();
                                // Has the press handled at the empty spot, where the last step
                                // left the pointer, before the pointer moves to the button.
                                HandleSentInput();
                                PointerTo(Screen(Centre(Button(0, 100)->GetRect())));
                                // Hovered, not 9: the press did not begin on this button.
                                EXPECT_EQ(Button(0, 100)->GetState(), 5);
                                wxUIActionSimulator().MouseUp();
                                // Gives a wrongly accepted click time to act before the next step
                                // looks for its effects.
                                EmbeddedArvelle::Pump(60);
                            },
                            [this] {
                                EXPECT_TRUE(dialog->IsModal()) << "neither ended the dialog";
                                EXPECT_EQ(dialog->GetCurrentPageId(), 0);
                                dialog->EndModal(2);
                            }});
    EXPECT_EQ(answer, 2);
}

TEST_F(StartUpScreen, CommunityButtonShowsItsSidePictureUnderThePointer)
{
    std::vector<wxImage> shots;
    // Comes to (357, 479), right of the button, which ends at x 227.
    const wxPoint side(227 + 130, 419 + 60); // inside the side picture, below the corner's column
    Run({[this, &shots] {
             shots.push_back(Painted());
             PointerTo(Screen(Centre(Button(0, 105)->GetRect())));
             EXPECT_EQ(Button(0, 105)->GetState(), 5);
             shots.push_back(Painted());
             wxUIActionSimulator().MouseDown();
             EmbeddedArvelle::PumpUntil([this] { return Button(0, 105)->GetState() == 9; }, EffectWaitMs);
             EXPECT_EQ(Button(0, 105)->GetState(), 9);
             shots.push_back(Painted());
             // Moved off before the release, since releasing on the button would switch to page 3.
             PointerTo(Screen(wxPoint(400, 100)));
             wxUIActionSimulator().MouseUp();
             EmbeddedArvelle::Pump(60);
             shots.push_back(Painted());
         },
         [this] { dialog->EndModal(2); }});
    ASSERT_EQ(shots.size(), 4u);
    // The shots are in order: at rest, under the pointer, pressed, and after the pointer has left.
    const wxColour plain = PixelOf(shots[0], side);
    const wxColour over = PixelOf(shots[1], side);
    const wxColour down = PixelOf(shots[2], side);
    EXPECT_GT(over.Red(), plain.Red() + 40) << "tinted red while the pointer is over it";
    EXPECT_GT(down.Red(), over.Red()) << "redder still while pressed";
    EXPECT_EQ(PixelOf(shots[3], side), plain) << "gone with the pointer";
    // The button itself: grey at rest, red under the pointer.
    const wxPoint face(62 + 8, 419 + 20);
    EXPECT_GT(PixelOf(shots[1], face).Red(), PixelOf(shots[1], face).Green() + 60);
    EXPECT_LT(std::abs(PixelOf(shots[0], face).Red() - PixelOf(shots[0], face).Green()), 40);
}

TEST_F(StartUpScreen, StartUpKeepsTheDontShowBox)
{
    // Cleared first, so that a true at the end can only come from this run.
    GlobalDontShowMeAgainReg.SetDontShow("suppressstartuptut", false);
    dialog->SetDontShowAgain(false);
    // The steps need their own copy, as the member is cleared before they run.
    VornStartUpScreenDialog* screen = dialog;
    dialog = nullptr; // the start-up step destroys it
    ModalScript script(screen, {[screen] {
                                    screen->Raise();
                                    VornButtonToggle* box = screen->GetDontShowCheck();
                                    ASSERT_NE(box, nullptr);
                                    const wxRect r = box->GetScreenRect();
                                    PointerTo(Centre(r));
                                    wxUIActionSimulator().MouseClick();
                                    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([box] { return box->GetOn(); },
                                                                           EffectWaitMs));
                                },
                                [screen] {
                                    const wxRect go = screen->GetPage(0)->GetButton(100)->GetRect();
                                    PointerTo(screen->ClientToScreen(Centre(go)));
                                    wxUIActionSimulator().MouseClick();
                                    EmbeddedArvelle::Pump(60);
                                }});
    // This step shows the dialog itself, so the script is set up directly instead of through Run.
    app->RunStartUpScreen(screen);
    EXPECT_FALSE(script.TimedOutOnce());
    // Read from the registry because the dialog, and its box, are no longer there to ask.
    EXPECT_TRUE(GlobalDontShowMeAgainReg.GetDontShow("suppressstartuptut"));
}
