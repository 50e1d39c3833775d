// Edit mode's render image window in the running program under Xvfb, opened
// through the edit-stow panel's factory and driven by the real pointer on its
// own buttons: numbering, size limits, the fitted zoom and its scale text,
// the status line, saving (with the format question and a failed write),
// closing during a render, stop and pause reaching the render's callback,
// zoom and pan. Dialogs are answered by a script.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "DuringEventLoop.h"
#include "EditModeTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/Bitmap.h"
#include "edit/editors/FitImageToDisplay.h"
#include "edit/editors/VornMUIRenderWindow.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "renderroom/RenderGeometry.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"

namespace
{
// The editor ID that asks the stow panel's factory for a render window, and that such a window
// reports back. TearDown uses it to pick out the windows to close.
constexpr int RenderWindowId = 1002;
// Names the close question: the recorded dialogs carry it, and the "don't show again" choice is
// stored under it.
const char* const StillRenderingKey = "muirenedit_stillrenderingwarning";

std::string TextOf(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

// A picture of one colour, with a differently coloured first row so that a
// flipped copy does not compare equal.
std::unique_ptr<Bitmap> Picture(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    // Three bytes a pixel with no padding between rows, so pixel i starts at byte 3 * i. In a
    // picture 64 wide, column 7 of the second row is i = 71, at byte 213.
    auto picture = std::make_unique<Bitmap>(width, height, 3, 0);
    unsigned char* data = picture->GetData();
    for (int i = 0; i < width * height; ++i)
    {
        const bool firstRow = i < width;
        data[3 * i] = firstRow ? 10 : r;
        data[3 * i + 1] = firstRow ? 200 : g;
        data[3 * i + 2] = firstRow ? 30 : b;
    }
    return picture;
}

// Reads the number from the last " [" on: "Unsaved RenderImage [3]" gives 3. Text without the
// bracket, or with no number after it, gives -1.
int SuffixNumber(const std::string& text)
{
    int n = -1;
    const std::size_t open = text.rfind(" [");
    // The search result is tested first, so npos is not used as an offset into the text.
    if (open == std::string::npos || std::sscanf(text.c_str() + open, " [%d]", &n) != 1)
        return -1;
    return n;
}

// A render in the window that never runs: the callback the render driver
// would give the image window, for the window's stop, pause and close.
class HeldRender
{
public:
    // Puts the image window in the state it has during a render, without a renderer: its stop and
    // pause requests arrive in callback, where a test can read them.
    explicit HeldRender(ZoomRenderImageWindow* image) : image(image), callback(image)
    {
        image->SetRenderCallBack(&callback);
    }
    // A test that leaves early through a failed ASSERT still takes the callback away here, before
    // TearDown closes the window.
    ~HeldRender() { Return(); }
    // The image window holds the address of the callback member, so a copy going away would clear
    // the callback while the first object still stood for a running render.
    HeldRender(const HeldRender&) = delete;
    HeldRender& operator=(const HeldRender&) = delete;

    // As the driver does once the renderer has come back.
    void Return()
    {
        // A null image means the render has already returned, so a second call does nothing. The
        // destructor depends on this, because by then the window may have closed and taken the
        // image window with it.
        if (image != nullptr)
            image->SetRenderCallBack(nullptr);
        image = nullptr;
    }

    ZoomRenderImageWindow* image;
    VornRenderCallBack callback;
};

// Opens render windows through the stow panel, which keeps them in its list of open editors, while
// dialogs go to a recording service that answers from a queue. Answers have to be queued before
// the click that brings up the dialog. TearDown closes whatever render windows are left and
// compares the busy count with the one taken at the start.
class EditRenderWindow : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        // Installed after the base SetUp, so the script takes over the dialogs from here on.
        scoped.emplace(ui);
        stow = hq->GetEditStowPanel();
        ASSERT_NE(stow, nullptr);
        busy = app->GetBusyCount();
    }

    void TearDown() override
    {
        // Null when SetUp stopped early; the later null checks on main and app serve the same
        // case.
        if (stow != nullptr)
            for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
                if (frame->GetEditorID() == RenderWindowId)
                    stow->CloseEditor(frame->GetId());
        // The crop test leaves the crop window showing, and the program goes on to the next test.
        if (main != nullptr)
            main->ShowCropWindow(false);
        EmbeddedArvelle::Pump(30);
        if (app != nullptr)
        {
            // A window or a render that raised the busy count without lowering it again is caught
            // here, in the test that caused it.
            EXPECT_EQ(app->GetBusyCount(), busy);
        }
        // Taken out after the windows are closed, so a question raised while closing still goes to
        // the script and not to a real dialog.
        scoped.reset();
        EditModeTest::TearDown();
    }

