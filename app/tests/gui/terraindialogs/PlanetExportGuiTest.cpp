// The planet export dialog in the running program under Xvfb: the texture
// rows that come and go with their switch, the square map resolution and its
// format limits, the option list that changes only with the format, the
// checks at OK, the question before replacing a file, a failed export, and
// the render pop-up's "Export Planet..." writing a map end to end.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ExportDialogTest.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornUI/StateImage.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornPopUpButton.h"
#include "edit/panels/MUIMainWindowMenuCG.h"
#include "edit/panels/VornMUIHQ.h"
#include "edit/panels/VornMUITopWindow.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "terraindialogs/VornMUIPlanetExport.h"

namespace
{
using realpointer::ClickAt;
using realpointer::ScreenCentre;

// Reads the file byte for byte in binary mode. A file that cannot be opened gives an empty string
// rather than an error, so a comparison with the expected text fails for a missing file as well.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Kept as a function to call, not as a pointer to one dialog: the pop-up test asks again at each
// step, and a null result tells it that the dialog has gone.
const auto ShownExport = &ShownDialog<VornMUIPlanetExport>;

// Adds the typed dialog pointer to the shared fixture. Tests that work on `planet` must call Open
// first; the pop-up test leaves it null and reaches the dialog through ShownExport instead.
class PlanetExport : public ExportDialogTest
{
protected:
    // Returns void because the ASSERT macros leave the function with a plain return. The typed
    // pointer is kept before the dialog is shown, so Choose and the tests can reach its rows from
    // then on.
    void Open()
    {
        VornMUIPlanetExport* made = main->CreatePlanetExport();
        ASSERT_NE(made, nullptr);
        planet = made;
        ShowDialog(made);
    }
    // The option counts from zero in the list of the present format: with a PNG name, Choose(1)
    // takes "16bit format". A name with a known format has to be typed first, since the list is
    // empty at opening.
    void Choose(int option) { ChooseListItem(planet->GetOptionsRow()->GetListBox(), option); }

    VornMUIPlanetExport* planet = nullptr;
};
} // namespace

TEST_F(PlanetExport, TextureRowsAreOutAtOpeningAndComeBackInOrderAboveTheEndMarker)
{
    Open();
    EXPECT_EQ(planet->GetTitleText(), "Export Planet");
    EXPECT_EQ(planet->GetSize(), VornMUIPlanetExport::DefaultSize);
    VornMainMUITreeControl* panel = planet->GetTreePanel();
    // This is a copy of the rows at this moment. It does not follow the panel, so the rows are
    // read again after each tick of the switch.
    const std::vector<VornMUIControl*> closed = Rows(panel);
    // Six rows with the end marker last, at index 5. The size is asserted, not just expected,
    // because the lines below index into the list.
    ASSERT_EQ(closed.size(), 6u);
    EXPECT_EQ(closed[0], planet->GetFileNameRow());
    EXPECT_EQ(closed[1], planet->GetResolutionRow());
    EXPECT_EQ(closed[2], planet->GetOptionsRow());
    EXPECT_EQ(closed[4], planet->GetTextureSwitch());
    EXPECT_TRUE(EndsWithTheMarker(panel));
    EXPECT_EQ(ValueOf(planet->GetTextureSwitch()), 0);
    EXPECT_FALSE(planet->GetTextureNameRow()->IsShown());

    Tick(planet->GetTextureSwitch());
    std::vector<VornMUIControl*> open = Rows(panel);
    // The two texture rows take indexes 5 and 6 and push the marker from 5 to 7, which makes 6 + 2
    // = 8 rows.
    ASSERT_EQ(open.size(), 8u);
    EXPECT_EQ(open[5], planet->GetTextureNameRow());
    EXPECT_EQ(open[6], planet->GetTextureResolutionRow());
    EXPECT_TRUE(EndsWithTheMarker(panel));
    EXPECT_TRUE(planet->GetTextureNameRow()->IsShown());
    const Vec2d texture = ValueOf(planet->GetTextureResolutionRow());
    EXPECT_EQ(texture.x, 128.0);
    EXPECT_EQ(texture.y, 128.0);

    // A typed name survives hiding.
    Type(planet->GetTextureNameRow(), 0, "pic.png");
    // Tick flips the switch, so this call hides the rows and the same call two lines on brings
    // them back.
    Tick(planet->GetTextureSwitch());
    EXPECT_EQ(Rows(panel).size(), 6u);
    Tick(planet->GetTextureSwitch());
    open = Rows(panel);
    ASSERT_EQ(open.size(), 8u);
    EXPECT_EQ(open[5], planet->GetTextureNameRow());
    EXPECT_EQ(TextOf(planet->GetTextureNameRow()), "pic.png");
}

