// The planet wizard's component entries in the running program under Xvfb:
// their lists of choices, randomising, library items installed in the world
// (the sky's, the land texture's radius, refused items) and the eyes. The
// entries stand on a frame of their own with a wizard that was never shown;
// the world is put back after every test.
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/frame.h>

#include "BrowseModeTest.h"
#include "DialogDriving.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Satellite.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/binding/LeafParams.h"
#include "edit/editors/LibraryItemFile.h"
#include "edit/editors/VornMUILandEdit.h"
#include "libraryfiles/LibraryHome.h"
#include "services/GlobalAssets.h"
#include "services/VornUserPreferences.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardHQ.h"

namespace
{
constexpr int TextureKind = 1;
constexpr int MaterialKind = 2;
constexpr int MoonKind = 6;
constexpr int StarfieldKind = 7;
constexpr int SunKind = 8;
constexpr int SkyKind = 10;
constexpr int RingKind = 11;
constexpr int WaterKind = 13;

struct ComponentSlot
{
    const char* name;
    int index;
    int kind;
};

// The wizard's table, by kind.
ComponentSlot SlotOf(int kind)
{
    switch (kind)
    {
    case SunKind: return {"Sun", 1, kind};
    case StarfieldKind: return {"Starfield", 2, kind};
    case SkyKind: return {"Sky", 3, kind};
    case WaterKind: return {"Water", 4, kind};
    case TextureKind: return {"Land Texture", 5, kind};
    case MaterialKind: return {"Land Material", 6, kind};
    case RingKind: return {"Ring", 7, kind};
    default: return {"Moon 1", 8, kind};
    }
}

class PlanetWizardEntryTest : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(folder.Path().empty());
        installed = std::make_unique<ScopedGlobalUIServices>(services);
        modifiedBefore = globalCore->IsModified();
        world = globalCore->SaveSnapshot();
        ASSERT_FALSE(world.empty());
        wantedHome = GlobalUserPreferences.wantDiffLibHome;
        home = GlobalUserPreferences.diffLibHome;
        GlobalUserPreferences.wantDiffLibHome = true;
        GlobalUserPreferences.diffLibHome = folder.Path();
        ResetLibraryHomeChoice();
        CreateLibraryFolders();
        wizard = std::make_unique<VornPlanetWizardHQ>();
        frame = new wxFrame(nullptr, wxID_ANY, "entries", wxPoint(40, 40), wxSize(340, 300));
        // A frame would stretch a lone entry over its client area; the
        // wizard's entries stand on a plain window.
        client = new wxWindow(frame, wxID_ANY);
        frame->Show();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return frame->IsShownOnScreen(); }, EffectWaitMs));
    }

    void TearDown() override
    {
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
        wizard.reset();
        if (!world.empty())
        {
            EXPECT_EQ(globalCore->LoadSnapshot(world), 1) << globalCore->FileError();
            main->SetRenderCamera(globalCore->GetCurrentCamera());
            main->RefreshModeUI();
            globalCore->UpdateClipPlanes();
            globalCore->SetModified(modifiedBefore);
        }
        GlobalUserPreferences.wantDiffLibHome = wantedHome;
        GlobalUserPreferences.diffLibHome = home;
        ResetLibraryHomeChoice();
        installed.reset();
    }

    // An entry of the kind on the test frame, below the ones made before.
    VornPlanetWizardEntry* Entry(int kind, VornControlGroup1ofN* eyes = nullptr)
    {
        const ComponentSlot component = SlotOf(kind);
        const int y = 10 + 30 * entries++;
        if (eyes != nullptr)
            return new VornPlanetWizardEntry(1004, wizard.get(), component.name, kind, eyes, 10, y, 300, 25, client,
                                             component.index);
        return new VornPlanetWizardEntry(1003, wizard.get(), component.name, kind, 10, y, 300, 25, client,
                                         component.index);
    }

    // An entry as a wizard run leaves it: list filled, the planet's own
    // component loaded.
    VornPlanetWizardEntry* ReadyEntry(int kind, VornControlGroup1ofN* eyes = nullptr)
    {
        VornPlanetWizardEntry* entry = Entry(kind, eyes);
        entry->FillList();
        entry->ResetToCurrent();
        return entry;
    }

    // Objects saved as a library item of the kind in its folder.
    std::string SaveItem(int kind, const std::string& file, const std::vector<Plugged*>& objects,
                         const std::string& extra = std::string()) const
    {
        const std::string path = LibraryFolderPath(kind) + file;
        EXPECT_EQ(LibraryItemFile::Save(path, kind, objects, file, extra), "");
        return path;
    }

    // New world objects of those plug-in ids saved as one item, then deleted.
    std::string MakeItem(int kind, const std::string& file, const std::vector<unsigned>& ids) const
    {
        std::vector<Plugged*> made;
        for (unsigned id : ids)
        {
            Plugged* object = globalCore->Create(id);
            EXPECT_NE(object, nullptr) << std::hex << id;
            if (object != nullptr)
                made.push_back(object);
        }
        const std::string path = SaveItem(kind, file, made);
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            globalCore->Delete(*it);
        return path;
    }

    static std::vector<std::string> Texts(VornPlanetWizardEntry* entry)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < entry->GetListBox()->GetCount(); ++i)
            texts.push_back(entry->GetListBox()->GetItemText(i));
        return texts;
    }

    static std::string Selected(VornPlanetWizardEntry* entry)
    {
        return entry->GetListBox()->GetItemText(entry->GetListBox()->GetSelected());
    }

    static std::vector<Plugged*> Objects(VornPlanetWizardEntry* entry)
    {
        return std::vector<Plugged*>(entry->GetObjects().begin(), entry->GetObjects().end());
    }

    static std::string LibraryBody(const std::vector<Plugged*>& objects)
    {
        std::ostringstream bytes(std::ios::binary);
        VornOutputStream out(bytes);
        EXPECT_EQ(globalCore->SaveToLibrary(objects, out), 1) << globalCore->FileError();
        return bytes.str();
    }

    static Param* TextureParam() { return GetBaseParam(globalCore->PlanetObject()->GetParam(1)); }

    static double Radius()
    {
        return globalCore->PlanetObject()->GetParam(0)->GetDouble(globalCore->BaseFunContext());
    }

    std::vector<std::string> Messages(const std::string& title) const
    {
        std::vector<std::string> shown;
        for (const auto& call : services.Dialogs())
            if (call.info.title == title)
                shown.push_back(call.info.message);
        return shown;
    }

    static bool InWorld(const Plugged* object) { return globalCore->IsWorldObject(object); }

    RecordingUIServices services;
    ScratchFolder folder;
    std::unique_ptr<VornPlanetWizardHQ> wizard;
    wxFrame* frame = nullptr;
    wxWindow* client = nullptr;

