// Render image windows in the running program under Xvfb: rectangles of
// the bottom-up buffer reach the right screen rows, closing stops the
// render, the zoom window's sizes, zoom steps and panning with the real
// pointer, read back from the screen.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "BoxText.h"
#include "BrowseModeTest.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornUI/VornEdit.h"
#include "VornUtil/Bitmap.h"
#include "browse/panels/VornStatusWidget.h"
#include "renderroom/ConvertImageRegion.h"
#include "renderroom/RenderImageWindow.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/ZoomRenderImageWindow.h"

using imagepixels::PixelOf;
using imagepixels::ScreenImage;
using realpointer::PointerTo;

namespace
{
// Picture row pictureY (from the top) sits in buffer row height - 1 - pictureY.
void SetPicturePixel(Bitmap& bitmap, int x, int pictureY, const wxColour& colour)
{
    // The bitmap must have three bytes a pixel, and the caller keeps x and pictureY inside it, as
    // nothing is checked here. In a 6 x 4 bitmap picture pixel (1, 0) is in buffer row 3, at byte
    // (3 * 6 + 1) * 3 = 57.
    unsigned char* const pixel =
        bitmap.GetData() + (static_cast<std::size_t>(bitmap.GetHeight() - 1 - pictureY) * bitmap.GetWidth() + x) * 3;
    pixel[0] = colour.Red();
    pixel[1] = colour.Green();
    pixel[2] = colour.Blue();
}

// Every picture pixel tells where it is.
wxColour Coded(int x, int pictureY)
{
    // The products wrap at 256, so column 86 gives 2, yet no two coordinates below 256 share a
    // value because 3 is odd. The fixed blue keeps even pixel (0, 0) different from the black of
    // an unpainted buffer.
    return wxColour(static_cast<unsigned char>(x * 3), static_cast<unsigned char>(pictureY * 3), 77);
}

void FillCoded(Bitmap& bitmap)
{
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            SetPicturePixel(bitmap, x, y, Coded(x, y));
}

wxImage OnScreen(const wxWindow* window)
{
    // Reads the real screen, not the window's buffer, so whatever covers the window is read too.
    // The window has to be shown and on top.
    return ScreenImage(wxRect(window->GetScreenPosition(), window->GetClientSize()));
}

TEST(RenderImageRegion, HalfZoomTakesEverySecondPixelAndDoubleZoomMakesBlocks)
{
    // This test has no fixture to start the program for it, and wxBitmap needs the display
    // connection.
    ASSERT_NE(EmbeddedArvelle::Start(), nullptr) << "needs an X display (run under xvfb-run)";
    Bitmap source(6, 4, 3, 0);
    FillCoded(source);
    const struct
    {
        // The region is in picture coordinates with y from the top, and a limit of -1 means none.
        // Region 9 x 9 at (4, 2) is cut to the 2 x 2 pixels left in the 6 x 4 source. The last
        // case would be 12 x 8 at double zoom and is cut to 5 x 3.
        int x, y, w, h;
        float zoom;
        int maxW, maxH;
        int outW, outH;
        // Output pixel (1, 1) shows this picture pixel.
        int shownX, shownY;
    } cases[] = {
        {0, 0, 6, 4, 0.5f, -1, -1, 3, 2, 2, 2}, {1, 1, 2, 2, 2.0f, -1, -1, 4, 4, 1, 1},
        {1, 1, 2, 2, 2.0f, -1, -1, 4, 4, 1, 1}, {2, 0, 3, 3, 1.0f, -1, -1, 3, 3, 3, 1},
        {4, 2, 9, 9, 1.0f, -1, -1, 2, 2, 5, 3}, {0, 0, 6, 4, 2.0f, 5, 3, 5, 3, 0, 0},
    };
    for (const auto& c : cases)
    {
        wxBitmap out;
        ASSERT_TRUE(ConvertImageRegion(source, c.x, c.y, c.w, c.h, c.zoom, out, c.maxW, c.maxH));
        EXPECT_EQ(out.GetWidth(), c.outW);
        EXPECT_EQ(out.GetHeight(), c.outH);
        const wxImage image = out.ConvertToImage();
        EXPECT_EQ(PixelOf(image, 1, 1), Coded(c.shownX, c.shownY)) << "zoom " << c.zoom << " at " << c.x << "," << c.y;
        // Whatever the zoom or the limits, the output starts at the region's own top left pixel.
        EXPECT_EQ(PixelOf(image, 0, 0), Coded(c.x, c.y));
    }
    // Half zoom: the picture's every second row and column, read top down.
    wxBitmap half;
    ASSERT_TRUE(ConvertImageRegion(source, 0, 0, 6, 4, 0.5f, half, -1, -1));
    const wxImage halfImage = half.ConvertToImage();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(PixelOf(halfImage, j, i), Coded(2 * j, 2 * i));
    // Double zoom: each pixel a 2 x 2 block.
    wxBitmap twice;
    ASSERT_TRUE(ConvertImageRegion(source, 0, 0, 6, 4, 2.0f, twice, -1, -1));
    const wxImage twiceImage = twice.ConvertToImage();
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(PixelOf(twiceImage, j, i), Coded(j / 2, i / 2));

    // Zooms between the powers of two scale the whole region too: the
    // last output column shows the region's last columns, not a crop.
    for (const float zoom : {0.75f, 1.5f})
    {
        wxBitmap scaled;
        ASSERT_TRUE(ConvertImageRegion(source, 0, 0, 6, 4, zoom, scaled, -1, -1));
        const wxImage image = scaled.ConvertToImage();
        // At zoom 1.5 six columns become nine; the last, 8, shows picture column 8 / 1.5 = 5.33,
        // cut to 5. An unscaled copy would show another column there.
        const int last = image.GetWidth() - 1;
        EXPECT_EQ(PixelOf(image, last, 0), Coded(static_cast<int>(last / zoom), 0)) << "zoom " << zoom;
        EXPECT_GE(static_cast<int>(last / zoom), 4) << "zoom " << zoom;
    }

    // Column 6 is one past the end of the six-column source. Both refused calls must leave the
    // output bitmap without an image.
    wxBitmap untouched;
    EXPECT_FALSE(ConvertImageRegion(source, 6, 0, 2, 2, 1.0f, untouched, -1, -1)) << "outside the buffer";
    EXPECT_FALSE(ConvertImageRegion(Bitmap(), 0, 0, 2, 2, 1.0f, untouched, -1, -1));
    EXPECT_FALSE(untouched.IsOk());
}

class RenderWindowTest : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        // Without a border the frame's children sit exactly at its corner, and 240 x 200 leaves
        // room for the largest window shown here, 120 x 100.
        frame = new wxFrame(nullptr, wxID_ANY, "render", wxPoint(60, 60), wxSize(240, 200),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        frame->Show();
        frame->Raise();
        // Pixels are read back from the screen and the pointer clicks there, so no test may start
        // before the frame is really visible.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return frame->IsShownOnScreen(); }, EffectWaitMs));
    }