// Read off the screen: OK wears the export button's images.
TEST_F(PlanetExport, OkWearsTheExportButton)
{
    Open();
    const VornwxBitmapCache* images = SkinImages("mui_dialog_export_states.sts");
    // Needed before the comparison below, which two null pointers would also pass.
    ASSERT_NE(images, nullptr);
    VornPushButton* ok = planet->GetOkButton();
    // Sharing the image set shows only which pictures the button was given; the pixels read
    // further down show that they are drawn.
    EXPECT_EQ(ok->GetImageCache(), images);
    WallpaperImageInfo<wxBitmap> info;
    ASSERT_TRUE(FindStateImage(images, VORNIMAGE_OFF, info));
    // The state's picture is one rectangle inside a larger bitmap, so it is cut out by the
    // position and size that FindStateImage filled in.
    const wxImage art = info.bitmap->GetSubBitmap(wxRect(info.x, info.y, info.width, info.height)).ConvertToImage();
    // Parks the pointer 30 pixels above and left of the dialog's corner, so that it does not rest
    // on the button while the screen is read against the off state.
    realpointer::PointerTo(planet->GetScreenPosition() - wxPoint(30, 30));
    EmbeddedArvelle::Pump(200);
    // Starts at the button's top left corner and has the size of the art, so one point names the
    // same pixel in both images.
    const wxImage shown = imagepixels::ScreenImage(wxRect(ok->GetScreenPosition(), art.GetSize()));
    // Samples the middle and a point 6 pixels from the left edge at half height. A colour distance
    // below 8 is accepted, and the x printed on failure tells which of the two points differed.
    for (const wxPoint at : {wxPoint(art.GetWidth() / 2, art.GetHeight() / 2), wxPoint(6, art.GetHeight() / 2)})
        EXPECT_LT(imagepixels::ColourDistance(imagepixels::PixelOf(shown, at), imagepixels::PixelOf(art, at)), 8)
            << at.x;
}

