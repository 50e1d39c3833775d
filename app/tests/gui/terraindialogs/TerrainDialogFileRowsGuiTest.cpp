// The file rows of the planet export, terrain export and terrain import
// dialogs under Xvfb: each row's box and browse button lie inside the
// dialog, and the button, clicked with the real pointer, opens the chooser
// whose file lands in the row.
#include <string>
#include <vector>

#include "ExportDialogTest.h"
#include "VornCore/Core.h"
#include "VornCore/HelperObject.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornPushButton.h"
#include "edit/panels/VornMUIHQ.h"
#include "shell/MainWindow.h"
#include "terraindialogs/VornMUIPlanetExport.h"
#include "terraindialogs/VornMUITerrainExport.h"
#include "terraindialogs/VornMUITerrainImport.h"

namespace
{
// Holds one scatterfall area for the two terrain dialogs, which are built on it. The planet test
// gets the area too but does not use it.
class TerrainDialogFileRows : public ExportDialogTest
{
protected:
    void SetUp() override
    {
        ExportDialogTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the program's objects are used.
        if (HasFatalFailure())
            return;
        // The cast gives null both when nothing was created and when the object is of another
        // type; the assertion covers both cases.
        area = dynamic_cast<HelperObject*>(globalCore->Create(SquareScatterfall::ID));
        ASSERT_NE(area, nullptr);
    }
    void TearDown() override
    {
        // The dialog goes before the area it was built on, and the base TearDown comes last
        // because the deletion still needs the running program.
        CloseDialog();
        // SetUp may have stopped before the area existed, and the area may already have left the
        // world; in either case there is nothing to delete.
        if (area != nullptr && globalCore->IsWorldObject(area))
            hq->DeleteObject(area);
        ExportDialogTest::TearDown();
    }

    // The dialog's client area on the screen.
    static wxRect ClientOnScreen(const wxWindow* window)
    {
        const wxSize size = window->GetClientSize();
        // Taken from the client origin, so the title bar and borders do not count as room for the
        // row.
        return wxRect(window->ClientToScreen(wxPoint(0, 0)), size);
    }

    // Both ends of the row's box and button on the screen inside the
    // dialog's client area and inside the tree, and the button opening the
    // chooser.
    void ExpectReachable(VornMainMUITreeControl* panel, MUITreeFileText* row, const std::string& title)
    {
        // The helper runs for several rows, so the label tells which one a failure belongs to.
        SCOPED_TRACE(row->GetRowLabel());
        ASSERT_TRUE(row->IsShown());
        // Relies on ShowDialog having been called before this helper.
        const wxRect client = ClientOnScreen(dialog);
        const wxRect tree = ClientOnScreen(panel);
        const wxRect box = row->GetBox(0)->GetScreenRect();
        const wxRect button = row->GetBrowseButton()->GetScreenRect();
        // Contains asks for the whole rectangle, so a button cut off at the edge by a single pixel
        // fails.
        for (const wxRect& part : {box, button})
        {
            EXPECT_TRUE(client.Contains(part)) << "dialog " << client.x << ".." << client.GetRight() << ", part "
                                               << part.x << ".." << part.GetRight();
            EXPECT_TRUE(tree.Contains(part)) << "tree " << tree.x << ".." << tree.GetRight() << ", part " << part.x
                                             << ".." << part.GetRight();
        }
        // GetRight is the last column inside the box. A box at x 10 with width 100 ends at 109, so
        // a button starting at 110 touches it without overlapping and passes.
        EXPECT_LT(box.GetRight(), button.x) << "the button stands right of the box";
        EXPECT_GE(box.width, 100) << "the box still shows a path";

        // Serves as the mark for the wait below and as part of the file name. With one chooser
        // already recorded the name is picked_1.png, so a name left from an earlier row cannot
        // pass for this one.
        const std::size_t before = services.FileDialogs().size();
        const std::string chosen = folder.File("picked_" + std::to_string(before) + ".png");
        // Queued before the click, because the chooser takes its answer while the click is being
        // handled.
        services.QueueFileChoice(chosen);
        realpointer::ClickAt(realpointer::ScreenCentre(row->GetBrowseButton()));
        // Asserted because the next check reads the last recorded chooser, which must be the one
        // this click opened.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return services.FileDialogs().size() > before; }, EffectWaitMs))
            << "the chooser did not open";
        EXPECT_EQ(services.FileDialogs().back().info.title, title);
        // Waited for separately, since the chooser is recorded before its file has to be in the
        // row.
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return TextOf(row) == chosen; }, EffectWaitMs)) << TextOf(row);
    }

    // Null until SetUp has created it; deleted through hq in TearDown, not by the fixture itself.
    HelperObject* area = nullptr;
};
} // namespace

TEST_F(TerrainDialogFileRows, PlanetExportRowsKeepTheirChooserInReach)
{
    VornMUIPlanetExport* planet = main->CreatePlanetExport();
    ASSERT_NE(planet, nullptr);
    ShowDialog(planet);
    ExpectReachable(planet->GetTreePanel(), planet->GetFileNameRow(), "Save Planet Export as");
    // The texture row is hidden until its switch is ticked, and ExpectReachable insists on a shown
    // row.
    Tick(planet->GetTextureSwitch());
    ExpectReachable(planet->GetTreePanel(), planet->GetTextureNameRow(), "Save Texture Export as");
}

TEST_F(TerrainDialogFileRows, TerrainExportRowsKeepTheirChooserInReach)
{
    // Built in two steps: the constructor takes the area, and BuildContents then makes the window
    // under the main frame. The rows can be asked for only after the second step.
    auto* terrain = new VornMUITerrainExport(area);
    ASSERT_TRUE(terrain->BuildContents(main->GetFrame(), -1, "Export Terrain", "mui_icon_terrianexp.sts",
                                       wxPoint(100, 100)));
    ShowDialog(terrain);
    ExpectReachable(terrain->GetTreePanel(), terrain->GetFileNameRow(), "Save Terrain Export as");
    Tick(terrain->GetTextureSwitch());
    ExpectReachable(terrain->GetTreePanel(), terrain->GetTextureNameRow(), "Save Texture Export as");
}

TEST_F(TerrainDialogFileRows, TerrainImportRowsKeepTheirChooserInReach)
{
    auto* import = new VornMUITerrainImport(area);
    ASSERT_TRUE(import->BuildContents(main->GetFrame(), -1, "Import Terrain", "mui_icon_terrianexp.sts",
                                      wxPoint(100, 100)));
    ShowDialog(import);
    // Both file rows are shown from the start, so no switch is ticked. The expected titles come
    // from the dialog's own file information and are not spelled out here.
    ExpectReachable(import->GetTreePanel(), import->GetTerrainFileRow(), import->GetTerrainFileInfo().title);
    ExpectReachable(import->GetTreePanel(), import->GetTextureFileRow(), import->GetTextureFileInfo().title);
}