    // Passing -1 for both sizes asks for the default body. The result is null if the factory gives
    // no window or one of another type, so callers check it before use.
    VornMUIRenderWindow* Open(int width = -1, int height = -1)
    {
        auto* frame = dynamic_cast<VornMUIRenderWindow*>(stow->OpenEditor(RenderWindowId, nullptr, width, height));
        if (frame != nullptr)
        {
            frame->Raise();
            EmbeddedArvelle::PumpUntil([frame] { return frame->IsShownOnScreen(); }, 3000);
            EmbeddedArvelle::Pump(30);
        }
        return frame;
    }

    // Compares pointers and reads nothing through frame, so it can be asked about a window that
    // has already been destroyed.
    bool IsOpen(const VornMUIBaseEditPanel* frame) const
    {
        const std::vector<VornMUIBaseEditPanel*> open = stow->GetOpenEditors();
        return std::find(open.begin(), open.end(), frame) != open.end();
    }

    // A window showing a picture of that size.
    VornMUIRenderWindow* OpenWithPicture(int width, int height, int bodyWidth = 800, int bodyHeight = 600)
    {
        VornMUIRenderWindow* window = Open(bodyWidth, bodyHeight);
        if (window != nullptr)
        {
            // The true hands the bitmap over to the window, hence release(). The calls that pass
            // false use get() and keep the picture themselves.
            window->ShowBitmap(Picture(width, height, 240, 120, 20).release(), true);
            EmbeddedArvelle::Pump(30);
        }
        return window;
    }

    // The render returns and the window is told: a pending close completes.
    void ExpectClosedOnceReturned(HeldRender& render, VornMUIRenderWindow* window)
    {
        // The order matters: the callback is taken away first, so that RenderFinished finds no
        // render holding the image window and the pending close can go through.
        render.Return();
        window->RenderFinished();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !IsOpen(window); }, EffectWaitMs));
    }

    static void Click(wxWindow* control)
    {
        realpointer::ClickAt(realpointer::ScreenCentre(control));
        // Ends this helper if the click was not handled; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(30);
    }

    // Declared before scoped and so destroyed after it, which keeps the recorder alive for as long
    // as it is installed.
    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    VornMUIEditStowPanel* stow = nullptr;
    int busy = 0;
};

VornRenderEntry SmallSetting(int width, int height, int antialiasing)
{
    VornRenderEntry entry;
    entry.SetName("Test quality");
    entry.SetSize(width, height, true);
    FunContext* ctx = globalCore->BaseFunContext();
    entry.GetParam(VornRenderEntry::AntialiasingParam)->Set(antialiasing, ctx);
    // The parameter holds a slider value and not the detail itself, so 0.1 is converted first.
    entry.GetParam(VornRenderEntry::GeometryDetailParam)->Set(VornRenderEntry::SliderFromDetail(0.1), ctx);
    // Comes after both parameters are set, so that it works on the new values.
    entry.Update(-1, ctx);
    return entry;
}
} // namespace

TEST_F(EditRenderWindow, EachWindowIsNumberedAndStartsWithNoImageAndAHiddenToolBar)
{
    VornMUIRenderWindow* first = Open();
    VornMUIRenderWindow* second = Open();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second) << "every request makes a window of its own";

    // Earlier tests in the same program may have opened windows too, so the first number is read
    // and the second window is expected to have the next one.
    const int n = SuffixNumber(first->GetFileName());
    ASSERT_GE(n, 1);
    EXPECT_EQ(SuffixNumber(second->GetFileName()), n + 1);
    const std::string suffix = " [" + std::to_string(n) + "]";
    EXPECT_EQ(first->GetTitleText(), "Render Image Window" + suffix);
    EXPECT_EQ(first->GetFileName(), "Unsaved RenderImage" + suffix);
    EXPECT_EQ(first->GetTitle(), first->GetFileName());
    EXPECT_EQ(first->GetEditorID(), RenderWindowId);
    EXPECT_FALSE(first->IsParamEditor());

    EXPECT_EQ(first->GetPosition(), wxPoint(50, 50));
    EXPECT_EQ(first->GetBodyPanel()->GetSize(), wxSize(700, 700)) << "the default size asks for 700 by 700";
    // The image window does not exist until PrepareImageWindow or ShowBitmap makes it.
    EXPECT_EQ(first->GetImageWindow(), nullptr);
    EXPECT_FALSE(first->HasImage());
    EXPECT_EQ(first->GetRenderSettingId(), -1);
    EXPECT_EQ(first->GetStatusText(), "Initializing");
    EXPECT_EQ(TextOf(first->GetScaleEdit()), "Scale:  100 %");
    for (wxWindow* control : std::vector<wxWindow*>{first->GetStopButton(), first->GetPauseRenderButton(),
                                                    first->GetZoomInButton(), first->GetZoomOutButton(),
                                                    first->GetPanButton(), first->GetSaveButton(),
                                                    first->GetMessageEdit(), first->GetScaleEdit()})
        EXPECT_FALSE(control->IsShown());

    // Parameter editors closing leaves the render windows open.
    stow->CloseParamEditors();
    EmbeddedArvelle::Pump(30);
    EXPECT_TRUE(IsOpen(first));
    EXPECT_TRUE(IsOpen(second));
}

