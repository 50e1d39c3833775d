// The export dialogs' rules without windows: which format a name picks in
// each dialog, the option lists, the format limits of the resolution, the
// coupling of the two boxes and the checks at OK with their messages.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "terraindialogs/ExportDialogRules.h"
#include "terraindialogs/VornMUIPlanetExport.h"
#include "terraindialogs/VornMUITerrainExport.h"

namespace
{
// Pairs a file name with the format code expected for it; -1 means that the dialog does not know
// the type.
struct NameCase
{
    const char* name;
    int code;
};

// Flattens the parser's entries into a vector, so that a whole option list is compared in one
// step, order included.
std::vector<std::string> Items(const EnumStringParser& options)
{
    std::vector<std::string> items;
    for (int i = 0; i < options.GetSize(); ++i)
        items.push_back(options.GetEnumItem(i));
    return items;
}

// Takes the value by copy and returns the limited copy, because LimitResolution changes its
// argument in place. The function pointer lets the same helper serve both dialogs.
Vec2d Limited(Vec2d value, int format, int option, void (*limit)(Vec2d&, int, int))
{
    limit(value, format, option);
    return value;
}
} // namespace

TEST(ExportDialogRules, PlanetNamesPickTheirFormatByTheLastThreeCharactersLowerCased)
{
    // The dot is not required: "png" alone gives 0. A two-letter extension needs its dot as the
    // third character, so "terrain.BT" matches while "xbt" does not. "x.tiff" ends in "iff" and is
    // refused, as are names shorter than three characters.
    const NameCase cases[] = {{"map.png", 0},   {"MAP.PGM", 1},  {"terrain.BT", 2}, {"a.dem", 3},  {"x.obj", 4},
                              {"x.dxf", 5},     {"x.3DS", 7},    {"x.lwo", 8},      {"ab", -1},    {"", -1},
                              {"xbt", -1},      {"x.tiff", -1},  {"x.wrl", -1},     {"x.ter", -1}, {"png", 0}};
    for (const NameCase& c : cases)
        EXPECT_EQ(VornMUIPlanetExport::FormatOfName(c.name), c.code) << c.name;
    const NameCase textures[] = {{"pic.png", 0},  {"pic.bmp", 9},   {"pic.tga", 10},  {"pic.JPG", 11},
                                 {"pic.TIF", 12}, {"pic.tiff", -1}, {"pic.jpeg", -1}, {"pi", -1}};
    for (const NameCase& c : textures)
        EXPECT_EQ(VornMUIPlanetExport::TextureFormatOfName(c.name), c.code) << c.name;
}

TEST(ExportDialogRules, TerrainNamesHaveTheirOwnNumbering)
{
    // The codes differ from the planet dialog's: dxf is 1 here and 5 there, bt is 6 here and 2
    // there. A code is therefore meaningful only together with the dialog that produced it.
    const NameCase cases[] = {{"h.png", 0}, {"h.dxf", 1}, {"h.obj", 2},  {"h.dem", 3},  {"h.lwo", 4},
                              {"hills.WRL", 5}, {"h.bt", 6}, {"hills.ter", 7}, {"h.pgm", 8}, {"h.3ds", 9},
                              {"h.tif", -1}, {"h", -1}};
    for (const NameCase& c : cases)
        EXPECT_EQ(VornMUITerrainExport::FormatOfName(c.name), c.code) << c.name;
    // Any writable image type with a three-letter extension.
    const NameCase textures[] = {{"pic.png", 11}, {"pic.bmp", 11},  {"pic.jpg", 11}, {"pic.TGA", 11},
                                 {"pic.tif", 11}, {"pic.tiff", -1}, {"pic.gif", -1}, {"pi", -1}};
    for (const NameCase& c : textures)
        EXPECT_EQ(VornMUITerrainExport::TextureFormatOfName(c.name), c.code) << c.name;
}

