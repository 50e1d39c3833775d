// The terrain import dialog on the running program's world under Xvfb: the
// file rows leave the tree and come back with their switches, OK checks only
// the names of the switched-on rows, and the imports change the world only
// when they succeed, all driven with the real pointer and keyboard.
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "DialogDriving.h"
#include "EditModeTest.h"
#include "EditorWorldCleanUp.h"
#include "HillDem.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/HelperObject.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeSubButtonToggle.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/binding/LeafMasks.h"
#include "edit/binding/LeafParams.h"
#include "edit/binding/MUITreeFileText.h"
#include "edit/editors/VornMUISFEdit.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"
#include "shell/MainAppWindow.h"
#include "terraindialogs/VornMUITerrainImport.h"

namespace
{
using realpointer::ClickAt;
using realpointer::ScreenCentre;
using realpointer::TypeInto;

// Writes the whole world into a byte string, so two calls can be compared to show that nothing at
// all changed in between. A failed save is reported, but the bytes written so far are still
// returned.
std::string Saved()
{
    std::ostringstream out(std::ios::binary);
    VornOutputStream s(out);
    EXPECT_EQ(globalCore->SaveTheFile(s), 1);
    return out.str();
}

// Walks the world's objects up to the first null entry and counts exact matches of the ID, so the
// result covers objects that were there before the test as well as imported ones.
int Count(unsigned id)
{
    int n = 0;
    for (int i = 0; Plugged* p = globalCore->WorldObjects().GetAt(i); ++i)
        n += p->ObjectID() == id ? 1 : 0;
    return n;
}

// Takes its argument by value, so a temporary can be normalised inside an expression and the
// caller's vector stays as it was.
Vec3d Normalised(Vec3d v)
{
    v.Normalize();
    return v;
}

VornMUITerrainImport* ShownImport()
{
    // A destroyed top-level window can stay in this list until wxWidgets really deletes it.
    // Skipping those lets a closed dialog count as gone at once.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<VornMUITerrainImport*>(window))
            if (!found->IsBeingDeleted())
                return found;
    return nullptr;
}

class TerrainImport : public EditModeTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for before the world is touched.
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        // Taken before the area is created: the area is therefore not in the set, and TearDown
        // deletes it together with whatever an import added.
        for (int i = 0; Plugged* p = globalCore->WorldObjects().GetAt(i); ++i)
            before.insert(p);
        planet = globalCore->PlanetObject();
        ASSERT_NE(planet, nullptr);
        // An import can replace the height function and the material of the shared planet, so both
        // are kept here for TearDown to put back.
        heightFunction = Height()->GetFunction();
        planetMaterial = planet->GetMaterial();
        area = dynamic_cast<HelperObject*>(globalCore->Create(SquareScatterfall::ID));
        ASSERT_NE(area, nullptr);
        area->SetPlacement(OnTheGround());
    }
    void TearDown() override
    {
        // The dialog and the editors work on the area, so they are closed and their pending events
        // run before the area is deleted further down.
        Close();
        if (busy)
            app->EndBusy();
        if (hq != nullptr)
            hq->GetEditStowPanel()->CloseAllEditors();
        EmbeddedArvelle::Pump(30);
        // The planet is null when SetUp stopped early; then nothing was saved, and nothing may be
        // restored or deleted.
        if (planet != nullptr)
        {
            // The planet gets its own function and material back first, so that it no longer
            // refers to imported objects when those are deleted.
            Height()->SetFunction(heightFunction);
            RenderObject::SetMaterial(planet, planetMaterial);
            DeleteWorldObjectsNotIn(before, MUITexture::ID);
            EXPECT_EQ(globalCore->WorldObjects().Count(), static_cast<int>(before.size()));
        }
        EditModeTest::TearDown();
    }

    // Builds a placement whose first three rows are perpendicular axes of length 500 and whose
    // fourth row is the position on the terrain. The direction must not be parallel to z, or the
    // cross product for east would be zero. Here up is about (0.318, -0.424, 0.848), which gives
    // east = (0.8, 0.6, 0).
    Matrix OnTheGround() const
    {
        const Vec3d up = Normalised(Vec3d(0.3, -0.4, 0.8));
        const Vec3d ground = up * globalCore->PlanetHeight(up * globalCore->PlanetRadius(), 1.0);
        const Vec3d east = Normalised(CrossProd(Vec3d(0.0, 0.0, 1.0), up));
        const Vec3d rows[4] = {east * 500.0, CrossProd(up, east) * 500.0, up * 500.0, ground};
        Matrix m;
        m.SetIdentity();
        for (int r = 0; r < 4; ++r)
        {
            m.m[r][0] = rows[r].x;
            m.m[r][1] = rows[r].y;
            m.m[r][2] = rows[r].z;
        }
        return m;
    }
    Param* Height() const { return planet->GetParam(PlanetBody::HeightIndex); }

    // Can be called repeatedly in one test: each call replaces the previous dialog with a fresh
    // one, while the busy state is entered once and held until TearDown. A failed assertion here
    // leaves only this helper, not the calling test.
    void Open()
    {
        Close();
        // As the Scatterfall editor runs it: the core stands still.
        if (!busy)
            app->BeginBusy();
        busy = true;
        dialog = new VornMUITerrainImport(area);
        ASSERT_TRUE(dialog->BuildContents(main->GetFrame(), -1, "Import Terrain", "mui_icon_terrianexp.sts",
                                          wxPoint(100, 100)));
        ShowWithoutModalLoop(dialog);
    }
    void Close()
    {
        // Destroy may only queue the deletion, so events are pumped afterwards to let it happen.
        // Clearing the pointer makes a second Close harmless.
        if (dialog != nullptr)
            dialog->Destroy();
        dialog = nullptr;
        EmbeddedArvelle::Pump(50);
    }
    // Tree position of a row, -1 while it is out.
    int IndexOf(const VornMUIControl* row) const
    {
        return TreeRowIndex(dialog->GetTreePanel(), row);
    }
    int Rows() const { return dialog->GetTreePanel()->GetTreeRoot()->GetSize(); }
    static int ValueOf(MUITreeCheckBox* box)
    {
        // Stays -1 if the box delivers no value, which cannot be mistaken for off or on.
        int value = -1;
        box->GetValue(value);
        return value;
    }
    static void Tick(MUITreeCheckBox* box)
    {
        // The old value is read before the click, because the wait below looks for a change rather
        // than for a particular state. The short pump after it gives the tree time to follow the
        // switch.
        const int was = ValueOf(box);
        ClickAt(ScreenCentre(box->GetToggle()));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box, was] { return ValueOf(box) != was; }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
    }
    static std::string TextOf(MUITreeFileText* row)
    {
        std::string text;
        static_cast<VornStringVal*>(row)->GetValue(text);
        return text;
    }
    bool Ok() { return PressAnswer(dialog, dialog->GetOkButton(), 1); }
    // OK pressed and refused: the dialog stays open.
    bool OkRefused()
    {
        // OK answers 1 and Cancel 0, so -5 can only still be there if the click did not end the
        // dialog.
        dialog->SetReturnCode(-5);
        ClickAt(ScreenCentre(dialog->GetOkButton()));
        EXPECT_TRUE(HandleSentInput());
        // There is no event to wait for when nothing should happen, so a fixed time is allowed for
        // the dialog to close wrongly.
        EmbeddedArvelle::Pump(200);
        return dialog->GetReturnCode() == -5;
    }
    // The list grows over the whole test and is not emptied by Open, so tests compare its size
    // with an earlier one.
    const std::vector<RecordingUIServices::DialogCall>& Messages() const { return services.Dialogs(); }

    // Must be declared before the member that installs it: members are destroyed in reverse order,
    // so the recorder is uninstalled while it still exists.
    RecordingUIServices services;
    ScopedGlobalUIServices installed{services};
    ScratchFolder folder;
    std::set<Plugged*> before;
    PlanetBody* planet = nullptr;
    Function* heightFunction = nullptr;
    Material* planetMaterial = nullptr;
    HelperObject* area = nullptr;
    VornMUITerrainImport* dialog = nullptr;
    // True while the fixture itself holds a busy state, so that TearDown ends exactly the one that
    // Open began.
    bool busy = false;
};
} // namespace