TEST_F(EditRenderWindow, TooSmallARequestGrowsToTheLeastBodyAndTheToolBarFollowsTheState)
{
    // Below the least body of 450 by 110 in both directions; the body comes out one pixel larger
    // than that each way.
    VornMUIRenderWindow* window = Open(300, 80);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetBodyPanel()->GetSize(), wxSize(451, 111));
    EXPECT_EQ(window->GetToolBarHeight(), 20);
    const wxSize display = wxGetDisplaySize();
    // On a 1280 by 1024 display this is 1270 by 974.
    EXPECT_EQ(window->GetLargestSize(), wxSize(display.x - 10, display.y - 50)) << "body limit plus the bars";
    // The height adds the least body of 110, the tool bar of 20 and a further 18, which makes 148.
    EXPECT_EQ(window->GetSmallestSize(), wxSize(450, 110 + 20 + 18));

    // Rendering shows stop, pause and the status line, hides saving and disables maximising; the
    // finished state further down reverses the stop, status, save and maximise parts.
    window->SetRenderingState();
    EmbeddedArvelle::Pump(30);
    EXPECT_TRUE(window->GetStopButton()->IsShown() && window->GetStopButton()->IsEnabled());
    EXPECT_TRUE(window->GetPauseRenderButton()->IsShown() && window->GetPauseRenderButton()->IsEnabled());
    EXPECT_TRUE(window->GetMessageEdit()->IsShown());
    EXPECT_FALSE(window->GetSaveButton()->IsShown());
    EXPECT_FALSE(window->GetMaximiseButton()->IsEnabled());
    // Every control sits inside the tool-bar strip under the body.
    const int stripTop = window->GetClientSize().y - 20;
    for (wxWindow* control : std::vector<wxWindow*>{window->GetStopButton(), window->GetPauseRenderButton(),
                                                    window->GetMessageEdit(), window->GetScaleEdit()})
    {
        const wxRect r = control->GetRect();
        EXPECT_GE(r.GetBottom(), stripTop);
        EXPECT_LE(r.GetTop(), window->GetClientSize().y);
    }
    EXPECT_EQ(window->GetStopButton()->GetPosition().x, 10);

    window->SetFinishedState();
    EmbeddedArvelle::Pump(30);
    EXPECT_FALSE(window->GetStopButton()->IsShown());
    EXPECT_FALSE(window->GetMessageEdit()->IsShown());
    EXPECT_TRUE(window->GetSaveButton()->IsShown() && window->GetSaveButton()->IsEnabled());
    // Laid out from the right: the button's right edge stays 30 pixels from the edge of the client
    // area.
    EXPECT_EQ(window->GetSaveButton()->GetPosition().x,
              window->GetClientSize().x - window->GetSaveButton()->GetSize().x - 30);
    EXPECT_TRUE(window->GetMaximiseButton()->IsEnabled());
}