TEST(ExportDialogRules, OptionListsFollowTheFormatWithTheFirstItemSelected)
{
    using Texts = std::vector<std::string>;
    struct OptionCase
    {
        EnumStringParser options;
        Texts items;
    };
    const Texts bits{"8bit format", "16bit format"};
    const Texts lightwave{"LWO pre v6.0", "LWO v6.0"};
    // Labels are compared letter by letter, and the vertex labels differ between the two dialogs,
    // so one list cannot stand in for the other. Formats without options, and the unknown format
    // -1, give an empty list.
    const OptionCase cases[] = {
        {VornMUIPlanetExport::FormatOptions(0), bits},
        {VornMUIPlanetExport::FormatOptions(1), bits},
        {VornMUIPlanetExport::FormatOptions(4), {"TexureVertices", "RawVerticies"}},
        {VornMUIPlanetExport::FormatOptions(7), {"TexureVertices", "RawVerticies"}},
        {VornMUIPlanetExport::FormatOptions(5), {"3DFACE", "VERTEX"}},
        {VornMUIPlanetExport::FormatOptions(8), lightwave},
        {VornMUIPlanetExport::FormatOptions(2), {}},
        {VornMUIPlanetExport::FormatOptions(3), {}},
        {VornMUIPlanetExport::FormatOptions(-1), {}},
        {VornMUITerrainExport::FormatOptions(0), bits},
        {VornMUITerrainExport::FormatOptions(8), bits},
        {VornMUITerrainExport::FormatOptions(1), {"3DFACE", "VERTEX"}},
        {VornMUITerrainExport::FormatOptions(2), {"TextureVertices", "RawVertices"}},
        {VornMUITerrainExport::FormatOptions(4), lightwave},
        {VornMUITerrainExport::FormatOptions(5),
         {"VRML1 TextCoords", "VRML1 RawVerts", "VRML2 TextCoords", "VRML2 RawVerts"}},
        {VornMUITerrainExport::FormatOptions(3), {}},
        {VornMUITerrainExport::FormatOptions(6), {}},
        {VornMUITerrainExport::FormatOptions(7), {}},
        {VornMUITerrainExport::FormatOptions(9), {}},
        {VornMUITerrainExport::FormatOptions(-1), {}},
    };
    for (const OptionCase& c : cases)
    {
        EXPECT_EQ(Items(c.options), c.items);
        // An empty list has no selection, reported as -1; otherwise index 0 is selected from the
        // start.
        EXPECT_EQ(c.options.GetSelection(), c.items.empty() ? -1 : 0);
    }
}

TEST(ExportDialogRules, PlanetResolutionLimitsPerComponent)
{
    struct LimitCase
    {
        int format, option;
        double expected;
    };
    // Each component is cut by itself. Format 7 stops at 181 whatever the option, while format 8
    // stops at 104 only with option 0, the "LWO pre v6.0" entry. The other rows keep their 300.
    const LimitCase cases[] = {{7, -1, 181.0}, {7, 1, 181.0}, {8, 0, 104.0}, {8, 1, 300.0},
                               {8, -1, 300.0}, {0, 0, 300.0}, {2, -1, 300.0}};
    for (const LimitCase& c : cases)
    {
        const Vec2d limited = Limited(Vec2d(300.0), c.format, c.option, &VornMUIPlanetExport::LimitResolution);
        EXPECT_EQ(limited.x, c.expected) << c.format << " " << c.option;
        EXPECT_EQ(limited.y, c.expected) << c.format << " " << c.option;
    }
}