    void TearDown() override
    {
        if (app == nullptr)
            return;
        wxUIActionSimulator().MouseUp();
        // The render windows are made with new as children of this frame and go with it, so a test
        // that stops early need not delete its own.
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
        // A test that failed in the middle of a pan could leave the program busy; the count is
        // reset so that the next test starts idle.
        app->ResetBusy();
    }

    // Waits until the window shows on screen what the check wants.
    template <class Check>
    bool ShownOnScreen(const wxWindow* window, Check check)
    {
        // A new screen shot is taken for each try, since painting follows some time after the call
        // that caused it. False means that the wait ran out.
        return EmbeddedArvelle::PumpUntil([&] { return check(OnScreen(window)); }, EffectWaitMs);
    }

    wxFrame* frame = nullptr;
};

using RenderImageWindowOnScreen = RenderWindowTest;

TEST_F(RenderImageWindowOnScreen, FinishedRectangleOfTheBottomRowsShowsAtTheWindowsBottom)
{
    auto* window = new RenderImageWindow(frame, 0, 0, 120, 100);
    window->Show();
    window->SetBufferSize(120, 100);
    Bitmap* buffer = window->GetBuffer();
    ASSERT_NE(buffer, nullptr);
    FillCoded(*buffer);
    // The corners are buffer coordinates and both belong to the rectangle. Buffer rows 0 to 9 are
    // the lowest ones, so in this 100-row window the square appears in picture rows 90 to 99.
    ASSERT_TRUE(window->RectDone(0, 0, 9, 9));

    wxImage shot;
    ASSERT_TRUE(ShownOnScreen(window, [&](const wxImage& image) {
        shot = image;
        return PixelOf(image, 0, 99) == Coded(0, 99);
    }));
    for (const wxPoint& p : {wxPoint(0, 90), wxPoint(9, 90), wxPoint(5, 95), wxPoint(9, 99)})
        EXPECT_EQ(PixelOf(shot, p), Coded(p.x, p.y)) << p.x << "," << p.y;
    // These points lie just outside the square or far from it. The whole buffer is already filled,
    // so black here proves that only the finished rectangle was painted.
    for (const wxPoint& p : {wxPoint(0, 89), wxPoint(10, 95), wxPoint(5, 5), wxPoint(119, 0)})
        EXPECT_EQ(PixelOf(shot, p), *wxBLACK) << "not yet finished: " << p.x << "," << p.y;

    // Unchanged size keeps the buffer; a repaint shows what was drawn.
    window->SetBufferSize(120, 100);
    EXPECT_EQ(window->GetBuffer(), buffer);
    window->Refresh(false);
    EXPECT_TRUE(ShownOnScreen(window, [](const wxImage& image) { return PixelOf(image, 5, 95) == Coded(5, 95); }));

    window->Clear();
    EXPECT_EQ(buffer->GetData()[0], 0);
    EXPECT_TRUE(ShownOnScreen(window, [](const wxImage& image) { return PixelOf(image, 5, 95) == *wxBLACK; }))
        << "a cleared window shows black";
}

