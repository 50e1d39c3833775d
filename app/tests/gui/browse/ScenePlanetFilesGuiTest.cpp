// Scene states through planet files in the running program: a planet saved
// with named states, morph states and saved settings opens again with them
// on the browse blender and settings panel, and an older planet without
// states opens and is written in the current body version.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include "BrowseModeTest.h"
#include "VersionOnePlanetFile.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornSliderA.h"
#include "browse/VornStateEntry.h"
#include "browse/panels/BlendOMatic.h"
#include "browse/panels/VornSettingsPanelWidget.h"
#include "libraryfiles/FileContents.h"
#include "shell/ApplicationData.h"

namespace
{
// The same planet serves as the reset in TearDown and as the planet loaded between saving and
// reopening in the second test.
std::string DefaultPlanetPath() { return GetApplicationPath() + "/vorndata/default.pkx"; }

// The body version of a planet file: the word after the first "BODY" of
// its inflated bytes; 0 when there is none.
std::uint32_t BodyVersion(const std::string& path)
{
    std::string packed;
    // A file that cannot be read gives 0, the same as one without a version word, so the tests'
    // comparisons with 1 and 2 fail in either case.
    if (!ReadFileContents(path, 1 << 24, packed))
        return 0;
    wxMemoryInputStream raw(packed.data(), packed.size());
    // The memory stream reads packed in place and the zlib stream pulls its input through raw, so
    // both must stay alive until the loop ends.
    wxZlibInputStream inflate(raw);
    std::string bytes;
    char chunk[4096];
    // The last read is usually short, so only LastRead bytes are appended: 5000 inflated bytes
    // arrive as 4096 and then 904, and the read after that returns 0 and ends the loop.
    while (inflate.Read(chunk, sizeof chunk).LastRead() > 0)
        bytes.append(chunk, inflate.LastRead());
    const std::size_t at = bytes.find("BODY");
    // The tag takes four bytes and the version four more: a tag found at offset 10 needs at least
    // 18 bytes.
    if (at == std::string::npos || at + 8 > bytes.size())
        return 0;
    std::uint32_t version = 0;
    // The word can start at any offset, so it is copied out instead of being read through a cast
    // pointer. The copy keeps the machine's own byte order.
    std::memcpy(&version, bytes.data() + at + 4, 4);
    return version;
}

std::vector<std::string> Names(const BlendOMatic& blender)
{
    std::vector<std::string> names;
    for (VornEdit* box : blender.GetNameBoxes())
    {
        std::string text;
        box->GetText(text);
        names.push_back(text);
    }
    return names;
}

// Every test ends on the default planet, unnamed, unmodified and without
// saved settings.
class ScenePlanetFiles : public BrowseModeTest
{
protected:
    // The name is cleared before the title is rebuilt, so the title does not keep a scratch file's
    // name. The modified flag is cleared again at the end because the steps after the first
    // clearing may touch it.
    void TearDown() override
    {
        app->GetApplicationData().SceneStates().clear();
        globalCore->SetModified(false);
        app->LoadPlanetFile(DefaultPlanetPath());
        app->SetPlanetFileName("");
        app->UpdateWindowTitle();
        globalCore->SetModified(false);
        app->ResetBusy();
    }

    ScratchFolder scratch;
};
} // namespace

TEST_F(ScenePlanetFiles, AnOlderPlanetOpensWithoutStatesAndIsWrittenInTheCurrentVersion)
{
    const std::string older = scratch.Write("older.pkx", VersionOnePlanetFile());
    // Proves that the input really is in the old format; otherwise the later check for version 2
    // would show no upgrade.
    ASSERT_EQ(BodyVersion(older), 1u);
    ASSERT_TRUE(app->LoadPlanetFile(older));
    EXPECT_EQ(globalCore->SceneStateCount(), 0);
    EXPECT_FALSE(globalCore->PlanetObject()->HasBaseState());
    EXPECT_EQ(browse->GetBlendOMatic()->GetCount(), 0);

    std::string error;
    const std::string path = scratch.File("again.pkx");
    ASSERT_TRUE(app->WritePlanetFile(path, error)) << error;
    EXPECT_EQ(BodyVersion(path), 2u);
    ASSERT_TRUE(app->LoadPlanetFile(path));
    EXPECT_EQ(globalCore->SceneStateCount(), 0);
}

TEST_F(ScenePlanetFiles, ALoadedPlanetShowsItsStatesOnTheBlenderAndItsSettingsOnThePanel)
{
    PlanetBody* planet = globalCore->PlanetObject();
    Param* radius = planet->GetParam(PlanetBody::RadiusIndex);
    const double base = radius->GetDouble(globalCore->BaseFunContext());
    // The order matters: the base is defined first, the radius is raised by 1000 so that Winter
    // differs from it, and the revert comes after Winter is defined so that the planet is saved in
    // its base state.
    planet->DefineBaseState();
    radius->Set(base + 1000.0, globalCore->BaseFunContext());
    planet->DefineNamedState("Winter");
    planet->RevertToBaseState();
    ASSERT_TRUE(globalCore->AppendSceneState(SceneState{"Winter", 0, 0.25}));
    // Summer is only a scene state: no named state is defined on the planet for it, which is why
    // the morph check below asks for Winter alone.
    ASSERT_TRUE(globalCore->AppendSceneState(SceneState{"Summer", 0, 0.0}));
    auto saved = std::make_unique<VornStateEntry>();
    saved->title = "Cold";
    // The setting holds Winter at 1.0 while the world holds it at 0.25, so the slider check after
    // reopening can tell the two sources apart.
    saved->values = {SceneState{"Winter", 0, 1.0}, SceneState{"Summer", 0, 0.0}};
    // Ownership passes to the application data; saved is empty from here on.
    app->GetApplicationData().SceneStates().push_back(std::move(saved));
    std::string error;
    const std::string path = scratch.File("seasons.pkx");
    ASSERT_TRUE(app->WritePlanetFile(path, error)) << error;

    // Another planet in between, so nothing is left over from the first.
    app->GetApplicationData().SceneStates().clear();
    ASSERT_TRUE(app->LoadPlanetFile(DefaultPlanetPath()));
    BlendOMatic* blender = browse->GetBlendOMatic();
    VornSettingsPanelWidget* settings = browse->GetSettingsPanel();
    ASSERT_NE(blender, nullptr);
    ASSERT_NE(settings, nullptr);
    // With both panels empty here, the two sliders and the one settings row found later can only
    // come from the reopened file.
    ASSERT_EQ(blender->GetCount(), 0);
    ASSERT_TRUE(settings->GetRows().empty());

    ASSERT_TRUE(app->LoadPlanetFile(path));
    EXPECT_EQ(globalCore->SceneStateCount(), 2);
    EXPECT_TRUE(globalCore->PlanetObject()->HasMorphState("Winter"));
    EXPECT_EQ(blender->GetCount(), 2);
    const std::vector<std::string> names = Names(*blender);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Winter");
    EXPECT_EQ(names[1], "Summer");
    ASSERT_EQ(blender->GetSliders().size(), 2u);
    EXPECT_NEAR(blender->GetSliders()[0]->GetValue(), 0.25, 0.01) << "the blender shows the saved weight";
    ASSERT_EQ(settings->GetRows().size(), 1u);
    ASSERT_EQ(app->GetApplicationData().SceneStates().size(), 1u);
    EXPECT_EQ(app->GetApplicationData().SceneStates()[0]->title, "Cold");
    EXPECT_FALSE(globalCore->IsModified());
}
