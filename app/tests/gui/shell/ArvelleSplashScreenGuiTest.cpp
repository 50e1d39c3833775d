// The start-up splash: the picture taken in turn from the splash folder, the
// composed picture (artwork over the picture through its alpha, the black
// fallback without artwork), the message area and the window in its frame.
#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "ProgramTest.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ScratchFolder.h"
#include "VornTesting/WxTestApp.h"
#include "VornUI/AssetManager.h"
#include "services/GlobalAssets.h"
#include "shell/ArvelleSplashScreen.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/PickSplashImage.h"
#include "shell/SplashBase.h"
#include "shell/StartupCallback.h"
#include "shell/VornApp.h"

namespace
{
using imagepixels::ColourDistance;
using imagepixels::PixelOf;

// Constructed from a size alone, the image has colour but no alpha channel, and every pixel is the
// same, so a test can name the exact colour it expects.
wxImage Solid(int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed save leaves only this
// helper: the calling test carries on, already marked as failed.
void SavePicture(const ScratchFolder& folder, const std::string& name, const wxColour& colour, wxBitmapType type)
{
    // The 4 by 4 size differs from the 10 by 10 black fallback, so the size alone tells whether a
    // saved picture was taken.
    ASSERT_TRUE(Solid(4, 4, colour).SaveFile(wxString::FromUTF8(folder.File(name)), type)) << name;
}


// The conversion makes a separate image, so a snapshot taken before AddText stays as it was and
// can be compared with a later one.
wxImage Composed(const SplashBase& splash) { return splash.GetBitmap()->ConvertToImage(); }

// Bright pixels (any channel above 200) in the rectangle.
int BrightPixels(const wxImage& image, const wxRect& r)
{
    // A pixel counts only when red, green and blue are all above 200, which means nearly white.
    // Pure green (0, 255, 0) is not counted.
    int count = 0;
    // GetRight and GetBottom give the last column and row inside the rectangle, hence the + 1. The
    // rectangle must lie within the image, as the coordinates are not clipped.
    for (int y = r.y; y < r.GetBottom() + 1; ++y)
        for (int x = r.x; x < r.GetRight() + 1; ++x)
            count += image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 200 && image.GetBlue(x, y) > 200;
    return count;
}

// The program running, for its image handlers and assets.
class SplashFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FailTestsOnWxAsserts();
        ASSERT_NE(EmbeddedArvelle::Start(), nullptr) << "needs an X display (run under xvfb-run)";
    }
};

using SplashFallback = SplashFolder;

// The message area in the coordinates of the composed picture. Comparisons with the artwork have
// to leave it out, and messages must not draw beyond it.
const wxRect TextArea(SplashBase::TextAreaX, SplashBase::TextAreaY, SplashBase::TextAreaWidth,
                      SplashBase::TextAreaHeight);

// For tests that need the real artwork. They take sizes and expected pixels from these two images,
// so the expectations follow the artwork.
class Splash : public ProgramTest
{
protected:
    void SetUp() override
    {
        FailTestsOnWxAsserts();
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        // The composed picture is judged against this image and its alpha, so a test cannot go on
        // without either of them.
        ASSERT_TRUE(GlobalAssetManager.LoadImageA("splash_v2.png", artwork));
        ASSERT_TRUE(GlobalAssetManager.LoadImageA("splash_v2_alpha.png", alpha));
    }

    wxImage artwork;
    wxImage alpha;
};
} // namespace

TEST_F(SplashFolder, TakesThePicturesInTurnByName)
{
    ScratchFolder folder;
    // Three of these files take part in the turn: a.png, b.PNG with its ending in capitals, and
    // c.jpg. The bitmap and the text file must be passed over, so white never appears.
    SavePicture(folder, "a.png", *wxRED, wxBITMAP_TYPE_PNG);
    SavePicture(folder, "b.PNG", *wxGREEN, wxBITMAP_TYPE_PNG);
    SavePicture(folder, "c.jpg", *wxBLUE, wxBITMAP_TYPE_JPEG);
    SavePicture(folder, "d.bmp", *wxWHITE, wxBITMAP_TYPE_BMP);
    folder.Write("notes.txt", "not a picture");
    // With three usable pictures, stored 1 shows the second and leaves 2, while stored 2 shows the
    // third and wraps to 0. Numbers outside 0 to 2, such as 7 and -1, start again with the first
    // and leave 1.
    const struct
    {
        int stored;
        wxColour shown;
        int next;
    } cases[] = {{0, *wxRED, 1}, {1, *wxGREEN, 2}, {2, *wxBLUE, 0}, {7, *wxRED, 1}, {-1, *wxRED, 1}};
    for (const auto& c : cases)
    {
        // PickSplashImage writes the next turn back into its argument, so it gets a copy and the
        // table keeps the starting value for the messages.
        int turn = c.stored;
        const auto picture = PickSplashImage(folder.Path(), turn);
        ASSERT_TRUE(picture->IsOk());
        EXPECT_EQ(picture->GetSize(), wxSize(4, 4)) << c.stored;
        // JPEG does not keep colours exactly, so the shade only has to be close.
        EXPECT_LT(ColourDistance(PixelOf(*picture, 1, 1), c.shown), 30) << "stored " << c.stored;
        EXPECT_EQ(turn, c.next) << "stored " << c.stored;
    }
}