// Typing 300 makes the map 300 x 300; the format's limit then holds it, and
// the lower bound is 2.
TEST_F(PlanetExport, MapResolutionStaysSquareWithinTheFormatsLimit)
{
    Open();
    MUITreeTextEdits* map = planet->GetResolutionRow();
    // The action is stored and run later, because each step has to start from the values the step
    // before it left behind.
    struct Step
    {
        std::function<void()> act;
        double expected;
    };
    // The order matters, since each step builds on the last. The limit acts both on a change of
    // format (300 falls to 181 with .3ds) and on typing (300 becomes 181 again). A looser limit
    // does not bring back a larger value: after Choose(1) the map stays at 104 until 300 is typed.
    // The .3ds figure is the largest square within 32768 points: 181 x 181 = 32761, while 182 x
    // 182 = 33124.
    const Step steps[] = {
        {[&] { Type(map, 0, "300"); }, 300.0},
        {[&] { Type(planet->GetFileNameRow(), 0, "world.3ds"); }, 181.0},
        {[&] { Type(map, 1, "100"); }, 100.0},
        {[&] { Type(map, 0, "300"); }, 181.0},
        {[&] { Type(planet->GetFileNameRow(), 0, "world.lwo"); }, 104.0},
        {[&] { Choose(1); }, 104.0},
        {[&] { Type(map, 0, "300"); }, 300.0},
        {[&] { Type(planet->GetFileNameRow(), 0, "world.png"); }, 300.0},
        {[&] { Type(map, 1, "1"); }, 2.0},
    };
    for (const Step& step : steps)
    {
        step.act();
        // Both boxes are read after every step, whichever one was typed into, so a box that did
        // not follow the other is noticed.
        const Vec2d shown = ValueOf(map);
        EXPECT_EQ(shown.x, step.expected);
        EXPECT_EQ(shown.y, step.expected);
    }
    // The texture resolution is square too, without a format limit.
    Tick(planet->GetTextureSwitch());
    // Typed into the second box and read back from the first, which checks the coupling and the
    // absence of a limit at once.
    Type(planet->GetTextureResolutionRow(), 1, "5000");
    EXPECT_EQ(ValueOf(planet->GetTextureResolutionRow()).x, 5000.0);
}

TEST_F(PlanetExport, OptionListIsReplacedOnlyWhenTheFormatChanges)
{
    Open();
    MUITreeEnumLB* options = planet->GetOptionsRow();
    // No file name has been typed yet, so there is no format to offer options for.
    EXPECT_TRUE(Options(options).empty());
    Type(planet->GetFileNameRow(), 0, "x.png");
    EXPECT_EQ(Options(options), (std::vector<std::string>{"8bit format", "16bit format"}));
    // Moves off the default entry 0; otherwise a list that was kept and one that was filled anew
    // would look the same below.
    Choose(1);
    EXPECT_EQ(Selected(options), 1);
    Type(planet->GetFileNameRow(), 0, "z.png");
    EXPECT_EQ(Selected(options), 1) << "the same format keeps the choice";
    Type(planet->GetFileNameRow(), 0, "y.pgm");
    // PGM offers the same two texts as PNG, yet the selection falls back to 0. The change of
    // format causes the refill, not a difference in the texts.
    EXPECT_EQ(Options(options), (std::vector<std::string>{"8bit format", "16bit format"}));
    EXPECT_EQ(Selected(options), 0);
    // An unknown extension empties the list again and leaves -1 as the format code.
    Type(planet->GetFileNameRow(), 0, "y.xyz");
    EXPECT_TRUE(Options(options).empty());
    EXPECT_EQ(planet->GetFormatCode(), -1);
}

TEST_F(PlanetExport, OkTellsWhatIsMissingOrWrongAndStaysOpen)
{
    Open();
    // The file name is still empty here, which gives the first "Not All Required" message.
    OkRefused();
    Type(planet->GetFileNameRow(), 0, "ab");
    OkRefused();
    // From here on the export name is acceptable, so the next two refusals can only come from the
    // texture row: first for its empty name, then for its type.
    Type(planet->GetFileNameRow(), 0, folder.File("world.png"));
    Tick(planet->GetTextureSwitch());
    OkRefused();
    Type(planet->GetTextureNameRow(), 0, "pic.tiff");
    OkRefused();
    // Comparing the whole list checks the order and also that each of the four refusals gave
    // exactly one message.
    EXPECT_EQ(MessagesTitled("Invalid Filename"),
              (std::vector<std::string>{"Not All Required Filenames Have Been Specified.", "Invalid FileType [ab].",
                                        "Not All Required Filenames Have Been Specified.",
                                        "Invalid Texture FileType [pic.tiff]."}));
    // The export name was valid in the last two tries, so this shows that the texture checks come
    // before anything is written.
    EXPECT_FALSE(wxFileExists(folder.File("world.png")));
}