// Read off the screen: the decoration picture stands on the tree centred
// near x 211, the tree's empty part shows the tree's skin colour, and OK
// wears the import button's images.
TEST_F(TerrainImport, DrawsThePictureOnTheTreeInItsSkinColours)
{
    Open();
    EmbeddedArvelle::Pump(200);
    EXPECT_EQ(dialog->GetOkButton()->GetImageCache(), SkinImages("mui_dialog_import_states.sts"));
    EXPECT_EQ(dialog->GetSize(), VornMUITerrainImport::DefaultSize);
    const wxBitmap* picture = SkinPicture("mui_dialog_bobbly.sts");
    ASSERT_NE(picture, nullptr);
    const wxImage art = picture->ConvertToImage();
    // The picture's bottom edge meets the tree's top at y 70. For a width of 100, x is 210 - 49 =
    // 161, so the picture covers 161 to 260 and its middle is near 211.
    const wxPoint corner(210 - static_cast<int>(0.5 * art.GetWidth() - 1), 70 - art.GetHeight());
    const wxPoint middle(art.GetWidth() / 2, art.GetHeight() / 2);
    const wxImage screen = imagepixels::ScreenImage(wxRect(dialog->ClientToScreen(corner), picture->GetSize()));
    EXPECT_LT(imagepixels::ColourDistance(imagepixels::PixelOf(screen, middle), imagepixels::PixelOf(art, middle)), 8);

    VornMainMUITreeControl* tree = dialog->GetTreePanel();
    EXPECT_EQ(tree->GetPosition(), wxPoint(10, 70));
    const wxRect shown = tree->GetScreenRect();
    // A small patch near the lower right corner, away from the few rows at the top, so the
    // background is read and not a row.
    const wxImage below = imagepixels::ScreenImage(wxRect(shown.GetRight() - 30, shown.GetBottom() - 30, 10, 10));
    EXPECT_LT(imagepixels::ColourDistance(imagepixels::PixelOf(below, 5, 5), SkinColour("mui_curveedit_tree_bg")), 8);
}