private:
    std::unique_ptr<ScopedGlobalUIServices> installed;
    std::string world;
    bool modifiedBefore = false;
    bool wantedHome = false;
    std::string home;
    int entries = 0;
};

Sun* WorldSun()
{
    for (Satellite* satellite : globalCore->Satellites())
        if (satellite->ObjectID() == Sun::ID)
            return dynamic_cast<Sun*>(satellite);
    return nullptr;
}

bool WorldHasRing()
{
    for (Satellite* satellite : globalCore->Satellites())
        if (satellite->ObjectID() == PRing::ID)
            return true;
    return false;
}
} // namespace

// "None" leads the list unless the planet has a sun to offer as "Current";
// a list of one choice and the separator gives nothing to choose, and the
// planet's own component is read back as it was saved.
TEST_F(PlanetWizardEntryTest, ListsNoneOrCurrentAndEnablesOnlyARealChoice)
{
    ASSERT_NE(WorldSun(), nullptr) << "the default planet has a sun";
    ASSERT_FALSE(WorldHasRing());
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    POcean* ocean = globalCore->OceanObject();

    VornPlanetWizardEntry* sun = Entry(SunKind);
    sun->FillList();
    EXPECT_EQ(Texts(sun), (std::vector<std::string>{"Current", ""}));
    VornPlanetWizardEntry* ring = Entry(RingKind);
    ring->FillList();
    EXPECT_EQ(Texts(ring), (std::vector<std::string>{"None", ""}));
    EXPECT_TRUE(ring->GetSnapshotText().empty());
    VornPlanetWizardEntry* water = Entry(WaterKind);
    water->FillList();
    EXPECT_EQ(Texts(water), (std::vector<std::string>{"None", "Current", ""}));

    const struct
    {
        VornPlanetWizardEntry* entry;
        bool enabled;
    } cases[] = {{sun, false}, {ring, false}, {water, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry->GetEntryName());
        EXPECT_EQ(c.entry->GetListBox()->IsEnabled(), c.enabled);
        EXPECT_EQ(c.entry->GetDiceButton()->IsEnabled(), c.enabled);
        EXPECT_EQ(c.entry->GetListBox()->GetSelected(), 0);
    }

    // "Current" is the planet's water, read back into a new ocean.
    water->ResetToCurrent();
    EXPECT_EQ(Selected(water), "Current");
    ASSERT_FALSE(water->GetObjects().IsEmpty());
    POcean* copy = globalCore->OceanObject();
    EXPECT_NE(copy, ocean);
    EXPECT_EQ(Objects(water).front(), copy);
    EXPECT_EQ(LibraryBody({copy}), LibraryBody({ocean}));
    EXPECT_EQ(LibraryBody({copy}), water->GetSnapshotText());

    // Without a sun the sun's list offers "None" alone.
    ASSERT_NE(globalCore->Delete(WorldSun()), 0);
    sun->FillList();
    EXPECT_EQ(Texts(sun), (std::vector<std::string>{"None", ""}));
    sun->ResetToCurrent();
    EXPECT_EQ(WorldSun(), nullptr) << "no sun is made from nothing";
}