// A name typed over an existing file is asked about: No keeps the dialog
// open and the file as it was; Yes writes the map over it.
TEST_F(PlanetExport, AnExistingFileIsReplacedOnlyAfterYes)
{
    // The file must be there before OK is pressed. Its text is no image, which lets the later
    // checks tell the old file from a written map.
    const std::string path = folder.Write("world.png", "mine");
    Open();
    Type(planet->GetFileNameRow(), 0, path);
    Type(planet->GetResolutionRow(), 0, "8");
    // Button 1 answers No and button 0 answers Yes. The answer is queued before OK because the
    // question comes up while OK is being handled.
    services.QueueButton(1);
    OkRefused();
    EXPECT_EQ(Contents(path), "mine");
    ASSERT_EQ(MessagesTitled("Export").size(), 1u);
    EXPECT_EQ(MessagesTitled("Export")[0], path + " already exists. Do you want to replace it?");

    services.QueueButton(0);
    ASSERT_TRUE(Ok());
    // The count includes the question answered with No, so two means that the second OK asked
    // again.
    EXPECT_EQ(MessagesTitled("Export").size(), 2u);
    // The size can be read only if the file is now an image: 8 was typed into one box and the
    // square map gives 8 x 8.
    EXPECT_EQ(ImageSize(path), wxSize(8, 8));
    EXPECT_TRUE(MessagesTitled("Export Error").empty());
}

// A file that cannot be written is told in an "Export Error" message; the
// dialog still closes.
TEST_F(PlanetExport, AFailedExportIsToldAndTheDialogCloses)
{
    Open();
    // The extension is a known one, so the name passes the checks at OK and the failure comes only
    // when the file is to be created in a folder that does not exist.
    const std::string path = folder.File("no such folder/world.png");
    Type(planet->GetFileNameRow(), 0, path);
    Type(planet->GetResolutionRow(), 0, "4");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(MessagesTitled("Export Error").size(), 1u);
    EXPECT_FALSE(wxFileExists(path));
}

// "Export Planet..." of the render pop-up, chosen with the real pointer, runs
// the dialog modally inside the busy state; OK writes the planet's map.
TEST_F(PlanetExport, TheRenderPopUpExportsTheMap)
{
    VornMUITopWindow* top = hq->GetTopWindow();
    ASSERT_NE(top, nullptr);
    const std::string path = folder.File("planet.png");
    // The busy count is compared with this starting value, not with zero.
    const int busyBefore = app->GetBusyCount();
    // Also records that the script has reached the dialog. The wait below needs it, because
    // ShownExport() is null before the dialog opens as well as after it closes.
    bool modal = false;
    int busyInside = busyBefore;
    wxString title;
    // Set up before the menu entry is chosen, since the modal dialog runs its own event loop and
    // the steps must act inside it. The steps write to the locals above by reference, so those are
    // declared first and outlive the script. Title, modality and busy count are noted while the
    // dialog exists, as it cannot be asked afterwards.
    ModalScript script(ShownExport,
                       {[&] {
                            modal = ShownExport()->IsModal();
                            busyInside = app->GetBusyCount();
                            title = ShownExport()->GetTitleText();
                        },
                        [&] { Type(ShownExport()->GetFileNameRow(), 0, path); },
                        [&] { Type(ShownExport()->GetResolutionRow(), 0, "16"); },
                        [&] { ClickAt(ScreenCentre(ShownExport()->GetOkButton())); }});
    ChooseMenuEntry(top->GetRenderMenuButton(), MUIMainWindowMenuCG::PlanetExportItem);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return modal && ShownExport() == nullptr; }, 60000));
    EXPECT_FALSE(script.TimedOutOnce());
    EXPECT_EQ(title, "Export Planet");
    EXPECT_GT(busyInside, busyBefore);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
    EXPECT_EQ(ImageSize(path), wxSize(16, 16));
    // The target is a new file in the test's folder, so neither a replace question nor an error is
    // expected.
    EXPECT_TRUE(services.Dialogs().empty());
}
