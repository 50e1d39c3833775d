// The terrain export dialog in the running program under Xvfb: the sample
// resolution that keeps the area's proportions, Terragen's sizes, the
// option lists, the three texture rows that come and go with their switch,
// the texture checks at OK, and the Scatterfall editor's "Export Terrain..."
// writing the area's heights end to end.
#include <string>
#include <vector>

#include "ExportDialogTest.h"
#include "VornCore/Core.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/FileBytes.h"
#include "VornTesting/ModalScript.h"
#include "VornUI/VornPopUpButton.h"
#include "edit/editors/VornMUISFEdit.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "terraindialogs/VornMUITerrainExport.h"

namespace
{
using realpointer::ClickAt;
using realpointer::ScreenCentre;

const auto ShownTerrainExport = &ShownDialog<VornMUITerrainExport>;

// Adds an area of known proportions and the typed dialog pointer. Most tests call Open; the editor
// test lets the editor's menu make the dialog and leaves `terrain` null.
class TerrainExport : public ExportDialogTest
{
protected:
    void SetUp() override
    {
        ExportDialogTest::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, so it is
        // checked before the area is created.
        if (HasFatalFailure())
            return;
        // Twice as wide as deep: samples across are half the samples along.
        area = dynamic_cast<RiverScatterfall*>(globalCore->Create(RiverScatterfall::ID));
        ASSERT_NE(area, nullptr);
        // Set before a dialog is made on the area. The tests count on the resulting aspect of 0.5,
        // which turns the default 128 samples across into 128 x 64.
        area->GetParam(0)->Set(0.5, globalCore->BaseFunContext());
    }
    void TearDown() override
    {
        CloseDialog();
        // The editor test leaves an editor open on the area. Dialog and editors are closed first
        // and events are run for a moment, so that the closing can finish before the area is
        // deleted.
        stow->CloseAllEditors();
        EmbeddedArvelle::Pump(30);
        if (area != nullptr && globalCore->IsWorldObject(area))
            hq->DeleteObject(area);
        ExportDialogTest::TearDown();
    }
    void Open()
    {
        auto* made = new VornMUITerrainExport(area);
        ASSERT_TRUE(made->BuildContents(main->GetFrame(), -1, "Export Terrain", "mui_icon_terrianexp.sts",
                                        wxPoint(100, 100)));
        // Kept only once BuildContents has succeeded, so `terrain` never points to a dialog
        // without its rows.
        terrain = made;
        ShowDialog(made);
    }
    // Takes the across value first and the along value second, in the order of the row's two
    // boxes.
    void ExpectSamples(MUITreeTextEdits* row, double x, double y)
    {
        const Vec2d shown = ValueOf(row);
        EXPECT_DOUBLE_EQ(shown.x, x);
        EXPECT_DOUBLE_EQ(shown.y, y);
    }

    RiverScatterfall* area = nullptr;
    VornMUITerrainExport* terrain = nullptr;
};
} // namespace

TEST_F(TerrainExport, SampleResolutionKeepsTheAreasProportionsUntilSwitchedOff)
{
    Open();
    EXPECT_DOUBLE_EQ(terrain->GetAspect(), 0.5);
    MUITreeTextEdits* samples = terrain->GetResolutionRow();
    ExpectSamples(samples, 128.0, 64.0);
    // The box typed into leads and the other follows: 300 gives 300 x 0.5 = 150, and 100 in the
    // second box gives 100 / 0.5 = 200 in the first.
    Type(samples, 0, "300");
    ExpectSamples(samples, 300.0, 150.0);
    Type(samples, 1, "100");
    ExpectSamples(samples, 200.0, 100.0);
    // The switch is on at opening, so this tick turns the coupling off. Then 50 leaves the 100
    // beside it alone, and 1 is raised to the lower bound of 2 without touching the 50.
    Tick(terrain->GetAspectSwitch());
    Type(samples, 0, "50");
    ExpectSamples(samples, 50.0, 100.0);
    Type(samples, 1, "1");
    ExpectSamples(samples, 50.0, 2.0);

    // The texture's own switch couples its boxes the same way.
    Tick(terrain->GetTextureSwitch());
    MUITreeTextEdits* texture = terrain->GetTextureResolutionRow();
    ExpectSamples(texture, 128.0, 64.0);
    // Again 512 / 0.5 = 1024. This row still has its coupling although the one for the samples is
    // off, so the two switches do not affect each other.
    Type(texture, 1, "512");
    ExpectSamples(texture, 1024.0, 512.0);
    Tick(terrain->GetTextureAspectSwitch());
    Type(texture, 0, "10");
    ExpectSamples(texture, 10.0, 512.0);
}