TEST_F(EditRenderWindow, ImagesAreHalvedUntilTheyFitNineTenthsOfTheDisplay)
{
    // The expected values hold for this display: nine tenths of 1280 is 1152, and nine tenths of
    // 1024 is 921.6, cut to 921.
    ASSERT_EQ(wxGetDisplaySize(), wxSize(1280, 1024)) << "the suites' X server; limits 1152 by 921";
    struct Case
    {
        int width, height;
        int fittedWidth, fittedHeight;
        float zoom;
    };
    // 3000 by 2000 halves to 1500 by 1000, still too wide, then to 750 by 500, so the zoom is
    // 0.25. A size exactly on the limit stays whole. One pixel over in a single direction halves
    // both: 1153 by 10 becomes 576 by 5, the odd pixel being dropped, and 100 by 922 becomes 50 by
    // 461.
    for (const Case c : {Case{3000, 2000, 750, 500, 0.25f}, Case{1152, 921, 1152, 921, 1.0f},
                         Case{1153, 10, 576, 5, 0.5f}, Case{100, 922, 50, 461, 0.5f}})
    {
        int w = 0;
        int h = 0;
        float zoom = 0.0f;
        FitImageToDisplay(c.width, c.height, w, h, zoom, false);
        EXPECT_EQ(wxSize(w, h), wxSize(c.fittedWidth, c.fittedHeight)) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(zoom, c.zoom) << c.width << "x" << c.height;
    }
}

TEST_F(EditRenderWindow, AShownPictureIsFittedCentredAndDrawn)
{
    VornMUIRenderWindow* window = OpenWithPicture(3000, 2000);
    ASSERT_NE(window, nullptr);
    ZoomRenderImageWindow* image = window->GetImageWindow();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(window->HasImage());
    EXPECT_FLOAT_EQ(image->GetZoom(), 0.25f);
    EXPECT_EQ(TextOf(window->GetScaleEdit()), "Scale:  25 %");
    EXPECT_EQ(image->GetClientSize(), wxSize(750, 500));
    EXPECT_EQ(image->GetParent(), window->GetBodyPanel());
    // Half of what is left over on each axis: (800 - 750) / 2 = 25 and (600 - 500) / 2 = 50.
    EXPECT_EQ(image->GetPosition(), wxPoint(25, 50)) << "centred in the 800 by 600 body";
    EXPECT_TRUE(window->GetSaveButton()->IsShown());

    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [image] {
            // Reads one pixel from the screen itself, at the centre of the image, where the fill
            // colour lies and not the differently coloured first row. The comparison allows a
            // small colour difference.
            const wxImage shown = imagepixels::ScreenImage(wxRect(realpointer::ScreenCentre(image), wxSize(1, 1)));
            return imagepixels::ColourDistance(imagepixels::PixelOf(shown, 0, 0), wxColour(240, 120, 20)) < 12;
        },
        EffectWaitMs))
        << "the picture's colour on the screen";

    // A second picture takes the place of the first.
    window->ShowBitmap(Picture(200, 100, 0, 0, 255).get(), false);
    EXPECT_NE(window->GetImageWindow(), nullptr);
    EXPECT_EQ(window->GetImageWindow()->GetClientSize(), wxSize(200, 100));
    EXPECT_EQ(TextOf(window->GetScaleEdit()), "Scale:  100 %");
    window->ShowBitmap(nullptr, false);
    EXPECT_EQ(window->GetImageWindow()->GetClientSize(), wxSize(200, 100)) << "no picture changes nothing";
}

TEST_F(EditRenderWindow, TheStatusLineShowsTheProgressClampedOrNone)
{
    VornMUIRenderWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetStatusText("Rendering");
    EXPECT_EQ(TextOf(window->GetMessageEdit()), "STATUS:  Rendering") << "no progress yet";
    struct Case
    {
        float progress;
        const char* shown;
    };
    // The fraction is cut, so 42.7 shows 42. Values outside the range are clamped, 150 to 100 and
    // -5 to 0, but exactly -1 means no progress and takes the percentage off the line again.
    for (const Case c : {Case{42.7f, "STATUS:  Rendering   42 %"}, Case{150.0f, "STATUS:  Rendering   100 %"},
                         Case{-5.0f, "STATUS:  Rendering   0 %"}, Case{-1.0f, "STATUS:  Rendering"}})
    {
        window->SetProgress(c.progress);
        EXPECT_EQ(TextOf(window->GetMessageEdit()), c.shown) << c.progress;
    }
    // Sets a progress again after the -1 case, so that a change of text alone can be seen to keep
    // it.
    window->SetProgress(150.0f);
    window->SetStatusText("Finishing");
    EXPECT_EQ(TextOf(window->GetMessageEdit()), "STATUS:  Finishing   100 %") << "the progress stays";
}