TEST_F(RenderImageWindowOnScreen, ClosingStopsTheRenderAndRefusesLaterRectangles)
{
    auto* window = new RenderImageWindow(frame, 0, 0, 60, 40);
    window->Show();
    window->SetBufferSize(60, 40);
    // Turns null when the window is deleted, which lets the test ask whether it still exists
    // without touching freed memory.
    const wxWeakRef<RenderImageWindow> alive(window);
    VornRenderCallBack callback(window);
    window->SetRenderCallBack(&callback);
    // Gives the percentage field something to show, so that the empty field after closing means it
    // was cleared. A result of 1 tells the render to go on, 0 to stop.
    ASSERT_EQ(callback.Progress(30.0f, 0), 1);
    ASSERT_EQ(callback.RectDone(0, 0, 9, 9, 0), 1);

    window->Close();
    EXPECT_TRUE(callback.IsStopped());
    EXPECT_EQ(Text(browse->GetStatusWidget()->GetTextField()), "Stopping...");
    EXPECT_EQ(Text(browse->GetStatusWidget()->GetPercentField()), "") << "the percentage is cleared";
    EXPECT_EQ(callback.RectDone(0, 0, 9, 9, 1), 0);
    EXPECT_EQ(callback.KeepGoing(), 0);

    // The render still holds the buffer: the window waits for it to let go.
    EmbeddedArvelle::Pump(50);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(window->RectDone(0, 0, 9, 9));
    EXPECT_NE(window->GetBuffer(), nullptr);
    // Taking the callback away is how the render lets go, and only now may the closed window be
    // deleted. It also has to happen before the local callback goes out of scope.
    window->SetRenderCallBack(nullptr);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !alive; }, EffectWaitMs));

    auto* idle = new RenderImageWindow(frame, 0, 0, 60, 40);
    const wxWeakRef<RenderImageWindow> idleAlive(idle);
    idle->SetBufferSize(60, 40);
    idle->Close();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !idleAlive; },
                                           EffectWaitMs)) << "without a render it goes at once";
}