TEST_F(TerrainImport, SwitchesTakeTheFileRowsOutAndPutThemBackWithTheirText)
{
    Open();
    MUITreeFileText* terrain = dialog->GetTerrainFileRow();
    MUITreeFileText* texture = dialog->GetTextureFileRow();
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(IndexOf(terrain), 1);
    EXPECT_EQ(IndexOf(texture), 4);
    EXPECT_EQ(ValueOf(dialog->GetTerrainSwitch()), 1);
    EXPECT_EQ(ValueOf(dialog->GetTextureSwitch()), 1);
    TypeInto(terrain->GetBox(0), "/tmp/dem/ridge.dem");
    TypeInto(texture->GetBox(0), "paint.png");

    // Each tick, in this order, with where the two rows then are.
    struct Step
    {
        MUITreeCheckBox* box;
        int terrain, texture;
    };
    // The texture row's place depends on the terrain row: it is 4 with that row in the tree and 3
    // without it. The third step brings the texture row back while the terrain row is out, so a
    // remembered index of 4 would fail.
    const Step steps[] = {
        {dialog->GetTextureSwitch(), 1, -1}, {dialog->GetTerrainSwitch(), -1, -1},
        {dialog->GetTextureSwitch(), -1, 3}, {dialog->GetTerrainSwitch(), 1, 4},
        {dialog->GetTerrainSwitch(), -1, 3},
    };
    for (const Step& step : steps)
    {
        Tick(step.box);
        EXPECT_EQ(IndexOf(terrain), step.terrain);
        EXPECT_EQ(IndexOf(texture), step.texture);
        // The end marker stays last, right below the texture rows.
        EXPECT_EQ(Rows(), 4 + (step.terrain >= 0 ? 1 : 0) + (step.texture >= 0 ? 1 : 0));
    }
    // The last step left the terrain row out; this brings it back so both rows are in the tree
    // when their text is read.
    Tick(dialog->GetTerrainSwitch());
    EXPECT_EQ(TextOf(terrain), "/tmp/dem/ridge.dem");
    EXPECT_EQ(TextOf(texture), "paint.png");
    EXPECT_TRUE(terrain->IsShown());
    EXPECT_TRUE(texture->IsShown());

    // The chooser opens on the row's file and folder, with the height
    // node's types.
    const UIFileDialogInfo info = dialog->GetTerrainFileInfo();
    EXPECT_EQ(info.defaultFile, "ridge.dem");
    EXPECT_EQ(info.defaultFolder, "/tmp/dem/");
    EXPECT_TRUE(ContainsExtention(info.types, "dem"));
    EXPECT_TRUE(dialog->GetTextureFileInfo().defaultFolder.empty());
}