TEST_F(EditRenderWindow, SavingToAnUnknownFormatAsksAndOkWritesAPng)
{
    ScratchFolder folder;
    VornMUIRenderWindow* window = OpenWithPicture(64, 48);
    ASSERT_NE(window, nullptr);
    const std::string title = window->GetTitleText().ToStdString();

    // Cancelled at the question: nothing is written.
    ui.QueueFileChoice(folder.File("first.xyz"));
    // Buttons are queued by index: here 1 cancels and 0 accepts.
    ui.QueueButton(1);
    Click(window->GetSaveButton());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Couldn't identify format \"xyz\". Saving to PNG format instead");
    EXPECT_EQ(ui.Dialogs()[0].info.title, "File Format Error");
    // Accepting would have replaced the extension, so the file to look for is first.png and not
    // the name that was chosen.
    EXPECT_FALSE(wxFileExists(folder.File("first.png")));
    EXPECT_EQ(window->GetTitleText(), title);

    const std::string path = folder.File("picture.xyz");
    ui.QueueFileChoice(path);
    ui.QueueButton(0);
    Click(window->GetSaveButton());
    ASSERT_EQ(ui.Dialogs().size(), 2u);
    // The file holds what the window shows, row for row.
    const wxImage file(folder.File("picture.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(file.IsOk());
    ZoomRenderImageWindow* image = window->GetImageWindow();
    // At 64 by 48 the picture is shown without scaling, so a file pixel and a screen pixel with
    // the same coordinates can be compared directly.
    ASSERT_EQ(image->GetClientSize(), wxSize(file.GetWidth(), file.GetHeight()));
    const wxImage screen = imagepixels::ScreenImage(image->GetScreenRect());
    int greenRows = 0;
    for (int y = 0; y < file.GetHeight(); ++y)
    {
        // One column is enough: the first row has its own colour, so a picture saved upside down
        // would differ at the top and at the bottom.
        EXPECT_LT(imagepixels::ColourDistance(imagepixels::PixelOf(file, 7, y), imagepixels::PixelOf(screen, 7, y)), 12)
            << "row " << y;
        // Counts the rows in the marker colour. Exactly one must be found, so a file and a screen
        // that were both blank would not pass.
        greenRows += imagepixels::PixelOf(file, 7, y) == wxColour(10, 200, 30) ? 1 : 0;
    }
    EXPECT_EQ(greenRows, 1);
    // The title and the file name take the path as it was chosen, ending in xyz, although the
    // picture went to picture.png.
    EXPECT_EQ(window->GetTitleText(), "Image Window - [ " + path + " ]");
    EXPECT_EQ(window->GetFileName(), path);

    // A chooser cancelled asks nothing and writes nothing.
    ui.QueueFileCancel();
    Click(window->GetSaveButton());
    EXPECT_EQ(ui.Dialogs().size(), 2u);
    // One chooser for each of the three clicks, while the format question came up for the first
    // two alone.
    EXPECT_EQ(ui.FileDialogs().size(), 3u);
}

TEST_F(EditRenderWindow, AFailedWriteIsReportedAndTheNameStays)
{
    ScratchFolder folder;
    VornMUIRenderWindow* window = OpenWithPicture(64, 48);
    ASSERT_NE(window, nullptr);
    const std::string title = window->GetTitleText().ToStdString();
    const std::string name = window->GetFileName();
    // A folder under a plain file cannot be made, whoever runs the suite.
    const std::string blocker = folder.Write("blocker", "x");

    // The parent of this folder is a plain file, so the write has to fail. The png ending is a
    // known format, so no format question comes first and the error is the single dialog.
    ui.QueueFileChoice(blocker + "/inside/picture.png");
    Click(window->GetSaveButton());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Error writing file");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Error writing file");
    EXPECT_EQ(window->GetTitleText(), title);
    EXPECT_EQ(window->GetFileName(), name);
    // The picture is still there after the failure, so saving can be tried again.
    EXPECT_TRUE(window->HasImage());
}

TEST_F(EditRenderWindow, StopAndPauseButtonsReachTheRendersCallback)
{
    VornMUIRenderWindow* window = Open(451, 111);
    ASSERT_NE(window, nullptr);
    window->SetRenderingState();
    const VornRenderEntry setting = SmallSetting(96, 44, 1);
    ZoomRenderImageWindow* image = window->PrepareImageWindow(setting, false);
    ASSERT_NE(image, nullptr);
    // A running render draws into this window, so preparing it again must not replace it.
    EXPECT_EQ(window->PrepareImageWindow(setting, false), image) << "an existing image window is kept";
    EXPECT_EQ(image->GetBuffer()->GetWidth(), 96);
    EXPECT_EQ(image->GetBuffer()->GetHeight(), 44);
    // From here on the window's buttons have a callback to reach.
    HeldRender render(image);
    EmbeddedArvelle::Pump(30);

    // The same button pauses and resumes: the first click sets paused and greys out stop, the
    // second undoes both.
    Click(window->GetPauseRenderButton());
    EXPECT_TRUE(render.callback.paused);
    EXPECT_FALSE(window->GetStopButton()->IsEnabled()) << "no stop while paused";
    Click(window->GetPauseRenderButton());
    EXPECT_FALSE(render.callback.paused);
    EXPECT_TRUE(window->GetStopButton()->IsEnabled());

    EXPECT_FALSE(window->HasImage());
    Click(window->GetStopButton());
    EXPECT_TRUE(render.callback.IsStopped());
    // A stopped render counts as having an image, even though no finished picture was shown.
    EXPECT_TRUE(window->HasImage());
    render.Return();
    window->RenderFinished();
    // No close was asked for, so the end of the render leaves the window open, now with its save
    // button.
    EXPECT_TRUE(IsOpen(window));
    EXPECT_TRUE(window->GetSaveButton()->IsShown());
}

TEST_F(EditRenderWindow, ClosingDuringARenderAsksAndYesStopsItAndClosesWhenItReturns)
{
    VornMUIRenderWindow* window = Open(451, 111);
    ASSERT_NE(window, nullptr);
    window->SetRenderingState();
    const VornRenderEntry setting = SmallSetting(96, 44, 1);
    HeldRender render(window->PrepareImageWindow(setting, false));

    // "No" leaves the render going.
    ui.QueueButton(1);
    Click(window->GetCloseButton());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, "You are still rendering. Are you sure you want to close the window?");
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Warning");
    EXPECT_EQ(ui.Dialogs()[0].key, StillRenderingKey);
    EXPECT_FALSE(render.callback.IsStopped());
    EXPECT_FALSE(window->IsClosePending());

    ui.QueueButton(0);
    Click(window->GetCloseButton());
    EXPECT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_TRUE(render.callback.IsStopped());
    // Yes stops the render but does not close the window yet; the close is remembered until the
    // render has come back.
    EXPECT_TRUE(window->IsClosePending());
    EmbeddedArvelle::Pump(30);
    EXPECT_TRUE(IsOpen(window)) << "the render still holds the image window";

    ExpectClosedOnceReturned(render, window);
}