TEST_F(RenderImageWindowOnScreen, StatusWheelTurnsInTheStatusStrip)
{
    auto* window = new RenderImageWindow(frame, 0, 0, 60, 40);
    // The wheel reads this variable as its clock, in milliseconds. It moves only when the test
    // changes it, so a phase stays on show however long the event loop takes.
    long long now = 0;
    {
        // The callback lives in an inner block so that it is gone before the window it reports to
        // is destroyed.
        VornRenderCallBack callback(window, [&now] { return now; });
        VornEdit* status = browse->GetStatusWidget()->GetTextField();
        // The mark *#* in the text is where the wheel's character goes; a text without the mark,
        // like the one further down, ends the wheel.
        ASSERT_EQ(callback.StatusText("Preparing Terrain *#*", 0), 1);
        EXPECT_EQ(Text(status), "Preparing Terrain |");
        now = 500;
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(status) == "Preparing Terrain /"; }, EffectWaitMs))
            << "the wheel's timer shows the next phase";
        now = 1500;
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Text(status) == "Preparing Terrain \\"; }, EffectWaitMs));
        ASSERT_EQ(callback.StatusText("Rendering", 0), 1);
        now = 2000;
        // Long enough for a timer still running to put a wheel phase over the plain text.
        EmbeddedArvelle::Pump(200);
        EXPECT_EQ(Text(status), "Rendering");
    }
    window->Destroy();
}

// Shows a plain text as soon as the wheel's second phase is shown, as a
// command run by the tick's own yield would.
class WheelStoppedInItsTick : public VornRenderCallBack
{
public:
    // The clock is held by reference, so now has to outlive this object.
    WheelStoppedInItsTick(BaseRenderImageWindow* window, long long& now)
        : VornRenderCallBack(window, [&now] { return now; })
    {
    }
    bool stoppedInTick = false;

protected:
    void ShowStatus(const std::string& text) override
    {
        // The base shows the phase first; the nested StatusText then stops the wheel while the
        // tick that called this function has not yet returned.
        VornRenderCallBack::ShowStatus(text);
        if (!stoppedInTick && text == "Preparing Terrain /")
        {
            // Set before the call because StatusText may come back into this function before it
            // returns.
            stoppedInTick = true;
            StatusText("Rendering", 0);
        }
    }
};

TEST_F(RenderImageWindowOnScreen, WheelStoppedFromInsideItsOwnTickEndsCleanly)
{
    auto* window = new RenderImageWindow(frame, 0, 0, 60, 40);
    long long now = 0;
    {
        WheelStoppedInItsTick callback(window, now);
        VornEdit* status = browse->GetStatusWidget()->GetTextField();
        ASSERT_EQ(callback.StatusText("Preparing Terrain *#*", 0), 1);
        now = 500;
        // Waits for the flag, not for the text: the second phase is replaced by the plain text
        // within the same tick, so a check made between events would not see it.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return callback.stoppedInTick; }, EffectWaitMs));
        now = 1000;
        EmbeddedArvelle::Pump(200);
        EXPECT_EQ(Text(status), "Rendering") << "the stopped wheel turns no more";
    }
    window->Destroy();
}

using ZoomRenderImageWindowOnScreen = RenderWindowTest;

TEST_F(ZoomRenderImageWindowOnScreen, SameImageSizeKeepsTheBufferAndItsPixels)
{
    auto* window = new ZoomRenderImageWindow();
    ASSERT_TRUE(window->Create(80, 60, 1.0f, 0, 0, frame));
    Bitmap* buffer = window->GetBuffer();
    ASSERT_NE(buffer, nullptr);
    FillCoded(*buffer);
    window->SetImageSize(80, 60, 1.0f);
    EXPECT_EQ(window->GetBuffer(), buffer);
    // Byte 3 is the red of the second pixel in the bottom row, picture pixel (1, 59), which is 3.
    // The first pixel's red is 0 in a black buffer as well and would prove nothing.
    EXPECT_EQ(buffer->GetData()[3], Coded(1, 59).Red());

    window->SetImageSize(80, 60, 0.5f);
    EXPECT_EQ(window->GetClientSize(), wxSize(40, 30));
    ASSERT_NE(window->GetBuffer(), nullptr);
    EXPECT_EQ(window->GetBuffer()->GetData()[3], 0) << "a new display size makes a new black buffer";
}