TEST_F(TerrainExport, FormatsBringTheirOptionsAndLimits)
{
    Open();
    MUITreeTextEdits* samples = terrain->GetResolutionRow();
    // The capital letters check that the extension is recognised in either case.
    Type(terrain->GetFileNameRow(), 0, "hills.WRL");
    EXPECT_EQ(Options(terrain->GetOptionsRow()),
              (std::vector<std::string>{"VRML1 TextCoords", "VRML1 RawVerts", "VRML2 TextCoords", "VRML2 RawVerts"}));
    EXPECT_EQ(Selected(terrain->GetOptionsRow()), 0);
    Type(terrain->GetFileNameRow(), 0, "hills.ter");
    EXPECT_TRUE(Options(terrain->GetOptionsRow()).empty());
    // The change of format alone moves 128 x 64 to a Terragen size, before any number is typed.
    ExpectSamples(samples, 129.0, 129.0);
    // Terragen's size comes from x alone; the proportions do not survive it.
    Type(samples, 0, "200");
    // The sizes seen here are a power of two plus one, and a value in between goes up: 200 lies
    // above 129 and becomes 257, while 2050 lies just above 2049 and becomes 4097.
    ExpectSamples(samples, 257.0, 257.0);
    Type(samples, 0, "2050");
    ExpectSamples(samples, 4097.0, 4097.0);
    Type(terrain->GetFileNameRow(), 0, "hills.3ds");
    // Without the coupling both numbers can be typed freely. The 256 x 256 asked for would be
    // 65536 points, twice the limit; 181 x 181 = 32761 fits and 182 x 182 = 33124 does not.
    Tick(terrain->GetAspectSwitch());
    Type(samples, 0, "256");
    Type(samples, 1, "256");
    // 32768 points at most, in whole samples.
    ExpectSamples(samples, 181.0, 181.0);
    // Lightwave before 6.0 holds 65536 points, 6.0 many more.
    Type(terrain->GetFileNameRow(), 0, "hills.lwo");
    Type(samples, 1, "512");
    // Checked as a range, not as exact numbers: the product must fit, but one more sample in both
    // directions must not. 256 x 256 = 65536 would pass, since 257 x 257 = 66049 is too many.
    const Vec2d points = ValueOf(samples);
    EXPECT_LE(points.x * points.y, 65536.0);
    EXPECT_GT((points.x + 1.0) * (points.y + 1.0), 65536.0);
    // The option is chosen before the numbers are typed, because the earlier limit has already cut
    // them down. Now 512 x 512 = 262144 points are kept.
    ChooseListItem(terrain->GetOptionsRow()->GetListBox(), 1);
    Type(samples, 0, "512");
    Type(samples, 1, "512");
    ExpectSamples(samples, 512.0, 512.0);
}

TEST_F(TerrainExport, ThreeTextureRowsComeAndGoAboveTheEndMarker)
{
    Open();
    EXPECT_EQ(terrain->GetSize(), VornMUITerrainExport::DefaultSize);
    EXPECT_EQ(terrain->GetOkButton()->GetImageCache(), SkinImages("mui_dialog_export_states.sts"));
    VornMainMUITreeControl* panel = terrain->GetTreePanel();
    const std::vector<VornMUIControl*> closed = Rows(panel);
    // Seven rows with the marker at index 6. The three texture rows go in at 6, 7 and 8 and move
    // the marker to 9, which gives the ten rows asserted below.
    ASSERT_EQ(closed.size(), 7u);
    EXPECT_EQ(closed[3], terrain->GetAspectSwitch());
    EXPECT_EQ(closed[5], terrain->GetTextureSwitch());
    EXPECT_TRUE(EndsWithTheMarker(panel));
    EXPECT_EQ(ValueOf(terrain->GetAspectSwitch()), 1);
    EXPECT_EQ(ValueOf(terrain->GetTextureSwitch()), 0);

    // The second round shows that the rows return to the same places. The name is typed only in
    // the first round, so finding it in the second means it outlived the hiding.
    for (int round = 0; round < 2; ++round)
    {
        Tick(terrain->GetTextureSwitch());
        const std::vector<VornMUIControl*> open = Rows(panel);
        ASSERT_EQ(open.size(), 10u);
        EXPECT_EQ(open[6], terrain->GetTextureNameRow());
        EXPECT_EQ(open[7], terrain->GetTextureResolutionRow());
        EXPECT_EQ(open[8], terrain->GetTextureAspectSwitch());
        EXPECT_TRUE(EndsWithTheMarker(panel));
        EXPECT_EQ(ValueOf(terrain->GetTextureAspectSwitch()), 1);
        if (round == 0)
            Type(terrain->GetTextureNameRow(), 0, "kept.png");
        EXPECT_EQ(TextOf(terrain->GetTextureNameRow()), "kept.png");
        // Closes the rows at the end of each round, so that the next tick at the top opens them
        // again.
        Tick(terrain->GetTextureSwitch());
        EXPECT_EQ(Rows(panel).size(), 7u);
        EXPECT_FALSE(terrain->GetTextureAspectSwitch()->IsShown());
    }
}