TEST(ExportDialogRules, TerrainMeshesKeepTheirVertexCountAndTerragenTakesItsSizes)
{
    const auto limit = &VornMUITerrainExport::LimitResolution;
    // 256 x 256 is 65536 samples, twice the 32768 allowed, so both sides shrink by the square root
    // of one half: 256 x 0.7071 = 181.02. The result stays fractional here; WholeSamples does the
    // rounding.
    const Vec2d threeDs = Limited(Vec2d(256.0), 9, -1, limit);
    EXPECT_NEAR(threeDs.x, 181.02, 0.005);
    EXPECT_NEAR(threeDs.x * threeDs.y, 32768.0, 1e-6);
    EXPECT_EQ(Limited(Vec2d(100.0), 9, -1, limit).x, 100.0);
    // 512 x 512 is four times 65536, so each side is halved. With option 1 the same size passes
    // unchanged.
    const Vec2d old = Limited(Vec2d(512.0, 512.0), 4, 0, limit);
    EXPECT_DOUBLE_EQ(old.x, 256.0);
    EXPECT_DOUBLE_EQ(old.y, 256.0);
    EXPECT_EQ(Limited(Vec2d(512.0), 4, 1, limit).x, 512.0);
    // Proportions survive the mesh limit.
    const Vec2d wide = Limited(Vec2d(1024.0, 256.0), 4, 0, limit);
    EXPECT_DOUBLE_EQ(wide.x / wide.y, 4.0);

    struct TerragenCase
    {
        double x, size;
    };
    // Up to 2049 the switch lies half-way between neighbouring sizes, and the half-way value goes
    // up: (129 + 257) / 2 = 193 gives 257. The last step differs, since 2050 already gives 4097.
    // Values beyond either end take the nearest size.
    const TerragenCase sizes[] = {{2, 129},      {129, 129},    {192.9, 129},  {193, 257},   {200, 257},
                                  {385, 513},    {768, 513},    {769, 1025},   {1536, 1025}, {1537, 2049},
                                  {2049, 2049},  {2050, 4097},  {1e6, 4097}};
    for (const TerragenCase& c : sizes)
    {
        // The y of 17 has no influence: x alone picks the size, and both components receive it.
        const Vec2d terragen = Limited(Vec2d(c.x, 17.0), 7, -1, limit);
        EXPECT_EQ(terragen.x, c.size) << c.x;
        EXPECT_EQ(terragen.y, c.size) << c.x;
    }
    EXPECT_EQ(Limited(Vec2d(5000.0, 3.0), 0, 0, limit).x, 5000.0) << "images have no limit";
}