TEST_F(ZoomRenderImageWindowOnScreen, ZoomStepsReturnToTheFitAndZoomedSizesFollowTheLimits)
{
    auto* window = new ZoomRenderImageWindow();
    ASSERT_TRUE(window->Create(80, 60, 1.0f, 0, 0, frame));
    window->ZoomOut(true);
    EXPECT_EQ(window->GetZoom(), 1.0f) << "no zooming out below the fit";
    // At zoom 2 the 80 x 60 view covers 40 x 30 picture pixels. Around the centre (40, 30) it
    // therefore starts at (40 - 20, 30 - 15) = (20, 15).
    window->ZoomIn(true);
    EXPECT_EQ(window->GetZoom(), 2.0f);
    EXPECT_EQ(window->GetOffsetX(), 20) << "the centre stays at the centre";
    EXPECT_EQ(window->GetOffsetY(), 15);
    window->ZoomIn(true);
    window->ZoomOut(true);
    window->ZoomOut(true);
    EXPECT_EQ(window->GetZoom(), window->GetMinZoom());
    EXPECT_EQ(window->GetOffsetX(), 0);
    EXPECT_EQ(window->GetOffsetY(), 0);

    // A new image size returns to the fit: the whole picture, not the part
    // a zoomed view showed.
    window->ZoomIn(true);
    window->SetImageSize(80, 60, 1.0f);
    EXPECT_EQ(window->GetZoom(), 1.0f);
    EXPECT_EQ(window->GetOffsetX(), 0);
    EXPECT_EQ(window->GetOffsetY(), 0);

    const struct
    {
        // The limits count only above the fit: at 0.5 and 1.0 the size stays 80 x 60 despite a
        // limit of 10. At 2.0 the picture is 160 x 120, which is cut to 100 x 100 or fits within
        // 1000.
        double zoom;
        int maxW, maxH, w, h;
    } cases[] = {{0.5, 10, 10, 80, 60}, {1.0, 10, 10, 80, 60}, {2.0, 100, 100, 100, 100}, {2.0, 1000, 1000, 160, 120}};
    for (const auto& c : cases)
    {
        int w = 0;
        int h = 0;
        window->GetZoomedSize(c.zoom, c.maxW, c.maxH, w, h);
        EXPECT_EQ(w, c.w) << "zoom " << c.zoom;
        EXPECT_EQ(h, c.h) << "zoom " << c.zoom;
    }
}

TEST_F(ZoomRenderImageWindowOnScreen, ViewSizeKeepsTheCentreAndNeverOutgrowsTheZoomedPicture)
{
    auto* window = new ZoomRenderImageWindow();
    ASSERT_TRUE(window->Create(80, 60, 1.0f, 0, 0, frame));
    window->Show();
    Bitmap picture(80, 60, 3, 0);
    FillCoded(picture);
    window->SetImage(&picture, false);
    window->SetViewSize(100, 100);
    EXPECT_EQ(window->GetClientSize(), wxSize(80, 60)) << "larger than the picture at this zoom";

    window->ZoomIn(true);
    // At zoom 2 this view covers 60 x 45 picture pixels. Centred exactly on (40, 30) it would
    // start at (10, 7.5); the whole offsets expected below are within one pixel of that.
    window->SetViewSize(120, 90);
    EXPECT_EQ(window->GetClientSize(), wxSize(120, 90));
    // The centre (40, 30) of the zoomed view stays where it was.
    EXPECT_EQ(window->GetOffsetX(), 9);
    EXPECT_EQ(window->GetOffsetY(), 7);
    wxImage shot;
    ASSERT_TRUE(ShownOnScreen(window, [&](const wxImage& image) {
        shot = image;
        return PixelOf(image, 0, 0) == Coded(9, 7);
    }));
    // A screen pixel is halved and rounded down to find its picture pixel: (119, 89) is (59, 44)
    // past the offset, and (61, 33) is (30, 16) past it.
    EXPECT_EQ(PixelOf(shot, 119, 89), Coded(9 + 59, 7 + 44));
    EXPECT_EQ(PixelOf(shot, 61, 33), Coded(9 + 30, 7 + 16));
}