// Only files of the kind's extension whose header names the kind are
// offered, sorted by name; a missing folder still offers the planet's own.
TEST_F(PlanetWizardEntryTest, ListsOnlyLibraryFilesOfTheKind)
{
    MakeItem(RingKind, "b ring.pkz", {PRing::ID});
    MakeItem(RingKind, "a ring.pkz", {PRing::ID});
    // A moon item lying in the rings' folder, and a stray text file.
    const std::string moon = MakeItem(MoonKind, "moon.pkz", {Moon::ID});
    ASSERT_TRUE(wxCopyFile(wxString::FromUTF8(moon), wxString::FromUTF8(LibraryFolderPath(RingKind) + "moon.pkz")));
    std::ofstream(LibraryFolderPath(RingKind) + "notes.txt") << "not an item";

    VornPlanetWizardEntry* ring = Entry(RingKind);
    ring->FillList();
    EXPECT_EQ(Texts(ring), (std::vector<std::string>{"None", "", "a ring.pkz", "b ring.pkz"}));
    ASSERT_EQ(ring->GetFilePaths().size(), 2u);
    EXPECT_EQ(ring->GetFilePaths()[0], LibraryFolderPath(RingKind) + "a ring.pkz");
    EXPECT_TRUE(ring->GetListBox()->IsEnabled());
    EXPECT_TRUE(ring->GetDiceButton()->IsEnabled());

    ASSERT_TRUE(wxRmdir(wxString::FromUTF8(LibraryFolderPath(WaterKind))));
    VornPlanetWizardEntry* water = Entry(WaterKind);
    water->FillList();
    EXPECT_EQ(Texts(water), (std::vector<std::string>{"None", "Current", ""}));
    EXPECT_FALSE(water->GetSnapshotText().empty());
}