TEST_F(SplashFolder, OnePictureEveryTime)
{
    ScratchFolder folder;
    SavePicture(folder, "only.png", *wxGREEN, wxBITMAP_TYPE_PNG);
    // With one picture the turn after 0 wraps straight back to 0, and the out-of-range 3 ends
    // there too.
    for (int stored : {0, 3})
    {
        int turn = stored;
        EXPECT_EQ(PickSplashImage(folder.Path(), turn)->GetSize(), wxSize(4, 4));
        EXPECT_EQ(turn, 0);
    }
}

TEST_F(SplashFolder, NothingToShowGivesASmallBlackPicture)
{
    ScratchFolder empty;
    ScratchFolder damaged;
    // The name makes this file a candidate, but its content cannot be decoded as a picture, so
    // this covers a failure in loading instead of in finding.
    damaged.Write("broken.png", "\x89PNG\r\n\x1a\n not really");
    ScratchFolder others;
    // This folder holds a readable picture, but of a type the splash does not take, so it must
    // count as empty.
    SavePicture(others, "picture.bmp", *wxRED, wxBITMAP_TYPE_BMP);
    // Wider than any picture the program decodes from outside.
    ScratchFolder oversized;
    // Only the width is extreme; with a height of one pixel the image stays cheap to make and
    // save.
    ASSERT_TRUE(wxImage(33000, 1).SaveFile(wxString::FromUTF8(oversized.File("wide.png")), wxBITMAP_TYPE_PNG));
    // Five ways to end up without a picture: no folder, an empty one, a damaged file, only an
    // unsuitable type and a picture that is too wide. All must give a valid black image and never
    // a null or invalid one.
    for (const std::string& path :
         {empty.Path() + "/missing", empty.Path(), damaged.Path(), others.Path(), oversized.Path()})
    {
        int turn = 5;
        const auto picture = PickSplashImage(path, turn);
        ASSERT_TRUE(picture->IsOk()) << path;
        EXPECT_EQ(picture->GetSize(), wxSize(10, 10)) << path;
        EXPECT_EQ(PixelOf(*picture, 5, 5), *wxBLACK) << path;
    }
}

TEST_F(Splash, PictureShowsThroughTheArtworksWindow)
{
    ASSERT_GE(artwork.GetWidth(), 972);
    ASSERT_GE(artwork.GetHeight(), 465);
    // The picture is as large as the artwork, so green lies behind every point of the window and
    // no black border can show through.
    const SplashBase splash(GlobalAssetManager,
                            std::make_unique<wxImage>(Solid(artwork.GetWidth(), artwork.GetHeight(), *wxGREEN)));
    int width = 0;
    int height = 0;
    splash.GetSize(&width, &height);
    EXPECT_EQ(wxSize(width, height), artwork.GetSize());
    const wxImage image = Composed(splash);
    int window = 0;
    // Taking every seventh column and row checks one pixel in 49, enough to cover the whole
    // picture without comparing each pixel.
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 7)
        {
            // The red channel serves as the alpha: 0 lets the picture through and 255 keeps the
            // artwork. Values in between are blends of the two and are not checked.
            const int keep = alpha.GetRed(x, y);
            if (TextArea.Contains(x, y) || (x > 800 && y > 430))
                continue; // the messages and the release are drawn there
            if (keep == 0)
            {
                ++window;
                ASSERT_EQ(PixelOf(image, x, y), *wxGREEN) << x << "," << y;
            }
            else if (keep == 255)
            {
                ASSERT_EQ(PixelOf(image, x, y), PixelOf(artwork, x, y)) << x << "," << y;
            }
        }
    // Guards against passing with nothing compared: an artwork without a window would never reach
    // the green check.
    EXPECT_GT(window, 2000) << "the artwork has a window for the picture";
}