// A texture name the image writers have no three-letter type for is refused;
// a BMP is written beside the heights.
TEST_F(TerrainExport, TextureNameIsCheckedThenWrittenBesideTheHeights)
{
    Open();
    const std::string heights = folder.File("area.png");
    const std::string texture = folder.File("pic.bmp");
    Type(terrain->GetFileNameRow(), 0, heights);
    // Only the first box is typed; the coupling makes it 8 x 4. The texture row below gets its 8 x
    // 4 the same way.
    Type(terrain->GetResolutionRow(), 0, "8");
    Tick(terrain->GetTextureSwitch());
    Type(terrain->GetTextureNameRow(), 0, "pic.tiff");
    Type(terrain->GetTextureResolutionRow(), 0, "8");
    OkRefused();
    // The heights already have a valid name, so the texture's type is the one thing left to
    // refuse.
    EXPECT_EQ(MessagesTitled("Invalid Filename"), std::vector<std::string>{"Invalid Texture FileType [pic.tiff]."});
    Type(terrain->GetTextureNameRow(), 0, texture);
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(MessagesTitled("Export Error").empty());
    EXPECT_EQ(ImageSize(heights), wxSize(8, 4));
    EXPECT_EQ(ImageSize(texture), wxSize(8, 4));
}

// An OBJ with texture vertices and a texture writes a material library
// beside it; one already there is replaced only after a Yes, as the export
// and the texture are.
TEST_F(TerrainExport, AnExistingMaterialLibraryIsReplacedOnlyAfterYes)
{
    // The library takes the mesh's name with the extension mtl, so this file stands exactly where
    // the export of area.obj wants to write.
    const std::string library = folder.Write("area.mtl", "my materials");
    const std::string mesh = folder.File("area.obj");
    Open();
    Type(terrain->GetFileNameRow(), 0, mesh);
    Type(terrain->GetResolutionRow(), 0, "8");
    Tick(terrain->GetTextureSwitch());
    Type(terrain->GetTextureNameRow(), 0, folder.File("area.png"));
    Type(terrain->GetTextureResolutionRow(), 0, "8");
    // One answer is enough: neither the mesh nor the texture exists yet, so only the library is
    // asked about. The comparison below would show any further question.
    services.QueueButton(1);
    OkRefused();
    EXPECT_EQ(MessagesTitled("Export"),
              std::vector<std::string>{library + " already exists. Do you want to replace it?"});
    EXPECT_EQ(FileBytes(library), "my materials");
    // No mesh is left behind after the No, so the question comes before the export writes it.
    EXPECT_FALSE(wxFileExists(mesh));

    services.QueueButton(0);
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(MessagesTitled("Export Error").empty());
    // The old text did not contain this name, so finding it shows that the library was written
    // anew and refers to the texture.
    EXPECT_NE(FileBytes(library).find("area.png"), std::string::npos) << FileBytes(library);
    EXPECT_TRUE(wxFileExists(mesh));
}

// "Export Terrain..." of the Scatterfall editor's menu, chosen with the real
// pointer, runs the dialog on the edited area inside the busy state; OK
// writes the area's heights.
TEST_F(TerrainExport, TheScatterfallEditorExportsItsArea)
{
    auto* editor = dynamic_cast<VornMUISFEdit*>(hq->OpenEditorFor(area));
    ASSERT_NE(editor, nullptr);
    editor->Raise();
    // The menu is used with the real pointer, so the editor has to be visible on the screen before
    // its button can be hit.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs));
    const std::string path = folder.File("area.png");
    const int busyBefore = app->GetBusyCount();
    // Set by the first script step. Without it the wait below could end at once, as no dialog is
    // shown before the menu entry has taken effect.
    bool modal = false;
    int busyInside = busyBefore;
    wxString title;
    double aspect = 0.0;
    ModalScript script(ShownTerrainExport,
                       {[&] {
                            modal = ShownTerrainExport()->IsModal();
                            busyInside = app->GetBusyCount();
                            title = ShownTerrainExport()->GetTitleText();
                            // Noted to tell whether the dialog was given the edited area: 0.5 is
                            // the value set in SetUp.
                            aspect = ShownTerrainExport()->GetAspect();
                        },
                        [&] { Type(ShownTerrainExport()->GetFileNameRow(), 0, path); },
                        [&] { Type(ShownTerrainExport()->GetResolutionRow(), 0, "10"); },
                        [&] { ClickAt(ScreenCentre(ShownTerrainExport()->GetOkButton())); }});
    ChooseMenuEntry(editor->GetMenuButton(), VornMUISFEdit::ExportTerrainCommand);
    // Waits until the dialog has been seen and has closed again, so the file and the busy count
    // are looked at only after the modal run.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return modal && ShownTerrainExport() == nullptr; }, 60000));
    EXPECT_FALSE(script.TimedOutOnce());
    EXPECT_EQ(title, "Export Terrain");
    EXPECT_DOUBLE_EQ(aspect, 0.5);
    EXPECT_GT(busyInside, busyBefore);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
    // 10 was typed for the samples across, and the area's aspect gives 10 x 0.5 = 5 along.
    EXPECT_EQ(ImageSize(path), wxSize(10, 5));
    EXPECT_TRUE(services.Dialogs().empty());
}