// Land texture, land material and sky are never randomised to "None";
// water and the moons may be; with nothing else to pick nothing changes.
TEST_F(PlanetWizardEntryTest, RandomiseKeepsTheLandAndSkyAndNeedsACandidate)
{
    SaveItem(TextureKind, "texture.pkz", {TextureParam()->GetFunction()});
    SaveItem(MaterialKind, "material.pkz", {globalCore->PlanetObject()->GetMaterial()});
    MakeItem(SkyKind, "sky.pkz", {Atmosphere::ID, CloudLayer::ID});
    SaveItem(WaterKind, "water.pkz", {globalCore->OceanObject()});

    const struct
    {
        int kind;
        bool mayPickNone;
    } cases[] = {{TextureKind, false}, {MaterialKind, false}, {SkyKind, false}, {WaterKind, true}};
    for (const auto& c : cases)
    {
        VornPlanetWizardEntry* entry = ReadyEntry(c.kind);
        SCOPED_TRACE(entry->GetEntryName());
        bool pickedNone = false;
        for (long seed = 1; seed <= 24; ++seed)
        {
            vornsrand48(seed);
            entry->Randomise();
            const std::string picked = Selected(entry);
            ASSERT_FALSE(picked.empty());
            pickedNone = pickedNone || picked == "None";
            EXPECT_EQ(entry->GetObjects().IsEmpty(), picked == "None") << picked;
        }
        EXPECT_EQ(pickedNone, c.mayPickNone);
    }

    // The land material with no file: "Current" is all there is.
    ASSERT_TRUE(wxRemoveFile(wxString::FromUTF8(LibraryFolderPath(MaterialKind) + "material.pkz")));
    VornPlanetWizardEntry* material = ReadyEntry(MaterialKind);
    ASSERT_EQ(Selected(material), "Current");
    const std::vector<Plugged*> held = Objects(material);
    ASSERT_FALSE(held.empty());
    const int worldCount = globalCore->WorldObjects().Count();
    material->Randomise();
    EXPECT_EQ(Selected(material), "Current");
    EXPECT_EQ(Objects(material), held);
    EXPECT_EQ(globalCore->WorldObjects().Count(), worldCount);
    EXPECT_EQ(globalCore->PlanetObject()->GetMaterial(), held.front());
}