TEST_F(TerrainImport, FileTypesGoByTheLastThreeCharactersOfNamesOfFiveOrMore)
{
    Open();
    // "photojpg" passes without a dot because only its last three letters count, while
    // "photo.jpeg" ends in "peg" and fails. "a.pgm" has just the five characters needed; "b.pg"
    // has four.
    const std::pair<const char*, int> terrain[] = {
        {"a.pgm", 0},     {"HILLS.PGM", 0}, {"b.pg", -1},     {"hills.tiff", -1}, {"ridge.dem", 0},
        {"a.png", 0},     {"photojpg", 0},  {"photo.jpeg", -1}, {"", -1},         {"a.dem.txt", -1},
    };
    for (const auto& [name, type] : terrain)
        EXPECT_EQ(dialog->TerrainFileType(name), type) << name;
    const std::pair<const char*, int> texture[] = {
        {"a.png", 1}, {"PAINT.PNG", 1}, {"photojpg", 1}, {"b.pn", -1}, {"ridge.dem", -1}, {"photo.jpeg", -1},
    };
    for (const auto& [name, type] : texture)
        EXPECT_EQ(dialog->TextureFileType(name), type) << name;
}

TEST_F(TerrainImport, OkChecksOnlyTheNamesOfSwitchedOnRows)
{
    struct Case
    {
        bool terrainOn;
        const char* terrain;
        bool textureOn;
        const char* texture;
        const char* message;
    };
    // A null message means OK must be accepted silently. In the fourth case the texture name is
    // valid, so the terrain name alone causes the refusal; in the fifth it is the other way round.
    const Case cases[] = {
        {true, "", false, "", "Not All Required Filenames Have Been Specified."},
        {false, "ridge.dem", true, "", "Not All Required Filenames Have Been Specified."},
        {true, "b.pg", false, "", "Invalid Terrain FileType [b.pg]."},
        {true, "hills.tiff", true, "paint.png", "Invalid Terrain FileType [hills.tiff]."},
        {true, "ridge.dem", true, "paint.pgx", "Invalid Texture FileType [paint.pgx]."},
        // Typed, then hidden: neither checked nor used.
        {false, "b.pg", false, "c.pg", nullptr},
    };
    for (const Case& c : cases)
    {
        // A new dialog for each case starts with both switches on, so a row is switched off only
        // where the case says so.
        Open();
        std::size_t shown = Messages().size();
        // Both names are typed before any switch is clicked, since a row taken out of the tree has
        // no box to click on.
        TypeInto(dialog->GetTerrainFileRow()->GetBox(0), c.terrain);
        TypeInto(dialog->GetTextureFileRow()->GetBox(0), c.texture);
        if (!c.terrainOn)
            Tick(dialog->GetTerrainSwitch());
        if (!c.textureOn)
            Tick(dialog->GetTextureSwitch());
        if (c.message == nullptr)
        {
            EXPECT_TRUE(Ok()) << c.terrain;
            EXPECT_EQ(Messages().size(), shown);
            continue;
        }
        EXPECT_TRUE(OkRefused()) << c.message;
        ASSERT_EQ(Messages().size(), shown + 1) << c.message;
        EXPECT_EQ(Messages().back().info.message, c.message);
        EXPECT_EQ(Messages().back().info.title, "Invalid Filename");
        EXPECT_EQ(Messages().back().info.placement, 0);
        EXPECT_TRUE(Messages().back().key.empty());
    }
    EXPECT_FALSE(IsLeafMasked(Height())) << "nothing imported";
}