TEST_F(Splash, SmallPictureSitsInTheMiddleOnBlack)
{
    // Centred at (cx, cy), a picture of 40 by 20 covers columns cx - 20 to cx + 19 and rows cy -
    // 10 to cy + 9.
    const SplashBase splash(GlobalAssetManager, std::make_unique<wxImage>(Solid(40, 20, *wxRED)));
    const wxImage image = Composed(splash);
    const int cx = artwork.GetWidth() / 2;
    const int cy = artwork.GetHeight() / 2;
    // The colours below are only visible where the alpha is 0, so this has to hold before they can
    // be tested.
    ASSERT_EQ(alpha.GetRed(cx, cy), 0) << "the middle shows the picture";
    EXPECT_EQ(PixelOf(image, cx - 20, cy - 10), *wxRED);
    EXPECT_EQ(PixelOf(image, cx + 19, cy + 9), *wxRED);
    // One pixel beyond the left edge, and in the next line one below the bottom edge, must already
    // be black, which pins the position and shows that the picture is not stretched.
    EXPECT_EQ(PixelOf(image, cx - 21, cy), *wxBLACK);
    EXPECT_EQ(PixelOf(image, cx, cy + 10), *wxBLACK);
}

TEST_F(Splash, ReleaseIsPrintedAtTheBottomRight)
{
    const SplashBase splash(GlobalAssetManager, std::make_unique<wxImage>(Solid(10, 10, *wxBLACK)));
    const wxImage image = Composed(splash);
    // A box of 120 by 16 pixels that ends at the release text's right and bottom limits.
    const wxRect release(SplashBase::ReleaseRight - 120, SplashBase::ReleaseBottom - 16, 120, 16);
    EXPECT_GT(BrightPixels(image, release), 20);
    // Without this the bright pixels found above could belong to the artwork and not to the
    // printed release.
    EXPECT_EQ(BrightPixels(artwork, release), 0) << "the artwork leaves the place plain";
}

TEST_F(Splash, MessagesScrollUpFromTheBottomRightAligned)
{
    SplashBase splash(GlobalAssetManager, std::make_unique<wxImage>(Solid(10, 10, *wxBLACK)));
    // Taken before any message; it shows that the area starts without bright pixels and is the
    // reference for the last check of this test.
    const wxImage before = Composed(splash);
    EXPECT_EQ(BrightPixels(before, TextArea), 0);

    splash.AddText("Starting OpenGL");
    splash.AddText("Starting OpenGL");
    splash.AddText("Init Texture Engine");
    // Only a message equal to the one just before it is dropped. This one follows a different text
    // and is kept, so four calls leave three messages.
    splash.AddText("Starting OpenGL");
    EXPECT_EQ(splash.GetMessages(),
              (std::vector<std::string>{"Starting OpenGL", "Init Texture Engine", "Starting OpenGL"}));
    const wxImage three = Composed(splash);
    // GetBottom is the last row inside the area, so starting 14 above it with a height of 15
    // covers exactly the last 15 rows.
    const wxRect bottomLine(TextArea.x, TextArea.GetBottom() - 14, TextArea.width, 15);
    EXPECT_GT(BrightPixels(three, bottomLine), 10) << "the newest is at the bottom";
    const wxRect upperHalf(TextArea.x, TextArea.y, TextArea.width, TextArea.height / 2);
    EXPECT_EQ(BrightPixels(three, upperHalf), 0) << "three lines fill only the bottom";
    // Right-aligned at the area's right edge.
    int rightmost = -1;
    // Goes through the line in strips one pixel wide; the last strip with a bright pixel is the
    // right end of the text. If nothing was drawn, -1 remains and the check fails.
    for (int x = TextArea.x; x <= TextArea.GetRight(); ++x)
        if (BrightPixels(three, wxRect(x, bottomLine.y, 1, bottomLine.height)) > 0)
            rightmost = x;
    // The three pixels of slack allow for blank space at the edge of the last letter.
    EXPECT_GE(rightmost, TextArea.GetRight() - 3);

    // A long message is cut to the area; many fill it to the top, and
    // nothing is drawn outside it.
    splash.AddText(std::string(200, 'W'));
    for (int i = 0; i < 40; ++i)
        splash.AddText("Message " + std::to_string(i));
    const wxImage full = Composed(splash);
    EXPECT_GT(BrightPixels(full, wxRect(TextArea.x, TextArea.y, TextArea.width, 20)), 10);
    for (int y = 0; y < full.GetHeight(); y += 3)
        for (int x = 0; x < full.GetWidth(); x += 3)
            if (!TextArea.Contains(x, y))
            {
                // Compared with the snapshot from before the first message, so any text spilling
                // over the area shows as a difference.
                ASSERT_EQ(PixelOf(full, x, y), PixelOf(before, x, y)) << x << "," << y;
            }
}