// A texture item whose extra data is the radius record sets the planet's
// radius; without it, or with another tag, the radius stays.
TEST_F(PlanetWizardEntryTest, LandTextureItemCarriesThePlanetRadius)
{
    Function* texture = TextureParam()->GetFunction();
    ASSERT_NE(texture, nullptr);
    const double radius = Radius();
    const std::string bigger = SaveItem(TextureKind, "bigger.pkz", {texture},
                                        VornMUILandEdit::RadiusExtraData(radius * 1.5));
    const std::string plain = SaveItem(TextureKind, "plain.pkz", {texture});
    std::ostringstream otherTag(std::ios::binary);
    VornOutputStream out(otherTag);
    out << 0x1080004u << radius * 3.0;
    const std::string wrongTag = SaveItem(TextureKind, "other tag.pkz", {texture}, otherTag.str());

    VornPlanetWizardEntry* entry = ReadyEntry(TextureKind);
    const struct
    {
        const std::string& path;
        double radius;
    } cases[] = {{plain, radius}, {wrongTag, radius}, {bigger, radius * 1.5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        wizard->LoadLibraryItem(entry, c.path);
        EXPECT_DOUBLE_EQ(Radius(), c.radius);
        ASSERT_FALSE(entry->GetObjects().IsEmpty());
        EXPECT_EQ(TextureParam()->GetFunction(), entry->GetObjects().GetAt(0));
    }
}

// A sky item with an atmosphere, two cloud layers and a moon: the
// atmosphere is installed, the layers stay, the moon goes. The eye takes
// the sky away and brings it back.
TEST_F(PlanetWizardEntryTest, SkyItemInstallsTheAtmosphereKeepsCloudsAndDropsTheRest)
{
    const std::string path = MakeItem(SkyKind, "sky.pkz", {Atmosphere::ID, CloudLayer::ID, CloudLayer::ID, Moon::ID});
    const int satellites = globalCore->Satellites().Count();
    const int layers = globalCore->CloudLayers().Count();

    VornPlanetWizardEntry* sky = ReadyEntry(SkyKind);
    const std::vector<Plugged*> before = Objects(sky);
    wizard->LoadLibraryItem(sky, path);
    const std::vector<Plugged*> held = Objects(sky);
    for (Plugged* old : before)
        EXPECT_FALSE(InWorld(old)) << "the sky it replaced is deleted";

    Atmosphere* atmosphere = globalCore->GetAtmosphere();
    ASSERT_NE(atmosphere, nullptr);
    EXPECT_NE(std::find(held.begin(), held.end(), atmosphere), held.end());
    std::vector<CloudLayer*> clouds;
    for (Plugged* object : held)
    {
        EXPECT_TRUE(InWorld(object));
        EXPECT_NE(object->ObjectType(), OT_SATELLITE) << "the moon is not kept";
        if (object->ObjectType() == OT_CLOUD_LAYER)
            clouds.push_back(dynamic_cast<CloudLayer*>(object));
    }
    ASSERT_EQ(clouds.size(), 2u);
    for (CloudLayer* layer : clouds)
        EXPECT_TRUE(globalCore->CloudLayers().Contains(layer));
    EXPECT_EQ(globalCore->Satellites().Count(), satellites);
    EXPECT_EQ(globalCore->CloudLayers().Count(), layers + 2) << "the planet's own layers were replaced";

    sky->SetVisible(false);
    EXPECT_FALSE(sky->IsVisible());
    EXPECT_EQ(globalCore->GetAtmosphere(), nullptr);
    for (CloudLayer* layer : clouds)
        EXPECT_FALSE(layer->IsVisible());
    sky->SetVisible(true);
    EXPECT_EQ(globalCore->GetAtmosphere(), atmosphere);
    for (CloudLayer* layer : clouds)
        EXPECT_TRUE(layer->IsVisible());
}

// The water's eye switches the ocean off and back on.
TEST_F(PlanetWizardEntryTest, WaterEyeSwitchesTheOcean)
{
    VornPlanetWizardEntry* water = ReadyEntry(WaterKind);
    ASSERT_FALSE(water->GetObjects().IsEmpty());
    auto* ocean = dynamic_cast<POcean*>(water->GetObjects().GetAt(0));
    ASSERT_NE(ocean, nullptr);
    ASSERT_TRUE(water->IsVisible()) << "a toggle eye starts on";
    water->SetVisible(false);
    EXPECT_EQ(globalCore->OceanObject(), nullptr);
    EXPECT_FALSE(ocean->IsVisible());
    water->SetVisible(true);
    EXPECT_EQ(globalCore->OceanObject(), ocean);
    EXPECT_TRUE(ocean->IsVisible());
}

// A moon carried over from the planet is offered as "Current"; "None"
// takes it out of the world again.
TEST_F(PlanetWizardEntryTest, NoneForAMoonDeletesIt)
{
    Plugged* original = globalCore->Create(Moon::ID);
    ASSERT_NE(original, nullptr);
    wizard->CarriedOverMoons().assign({original});
    VornControlGroup1ofN eyes;
    VornPlanetWizardEntry* moon = ReadyEntry(MoonKind, &eyes);
    EXPECT_TRUE(wizard->CarriedOverMoons().empty()) << "the entry took the moon";
    EXPECT_EQ(Texts(moon), (std::vector<std::string>{"None", "Current", ""}));
    ASSERT_EQ(Selected(moon), "Current");
    ASSERT_FALSE(moon->GetObjects().IsEmpty());
    Plugged* copy = moon->GetObjects().GetAt(0);
    ASSERT_TRUE(globalCore->Satellites().Contains(dynamic_cast<Satellite*>(copy)));

    wizard->LoadLibraryItem(moon, std::string());
    EXPECT_TRUE(moon->GetObjects().IsEmpty());
    EXPECT_FALSE(InWorld(copy));
    EXPECT_TRUE(InWorld(original)) << "only what the entry loaded goes";
}

// An item of the right tag holding the wrong kind of object is refused with
// the library load error; the entry and the world keep what they had and
// nothing of the refused item stays behind.
TEST_F(PlanetWizardEntryTest, WrongObjectIsRefusedAndLeavesNothing)
{
    Function* texture = TextureParam()->GetFunction();
    Material* material = globalCore->PlanetObject()->GetMaterial();
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(material, nullptr);
    const struct
    {
        int kind;
        std::vector<Plugged*> content;
        const char* message;
        std::vector<unsigned> right; // loaded first where the planet has none
    } cases[] = {
        {TextureKind, {material}, "Sorry, that library file doesn't contain a Texture.", {}},
        {MaterialKind, {texture}, "Sorry, that library file doesn't contain a Material.", {}},
        {WaterKind, {material}, "Sorry, that library file doesn't contain a Ocean.", {}},
        {StarfieldKind, {material}, "Sorry, that library file doesn't contain a Starfield.", {Backdrop::ID}},
        {SkyKind, {material}, "Sorry, that library file doesn't contain a Atmosphere.",
         {Atmosphere::ID, CloudLayer::ID}},
        {SunKind, {material}, "Sorry, that library file doesn't contain a Sun.", {}},
        {MoonKind, {material}, "Sorry, that library file doesn't contain a Moon.", {Moon::ID}},
        {RingKind, {material}, "Sorry, that library file doesn't contain a Ring.", {PRing::ID}},
    };
    for (const auto& c : cases)
    {
        VornPlanetWizardEntry* entry = ReadyEntry(c.kind);
        SCOPED_TRACE(entry->GetEntryName());
        if (entry->GetObjects().IsEmpty() && !c.right.empty())
            wizard->LoadLibraryItem(entry, MakeItem(c.kind, "right.pkz", c.right));
        const std::string path = SaveItem(c.kind, "wrong.pkz", c.content);
        const std::vector<Plugged*> held = Objects(entry);
        ASSERT_FALSE(held.empty());
        const int worldCount = globalCore->WorldObjects().Count();
        const Function* shownTexture = TextureParam()->GetFunction();
        const Material* shownMaterial = globalCore->PlanetObject()->GetMaterial();
        const POcean* shownOcean = globalCore->OceanObject();
        const std::size_t shown = Messages("Library Load Error").size();

        wizard->LoadLibraryItem(entry, path);
        ASSERT_EQ(Messages("Library Load Error").size(), shown + 1);
        EXPECT_EQ(Messages("Library Load Error").back(), c.message);
        EXPECT_EQ(Objects(entry), held);
        EXPECT_EQ(globalCore->WorldObjects().Count(), worldCount);
        EXPECT_EQ(TextureParam()->GetFunction(), shownTexture);
        EXPECT_EQ(globalCore->PlanetObject()->GetMaterial(), shownMaterial);
        EXPECT_EQ(globalCore->OceanObject(), shownOcean);
    }
    // A file whose header names another kind is passed over in silence.
    VornPlanetWizardEntry* water = ReadyEntry(WaterKind);
    const std::vector<Plugged*> held = Objects(water);
    const std::size_t shown = services.Dialogs().size();
    wizard->LoadLibraryItem(water, SaveItem(MaterialKind, "a material.pkz", {material}));
    EXPECT_EQ(services.Dialogs().size(), shown);
    EXPECT_EQ(Objects(water), held);
}

// With the pointer: a choice in the list loads it and switches the eye on,
// the dice picks another item.
TEST_F(PlanetWizardEntryTest, ListChoiceAndDiceWithThePointer)
{
    MakeItem(RingKind, "ring.pkz", {PRing::ID});
    VornControlGroup1ofN eyes;
    VornPlanetWizardEntry* ring = ReadyEntry(RingKind, &eyes);
    VornPlanetWizardEntry* moon = ReadyEntry(MoonKind, &eyes);
    moon->SetVisible(true);
    ASSERT_EQ(Texts(ring), (std::vector<std::string>{"None", "", "ring.pkz"}));
    ASSERT_TRUE(ring->GetObjects().IsEmpty());
    ASSERT_FALSE(ring->IsVisible());
    ring->SetDistanceFactor(4.0f);
    EmbeddedArvelle::Pump(50);

    ChooseListItem(ring->GetListBox(), 2);
    EmbeddedArvelle::Pump(30);
    EXPECT_EQ(Selected(ring), "ring.pkz");
    ASSERT_FALSE(ring->GetObjects().IsEmpty());
    EXPECT_EQ(ring->GetObjects().GetAt(0)->ObjectID(), PRing::ID);
    EXPECT_TRUE(ring->IsVisible());
    EXPECT_FALSE(moon->IsVisible()) << "one satellite eye at a time";
    EXPECT_FLOAT_EQ(ring->GetDistanceFactor(), 1.0f);

    Plugged* loaded = ring->GetObjects().GetAt(0);
    realpointer::ClickAt(realpointer::ScreenCentre(ring->GetDiceButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([ring] { return Selected(ring) == "None"; }, EffectWaitMs));
    EXPECT_TRUE(ring->GetObjects().IsEmpty());
    EXPECT_FALSE(InWorld(loaded));
}

// The entry paints its name right of the eye and its stretch of the column
// line: a line down to a hollow bead at the middle and on below it. On the
// screen the eye, the list and the dice stand in their skins.
TEST_F(PlanetWizardEntryTest, PaintsItsNameAndTheConnectorBead)
{
    VornPlanetWizardEntry* entry = ReadyEntry(WaterKind);
    ASSERT_EQ(entry->GetSize(), wxSize(300, 25));
    const wxColour background = SkinColour("planetwizard_background");
    const wxColour light = SkinColour("planetwizard_lightgrey");
    const wxImage painted = imagepixels::Painted(entry);
    const int x = entry->GetConnectorCentre();
    const int middle = entry->GetHeight() / 2;
    ASSERT_GT(x, 0);
    EXPECT_EQ(x, entry->GetListBox()->GetPosX() - 20);
    const struct
    {
        const char* what;
        int y;
        const wxColour& colour;
    } column[] = {{"line above", 1, light}, {"bead top", middle - 3, light}, {"bead inside", middle, background},
                  {"line below", entry->GetHeight() - 2, light}};
    for (const auto& c : column)
        EXPECT_LE(imagepixels::ColourDistance(imagepixels::PixelOf(painted, x, c.y), c.colour), 90) << c.what;

    const int textLeft = entry->GetEyeButton()->GetPosX() + entry->GetEyeButton()->GetWidth() + 10;
    int lit = 0;
    for (int px = textLeft; px < x - 12; ++px)
        for (int py = 0; py < entry->GetHeight(); ++py)
            lit += imagepixels::ColourDistance(imagepixels::PixelOf(painted, px, py), background) > 120 ? 1 : 0;
    EXPECT_GT(lit, 20) << "the name \"Water\" is drawn";

    EmbeddedArvelle::Pump(100);
    const wxImage screen = imagepixels::ScreenImage(entry->GetScreenRect());
    for (const wxWindow* control : {static_cast<wxWindow*>(entry->GetEyeButton()), static_cast<wxWindow*>(entry->GetListBox()),
                                    static_cast<wxWindow*>(entry->GetDiceButton())})
    {
        ASSERT_GT(control->GetSize().x, 4) << "the control has its skin";
        int drawn = 0;
        for (int px = control->GetPosition().x; px < control->GetPosition().x + control->GetSize().x; ++px)
            drawn += imagepixels::ColourDistance(imagepixels::PixelOf(screen, px, middle), background) > 60 ? 1 : 0;
        EXPECT_GT(drawn, 2);
    }
}