TEST_F(EditRenderWindow, TheDontShowAgainChoiceClosesWithoutAsking)
{
    // With the choice stored, the close button acts as if "Yes" had been answered: the render is
    // stopped and the close waits for its return.
    ui.SetDontShowAgain(StillRenderingKey, true);
    VornMUIRenderWindow* window = Open(451, 111);
    ASSERT_NE(window, nullptr);
    window->SetRenderingState();
    HeldRender render(window->PrepareImageWindow(SmallSetting(96, 44, 1), false));
    Click(window->GetCloseButton());
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_TRUE(render.callback.IsStopped());
    ExpectClosedOnceReturned(render, window);
}

TEST_F(EditRenderWindow, ANewRenderOverAShownPictureKeepsTheWindowUntilItReturns)
{
    VornMUIRenderWindow* window = OpenWithPicture(96, 44, 451, 111);
    ASSERT_NE(window, nullptr);
    window->SetRenderingState();
    ZoomRenderImageWindow* image = window->PrepareImageWindow(SmallSetting(96, 44, 1), false);
    HeldRender render(image);
    // The render still draws into the current image window, so a picture arriving now must not put
    // another in its place.
    window->ShowBitmap(Picture(30, 20, 0, 0, 255).get(), false);
    EXPECT_EQ(window->GetImageWindow(), image) << "the render's window stays while it renders";
    Click(window->GetCloseButton());
    EXPECT_TRUE(ui.Dialogs().empty()) << "a picture is shown: nothing to ask";
    // Leaving out the question does not leave out the stop: the render is ended and the close
    // stays pending, as after a "Yes".
    EXPECT_TRUE(render.callback.IsStopped());
    EmbeddedArvelle::Pump(30);
    ASSERT_TRUE(IsOpen(window)) << "closing now would free the image window under the render";
    ExpectClosedOnceReturned(render, window);
}

TEST_F(EditRenderWindow, AFinishedPictureClosesAtOnce)
{
    VornMUIRenderWindow* window = OpenWithPicture(96, 44, 451, 111);
    ASSERT_NE(window, nullptr);
    // No render holds the image window here, so the close goes through without a call to
    // RenderFinished.
    Click(window->GetCloseButton());
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !IsOpen(window); }, EffectWaitMs));
}