TEST(ExportDialogRules, BoxesFollowTheComponentTheUserChanged)
{
    // Holds the values before the edit. The component that differs from it counts as the one the
    // user changed, and the other follows.
    const Vec2d last(128.0, 128.0);
    EXPECT_EQ(ExportDialogRules::SquareCoupled(Vec2d(300.0, 128.0), last).y, 300.0);
    EXPECT_EQ(ExportDialogRules::SquareCoupled(Vec2d(128.0, 40.0), last).x, 40.0);
    // Both changed: x leads.
    EXPECT_EQ(ExportDialogRules::SquareCoupled(Vec2d(50.0, 60.0), last).y, 50.0);

    const Vec2d half(128.0, 64.0);
    // The aspect is y over x. A typed x is multiplied by it, 300 x 0.5 = 150; a typed y is divided
    // by it, 100 / 0.5 = 200.
    const Vec2d typedX = ExportDialogRules::ProportionalCoupled(Vec2d(300.0, 64.0), half, 0.5);
    EXPECT_EQ(typedX.x, 300.0);
    EXPECT_EQ(typedX.y, 150.0);
    const Vec2d typedY = ExportDialogRules::ProportionalCoupled(Vec2d(300.0, 100.0), Vec2d(300.0, 150.0), 0.5);
    EXPECT_EQ(typedY.x, 200.0);
    EXPECT_EQ(typedY.y, 100.0);

    // NaN fails every ordered comparison, so it needs a defined result of its own; here it becomes
    // the lower bound, 2, just as the too small 1.0 does.
    const Vec2d clamped = ExportDialogRules::Clamped(Vec2d(1.0, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(clamped.x, 2.0);
    EXPECT_EQ(clamped.y, 2.0);
    EXPECT_EQ(ExportDialogRules::Clamped(Vec2d(1e60, 5.0)).x, 1e50);
    // Rounds to the nearest whole number: 181.02 becomes 181, and 1.5 goes up to 2.
    const Vec2d whole = ExportDialogRules::WholeSamples(Vec2d(181.02, 1.5));
    EXPECT_EQ(whole.x, 181.0);
    EXPECT_EQ(whole.y, 2.0);
}

TEST(ExportDialogRules, AnAspectThatCannotCoupleTheBoxesIsOne)
{
    const double inf = std::numeric_limits<double>::infinity();
    // ProportionalCoupled derives x by dividing by the aspect, so zero or a non-finite value would
    // give unusable sizes, and a negative one would turn a size negative. All of them fall back to
    // 1, which couples the boxes as equals.
    for (const double bad : {0.0, -0.5, inf, -inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(ExportDialogRules::UsableAspect(bad), 1.0) << bad;
    EXPECT_EQ(ExportDialogRules::UsableAspect(0.2), 0.2);
}

TEST(ExportDialogRules, SaveChoosersAskBeforeReplacingAndListTheDialogsTypes)
{
    const UIFileDialogInfo planet = VornMUIPlanetExport::GetExportFileInfo();
    EXPECT_EQ(planet.title, "Save Planet Export as");
    EXPECT_EQ(planet.saveMode, 1);
    EXPECT_FALSE(planet.allSupportedEntry);
    EXPECT_TRUE(planet.overwritePrompt);
    EXPECT_TRUE(planet.defaultFile.empty() && planet.defaultFolder.empty());
    // The order is that of the chooser's list, not of the format codes: bt stands sixth here but
    // has code 2. A position in this list must not be used as a format code.
    EXPECT_EQ(GetAllExtentions(planet.types),
              (std::vector<std::string>{"png", "pgm", "dem", "obj", "dxf", "bt", "3ds", "lwo"}));
    const UIFileDialogInfo terrain = VornMUITerrainExport::GetExportFileInfo();
    EXPECT_EQ(terrain.title, "Save Terrain Export as");
    EXPECT_EQ(GetAllExtentions(terrain.types),
              (std::vector<std::string>{"png", "pgm", "dem", "obj", "wrl", "dxf", "3ds", "lwo", "bt", "ter"}));
    EXPECT_EQ(terrain.types[9].description, "Terragen files (*.ter)");
    const UIFileDialogInfo texture = VornMUITerrainExport::GetTextureFileInfo();
    EXPECT_EQ(texture.title, "Save Texture Export as");
    EXPECT_TRUE(texture.overwritePrompt);
    EXPECT_FALSE(texture.allSupportedEntry);
    EXPECT_TRUE(ContainsExtention(texture.types, "tif"));
}

TEST(ExportDialogRules, ChecksAtOkTellWhatIsWrongInOrder)
{
    // One call of AcceptNames with the message it should show; a null message means that the names
    // are accepted silently.
    struct CheckCase
    {
        const char* file;
        int format;
        bool texture;
        const char* textureName;
        int textureFormat;
        const char* message;
    };
    // The order of the checks decides which message appears. A missing name comes first, even when
    // the format is -1 too, then the export type, the texture type and finally equal names. With
    // texture off, the texture's name and format are ignored, so the last three rows pass.
    const CheckCase cases[] = {
        {"", -1, false, "", -1, "Not All Required Filenames Have Been Specified."},
        {"", -1, true, "pic.png", 0, "Not All Required Filenames Have Been Specified."},
        {"x.png", 0, true, "", -1, "Not All Required Filenames Have Been Specified."},
        {"ab", -1, true, "pic.tiff", -1, "Invalid FileType [ab]."},
        {"x.png", 0, true, "pic.tiff", -1, "Invalid Texture FileType [pic.tiff]."},
        {"x.png", 0, true, "x.png", 0, "The Texture File Name Is the Export File Name [x.png]."},
        {"x.png", 0, false, "x.png", 0, nullptr},
        {"x.png", 0, false, "pic.tiff", -1, nullptr},
        {"x.png", 0, false, "", -1, nullptr},
    };
    for (const CheckCase& c : cases)
    {
        RecordingUIServices services;
        // Routes the dialogs of this case to its own recorder. It is declared after the recorder
        // and so destroyed before it, which keeps the installed services alive for as long as they
        // are in use.
        const ScopedGlobalUIServices installed(services);
        const bool accepted = ExportDialogRules::AcceptNames(c.file, c.format, c.texture, c.textureName,
                                                             c.textureFormat);
        EXPECT_EQ(accepted, c.message == nullptr) << c.file;
        if (c.message == nullptr)
        {
            EXPECT_TRUE(services.Dialogs().empty());
            continue;
        }
        // Stops the test here on a mismatch, because the lines below index the first dialog.
        ASSERT_EQ(services.Dialogs().size(), 1u) << c.file;
        EXPECT_EQ(services.Dialogs()[0].info.message, c.message);
        EXPECT_EQ(services.Dialogs()[0].info.title, "Invalid Filename");
        EXPECT_EQ(services.Dialogs()[0].info.placement, 0);
        EXPECT_TRUE(services.Dialogs()[0].key.empty());
        EXPECT_FALSE(services.Dialogs()[0].stableState);
    }
}

// An existing export or texture file is replaced only after a Yes; No keeps
// the dialog (and the file) as they are.
TEST(ExportDialogRules, AnExistingFileIsReplacedOnlyAfterAYes)
{
    ScratchFolder folder;
    const std::string map = folder.Write("map.png", "old");
    const std::string texture = folder.Write("pic.png", "old");
    // Only the path is made and nothing is written there, so this name must raise no question.
    const std::string fresh = folder.File("new.png");
    // The answers are button indices, 0 for Yes and 1 for No, and asked lists the paths that
    // should be questioned, in order.
    struct ReplaceCase
    {
        std::string file;
        bool writeTexture;
        std::vector<int> answers;
        bool accepted;
        std::vector<std::string> asked;
    };
    // The export file is asked about before the texture, and a No ends the check: in the last row
    // the existing texture is not asked about any more. In the second row the texture exists as
    // well but is not to be written, so only the map raises a question.
    const ReplaceCase cases[] = {
        {fresh, false, {}, true, {}},
        {map, false, {0}, true, {map}},
        {map, false, {1}, false, {map}},
        {fresh, true, {1}, false, {texture}},
        {map, true, {0, 0}, true, {map, texture}},
        {map, true, {1}, false, {map}},
    };
    for (const ReplaceCase& c : cases)
    {
        RecordingUIServices services;
        const ScopedGlobalUIServices installed(services);
        // The answers must be queued before AcceptNames runs, since it asks its questions during
        // the call.
        for (const int answer : c.answers)
            services.QueueButton(answer);
        EXPECT_EQ(ExportDialogRules::AcceptNames(c.file, 0, c.writeTexture, texture, 0), c.accepted) << c.file;
        ASSERT_EQ(services.Dialogs().size(), c.asked.size()) << c.file;
        for (std::size_t i = 0; i < c.asked.size(); ++i)
        {
            EXPECT_EQ(services.Dialogs()[i].info.message, c.asked[i] + " already exists. Do you want to replace it?");
            EXPECT_EQ(services.Dialogs()[i].info.title, "Export");
            // The button order gives the queued answers their meaning; swapping the two would turn
            // a 0 into a No.
            EXPECT_EQ(services.Dialogs()[i].info.buttons, (std::vector<std::string>{"Yes", "No"}));
        }
    }
}