TEST_F(TerrainImport, BothSwitchesOffOrCancelImportNothing)
{
    const int objects = globalCore->WorldObjects().Count();
    Open();
    // The file is a good one, so Cancel is the only thing that keeps it from being imported.
    TypeInto(dialog->GetTerrainFileRow()->GetBox(0), folder.Write("hill.dem", HillDem()));
    ASSERT_TRUE(PressAnswer(dialog, dialog->GetCancelButton(), 0));
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects);

    Open();
    Tick(dialog->GetTerrainSwitch());
    Tick(dialog->GetTextureSwitch());
    ASSERT_TRUE(Ok());
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TerrainImport, ADamagedHeightFileIsRefusedWithItsReasonAndGoodFilesImportOnce)
{
    const std::string good = HillDem();
    // Keeps only the first 1100 bytes, so the file starts like a good one and then breaks off.
    const std::string damaged = folder.Write("damaged.dem", good.substr(0, 1100));
    const std::string unchanged = Saved();
    Open();
    TypeInto(dialog->GetTerrainFileRow()->GetBox(0), damaged);
    // With the texture row off, its empty name is not asked for and the damaged height file is the
    // only possible complaint.
    Tick(dialog->GetTextureSwitch());
    // The name is acceptable, so OK closes the dialog; the failure shows up as a message of the
    // import, unlike a wrong name, which keeps the dialog open.
    ASSERT_TRUE(Ok());
    ASSERT_EQ(Messages().size(), 1u);
    const std::string message = Messages()[0].info.message;
    EXPECT_EQ(Messages()[0].info.title, "Terrain Import Error");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the reason after it open.
    EXPECT_EQ(message.rfind("An Error occurred while Importing the Terrain\n\nThe DEM file is damaged: ", 0), 0u)
        << message;
    EXPECT_EQ(Saved(), unchanged);

    Bitmap image(4, 4, 3, 0);
    ASSERT_TRUE(SaveBitmap(folder.File("paint.png"), image, ImageSettings(), true));
    const std::string dem = folder.Write("hill.dem", good);
    // The second round imports the same files onto the same area and must reuse what the first one
    // made, which the counts of 1 below check.
    for (int round = 0; round < 2; ++round)
    {
        // The imported trees and layer are saved with the planet: quitting
        // must ask.
        globalCore->SetModified(false);
        Open();
        TypeInto(dialog->GetTerrainFileRow()->GetBox(0), dem);
        TypeInto(dialog->GetTextureFileRow()->GetBox(0), folder.File("paint.png"));
        ASSERT_TRUE(Ok());
        // Still the single message from the damaged file: neither good import adds one.
        EXPECT_EQ(Messages().size(), 1u) << "round " << round;
        EXPECT_TRUE(globalCore->IsModified()) << "round " << round;
    }
    EXPECT_TRUE(IsLeafMasked(Height()));
    EXPECT_NE(FindTexLeafParam(Height(), area), nullptr);
    EXPECT_EQ(Count(LeafFunctionIds::MaskBlend), 1);
    EXPECT_EQ(Count(MaskedMaterialLayer::ID), 1);
    // The area's layer is the planet's material itself, so the second import put no further layer
    // on top of it.
    EXPECT_EQ(FindMaskedMaterialLayer(planet, area), planet->GetMaterial());
}

// "Import Terrain..." of the Scatterfall editor's menu, chosen with the real
// pointer, runs the dialog modally on the edited area inside the busy state;
// Cancel leaves the world as it was.
TEST_F(TerrainImport, TheScatterfallEditorRunsTheDialogOnItsArea)
{
    auto* editor = dynamic_cast<VornMUISFEdit*>(hq->OpenEditorFor(area));
    ASSERT_NE(editor, nullptr);
    editor->Raise();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs));
    EXPECT_GE(editor->GetMenuButton()->GetMenu()->FindItem(VornMUISFEdit::ImportTerrainCommand), 0);
    const int busyBefore = app->GetBusyCount();
    const int objects = globalCore->WorldObjects().Count();
    bool modal = false;
    // Starts at the outside count, so the later comparison fails if the script never gets to read
    // the value inside the dialog.
    int busyInside = busyBefore;
    wxString title;
    // The steps run while the modal dialog is open: the first notes its state, the second presses
    // Cancel. They write to the locals above by reference, so those are declared before the
    // script.
    ModalScript script(ShownImport, {[&] {
                                         modal = ShownImport()->IsModal();
                                         busyInside = app->GetBusyCount();
                                         title = ShownImport()->GetTitleText();
                                     },
                                     [&] { ClickAt(ScreenCentre(ShownImport()->GetCancelButton())); }});
    ChooseMenuEntry(editor->GetMenuButton(), VornMUISFEdit::ImportTerrainCommand);
    // No dialog is found before it opens either, so the flag is needed as well: it shows that the
    // dialog was open and has since gone.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return modal && ShownImport() == nullptr; }, EffectWaitMs));
    EXPECT_FALSE(script.TimedOutOnce());
    EXPECT_EQ(title, "Import Terrain");
    EXPECT_GT(busyInside, busyBefore);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects);
    EXPECT_TRUE(Messages().empty());
}