TEST_F(EditRenderWindow, ARealRenderPausesResumesAndACloseAnsweredYesEndsIt)
{
    VornMUIRenderWindow* window = Open(451, 111);
    ASSERT_NE(window, nullptr);
    // Many samples a pixel, so the render is still going when the pointer arrives.
    VornRenderEntry setting = SmallSetting(96, 44, 8);
    window->SetRenderingState();
    ZoomRenderImageWindow* image = window->PrepareImageWindow(setting, false);
    ASSERT_NE(image, nullptr);
    bool pausedSeen = false;
    bool stopGreyedWhilePaused = false;
    // Queued up front, because the close question comes up while RenderStill is still running.
    ui.QueueButton(0);
    // RenderStill does not return until the render is over, so the clicks are given beforehand as
    // pairs of condition and action, to be worked through while events are handled. The order
    // counts: "not paused" in the last pair also holds before the first click. The conditions test
    // the callback for null first, as it is set for the length of a render.
    DuringEventLoop steps({
        {[&] { return image->GetRenderCallBack() != nullptr && window->GetPauseRenderButton()->IsShownOnScreen(); },
         [&] { ClickWithoutWaiting(window->GetPauseRenderButton()); }},
        {[&] { return image->GetRenderCallBack() != nullptr && image->GetRenderCallBack()->paused; },
         [&] {
             // Recorded here and checked after RenderStill, when the paused state is long gone.
             pausedSeen = true;
             stopGreyedWhilePaused = !window->GetStopButton()->IsEnabled();
             ClickWithoutWaiting(window->GetPauseRenderButton());
         }},
        {[&] { return image->GetRenderCallBack() != nullptr && !image->GetRenderCallBack()->paused; },
         [&] { ClickWithoutWaiting(window->GetCloseButton()); }},
    });
    // Comes back once the close answered with "Yes" has stopped the render; the window is then
    // still open with its close pending.
    main->RenderStill(&setting, image, nullptr, -1, false, false);
    EXPECT_TRUE(steps.Done());
    EXPECT_TRUE(pausedSeen);
    EXPECT_TRUE(stopGreyedWhilePaused);
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].key, StillRenderingKey);
    EXPECT_TRUE(window->IsClosePending());
    ASSERT_TRUE(IsOpen(window));
    // Tells the window that the render has returned, which lets the pending close complete.
    window->RenderFinished();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !IsOpen(window); }, EffectWaitMs));
}

TEST_F(EditRenderWindow, ZoomButtonsChangeTheScaleAndTheViewWithinTheBody)
{
    VornMUIRenderWindow* window = OpenWithPicture(3000, 2000);
    ASSERT_NE(window, nullptr);
    ZoomRenderImageWindow* image = window->GetImageWindow();
    ASSERT_NE(image, nullptr);

    // Zooming in doubles the scale from the fitted 25 to 50 percent. The picture would then be
    // 1500 by 1000, larger than the body, so the view fills the body from its top left corner.
    Click(window->GetZoomInButton());
    EXPECT_EQ(TextOf(window->GetScaleEdit()), "Scale:  50 %");
    EXPECT_EQ(image->GetClientSize(), wxSize(800, 600)) << "the body bounds the zoomed view";
    EXPECT_EQ(image->GetPosition(), wxPoint(0, 0));
    EXPECT_TRUE(image->IsShown());

    Click(window->GetZoomInButton());
    EXPECT_EQ(TextOf(window->GetScaleEdit()), "Scale:  100 %");
    EXPECT_EQ(image->GetClientSize(), wxSize(800, 600));

    Click(window->GetZoomOutButton());
    Click(window->GetZoomOutButton());
    EXPECT_EQ(TextOf(window->GetScaleEdit()), "Scale:  25 %");
    EXPECT_EQ(image->GetClientSize(), wxSize(750, 500)) << "back at the fit";
    EXPECT_EQ(image->GetPosition(), wxPoint(25, 50));
    // The fitted scale is the lower limit, so one more click changes nothing.
    Click(window->GetZoomOutButton());
    EXPECT_EQ(TextOf(window->GetScaleEdit()), "Scale:  25 %") << "never below the fit";
}