TEST_F(ZoomRenderImageWindowOnScreen, DraggingPansOnlyAZoomedPicture)
{
    auto* window = new ZoomRenderImageWindow();
    ASSERT_TRUE(window->Create(80, 60, 1.0f, 0, 0, frame));
    window->Show();
    Bitmap picture(80, 60, 3, 0);
    FillCoded(picture);
    window->SetImage(&picture, false);
    window->SetDragMode(true);
    window->Refresh(false);
    ASSERT_TRUE(ShownOnScreen(window, [](const wxImage& image) { return PixelOf(image, 10, 10) == Coded(10, 10); }));

    const auto drag = [&](wxPoint from, wxPoint by) {
        wxUIActionSimulator mouse;
        PointerTo(window->ClientToScreen(from));
        mouse.MouseDown();
        // The press has to be handled before the pointer moves, or the pan would not start from
        // the point the test chose.
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return window->IsDragging(); }, EffectWaitMs));
        EXPECT_TRUE(app->IsBusy()) << "panning holds the program busy";
        PointerTo(window->ClientToScreen(from + by));
        mouse.MouseUp();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !window->IsDragging(); }, EffectWaitMs));
        EXPECT_FALSE(app->IsBusy());
    };
    // At the fit the press still counts as a drag and makes the program busy, but there is no
    // hidden part to move to, so the offsets stay 0.
    drag(wxPoint(40, 30), wxPoint(-20, -10));
    EXPECT_EQ(window->GetOffsetX(), 0) << "the fit does not pan";
    EXPECT_EQ(window->GetOffsetY(), 0);

    window->ZoomIn(true);
    ASSERT_TRUE(ShownOnScreen(window, [](const wxImage& image) { return PixelOf(image, 0, 0) == Coded(20, 15); }));
    // Twenty and ten screen pixels are ten and five picture pixels at zoom 2. Dragging left and up
    // shows more of the right and bottom, so the offsets grow from (20, 15) towards (30, 20).
    drag(wxPoint(40, 30), wxPoint(-20, -10));
    // Half a pixel of pointer travel rounds towards the press.
    EXPECT_EQ(window->GetOffsetX(), 29);
    EXPECT_EQ(window->GetOffsetY(), 19);
    // The offsets grew by 9 and 4, which is 18 and 8 screen pixels, so the newly uncovered bands
    // begin at column 62 and row 52. The points checked below lie on both sides of these edges and
    // in the corner where the bands meet.
    wxImage shot;
    ASSERT_TRUE(ShownOnScreen(window, [&](const wxImage& image) {
        shot = image;
        return PixelOf(image, 0, 0) == Coded(29, 19);
    }));
    // The moved part and the uncovered bands meet without a seam.
    for (const wxPoint& p : {wxPoint(11, 7), wxPoint(79, 59), wxPoint(79, 3), wxPoint(3, 59), wxPoint(60, 3), wxPoint(2, 50)})
        EXPECT_EQ(PixelOf(shot, p), Coded(29 + p.x / 2, 19 + p.y / 2)) << p.x << "," << p.y;

    // This asks for 30 and 20 picture pixels back, more than the 29 and 19 there are before the
    // edge.
    drag(wxPoint(10, 10), wxPoint(60, 40));
    EXPECT_EQ(window->GetOffsetX(), 0) << "panning stops at the picture's edge";
    EXPECT_EQ(window->GetOffsetY(), 0);

    // A window that goes in the middle of a pan leaves the program idle.
    PointerTo(window->ClientToScreen(wxPoint(40, 30)));
    // The button is left down on purpose, so that the window is still panning when it is
    // destroyed; TearDown releases it.
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return window->IsDragging(); }, EffectWaitMs));
    window->Destroy();
    // Asked directly after Destroy with no events pumped between, so the window itself has to end
    // the busy state as it goes.
    EXPECT_FALSE(app->IsBusy());
}
} // namespace