TEST_F(SplashFallback, WithoutArtworkABlackSquareThatTakesMessagesHarmlessly)
{
    // A manager with nothing loaded has no artwork to give, which makes SplashBase fall back to
    // its square of 300 by 300.
    AssetManager none;
    SplashBase splash(none, std::make_unique<wxImage>(Solid(50, 50, *wxRED)));
    int width = 0;
    int height = 0;
    splash.GetSize(&width, &height);
    EXPECT_EQ(wxSize(width, height), wxSize(300, 300));
    // The black alpha picture lets the picture through in the middle.
    const wxImage image = Composed(splash);
    // The 50 by 50 picture is centred in the square and covers 125 to 174 both ways, so (150, 150)
    // is red while (10, 10) lies outside it and stays black.
    EXPECT_EQ(PixelOf(image, 150, 150), *wxRED);
    EXPECT_EQ(PixelOf(image, 10, 10), *wxBLACK);
    // The text area lies outside the square: messages are kept, not drawn.
    splash.AddText("Starting OpenGL");
    splash.AddText("Init Texture Engine");
    EXPECT_EQ(splash.GetMessages().size(), 2u);
    const wxImage after = Composed(splash);
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            ASSERT_EQ(PixelOf(after, x, y), PixelOf(image, x, y)) << x << "," << y;
}

TEST_F(Splash, WindowFillsItsCentredFrameAndShowsTheStartUpTexts)
{
    MainWindow* main = app->GetMainWindow();
    // The first call makes the splash and later calls return the same one until the start-up
    // display is closed.
    ArvelleSplashScreen* screen = main->GetSplashScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(main->GetSplashScreen(), screen) << "made once";
    wxWindow* frame = screen->GetParent();
    ASSERT_NE(frame, nullptr);
    int width = 0;
    int height = 0;
    screen->GetSize(&width, &height);
    EXPECT_EQ(wxSize(width, height), artwork.GetSize());
    EXPECT_EQ(frame->GetClientSize(), artwork.GetSize());
    // The qualified name calls the size function of wxWindow itself, so this checks the real
    // window, while the call above asks the splash class for its size.
    EXPECT_EQ(screen->wxWindow::GetSize(), artwork.GetSize());
    // The frame's position is only read once it is on screen, because it may not have its final
    // place before that.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return frame->IsShownOnScreen(); }, EffectWaitMs));
    const wxRect display = wxDisplay(frame).GetGeometry();
    const wxRect placed = frame->GetScreenRect();
    // Centres are compared instead of corners, and the two pixels of slack take up the rounding of
    // the integer halves.
    EXPECT_NEAR(placed.x + placed.width / 2, display.x + display.width / 2, 2);
    EXPECT_NEAR(placed.y + placed.height / 2, display.y + display.height / 2, 2);

    StartupCallback startup(screen);
    startup.StatusText("Preparing GL Information");
    EXPECT_EQ(screen->GetSplash()->GetMessages().back(), "Preparing GL Information");
    // The window paints the composed picture, message included.
    wxBitmap target(width, height, 24);
    {
        // The inner block destroys the memory DC and so releases the bitmap, which must happen
        // before its pixels are read.
        wxMemoryDC dc(target);
        screen->OnDraw(&dc);
    }
    // The window's painting must equal the composed picture at every sampled point, so OnDraw may
    // neither shift it nor leave part of it undrawn.
    const wxImage shown = target.ConvertToImage();
    const wxImage composed = Composed(*screen->GetSplash());
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3)
            ASSERT_EQ(PixelOf(shown, x, y), PixelOf(composed, x, y)) << x << "," << y;
    EXPECT_GT(BrightPixels(shown, TextArea), 10) << "the message is drawn";

    main->CloseModeUI(AM_STARTUP);
    EmbeddedArvelle::Pump(100);
    ArvelleSplashScreen* again = main->GetSplashScreen();
    ASSERT_NE(again, nullptr) << "a new one after closing";
    // Asking for the splash again has made another one, so the start-up display has to be closed a
    // second time.
    main->CloseModeUI(AM_STARTUP);
    EmbeddedArvelle::Pump(50);
}