TEST_F(EditRenderWindow, ThePanToggleLetsTheZoomedPictureBeDragged)
{
    VornMUIRenderWindow* window = OpenWithPicture(3000, 2000);
    ASSERT_NE(window, nullptr);
    ZoomRenderImageWindow* image = window->GetImageWindow();
    // Two steps bring the picture to its full 3000 by 2000 in a view of 800 by 600, which leaves
    // room to drag in both directions.
    Click(window->GetZoomInButton());
    Click(window->GetZoomInButton());
    // Presses at the centre, moves 60 pixels left and 40 up, and releases. The pump after the
    // press lets it be handled before the pointer moves.
    const auto drag = [image] {
        const wxPoint centre = realpointer::ScreenCentre(image);
        realpointer::PointerTo(centre);
        wxUIActionSimulator pointer;
        pointer.MouseDown();
        EmbeddedArvelle::Pump(30);
        realpointer::PointerTo(centre + wxPoint(-60, -40));
        pointer.MouseUp();
        EmbeddedArvelle::Pump(30);
    };
    const wxPoint before(image->GetOffsetX(), image->GetOffsetY());
    drag();
    EXPECT_EQ(wxPoint(image->GetOffsetX(), image->GetOffsetY()), before) << "no pan without pan mode";

    Click(window->GetPanButton());
    EXPECT_TRUE(window->GetPanButton()->GetOn());
    drag();
    EXPECT_NE(wxPoint(image->GetOffsetX(), image->GetOffsetY()), before);

    Click(window->GetPanButton());
    // Read after pan mode is switched off, so the comparison covers the drag alone and not the
    // click on the button.
    const wxPoint panned(image->GetOffsetX(), image->GetOffsetY());
    drag();
    EXPECT_EQ(wxPoint(image->GetOffsetX(), image->GetOffsetY()), panned) << "pan mode off again";
}

TEST_F(EditRenderWindow, TheMinimiseButtonStowsAFinishedPicture)
{
    VornMUIRenderWindow* window = OpenWithPicture(96, 44, 451, 111);
    ASSERT_NE(window, nullptr);
    Click(window->GetMinimiseButton());
    // Stowing hides the window but does not close it: it stays among the panel's open editors.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return stow->IsEditorStowed(window); }, EffectWaitMs));
    EXPECT_TRUE(IsOpen(window));
    EXPECT_FALSE(window->IsShown());
}

TEST_F(EditRenderWindow, WithTheCropWindowShownTheCroppedPartIsSizedAndFitted)
{
    main->ShowCropWindow(true);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->IsCropWindowShown(); }, EffectWaitMs));
    RenderGeometry geometry;
    ASSERT_TRUE(main->ComputeRenderGeometry(2400, 1600, false, geometry, false));
    ASSERT_TRUE(geometry.crop);
    // Without a region smaller than the full picture the cropped and the whole case would be the
    // same, and the comparisons below would prove nothing.
    ASSERT_LT(geometry.regionWidth, geometry.fullWidth) << "the crop window covers part of the view";

    int w = 0;
    int h = 0;
    float zoom = 0.0f;
    // With the last argument true the fit has to go by the cropped region, so it must equal an
    // ordinary fit of a picture of the region's size.
    FitImageToDisplay(2400, 1600, w, h, zoom, true);
    int fullW = 0;
    int fullH = 0;
    float fullZoom = 0.0f;
    // Despite their names, fullW, fullH and fullZoom hold the fit of the region, taken as if it
    // were a whole picture.
    FitImageToDisplay(geometry.regionWidth, geometry.regionHeight, fullW, fullH, fullZoom, false);
    EXPECT_EQ(wxSize(w, h), wxSize(fullW, fullH));
    EXPECT_FLOAT_EQ(zoom, fullZoom);

    const VornRenderEntry setting = SmallSetting(2400, 1600, 1);
    VornMUIRenderWindow* cropped = Open(451, 111);
    VornMUIRenderWindow* whole = Open(451, 111);
    ASSERT_NE(cropped, nullptr);
    ASSERT_NE(whole, nullptr);
    // The second argument decides about cropping, not the visible crop window alone: with true the
    // buffer has the region's size, with false it keeps the full 2400 by 1600.
    const Bitmap* croppedBuffer = cropped->PrepareImageWindow(setting, true)->GetBuffer();
    const Bitmap* wholeBuffer = whole->PrepareImageWindow(setting, false)->GetBuffer();
    EXPECT_EQ(wxSize(croppedBuffer->GetWidth(), croppedBuffer->GetHeight()),
              wxSize(geometry.regionWidth, geometry.regionHeight));
    EXPECT_EQ(wxSize(wholeBuffer->GetWidth(), wholeBuffer->GetHeight()), wxSize(2400, 1600));
}
