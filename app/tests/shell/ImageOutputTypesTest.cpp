/*
 * Checks how the file types of the image writers are sorted into six save dialogs: image, movie
 * and panorama, each plain and tiled. Scripted factories answer for the plugins; the fixture owns
 * them, and its Build passes them on in the order they were added, which decides the order within
 * the lists. The tests then read the type descriptions back and look at the recorded dialogs for
 * complaints about the movie writer. The last test does the same with the writers that the core
 * itself registers.
 */
#include <memory>

#include <gtest/gtest.h>

#include "VornCore/Devidarezid.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/Plugin.h"
#include "VornTesting/RecordingUIServices.h"
#include "shell/ImageOutputTypes.h"

namespace
{
// What a scripted handler answers.
struct Answers
{
    // The tests fill this by position: id, types, panoramas, movies, stills, tiles, usable. Moving
    // a field changes the meaning of each such list, and swapped bools would still compile.
    unsigned id = 0;
    std::vector<VornFileType> types;
    bool panoramas = false, movies = false, stills = false;
    int tiles = 0;
    bool usable = true;
};

// Holds its own copy of the answers, so it does not depend on the factory that made it.
class ScriptedHandler : public ImageFileHandler
{
public:
    explicit ScriptedHandler(Answers a) : answers(std::move(a)) {}
    unsigned ObjectID() const override { return answers.id; }
    std::vector<VornFileType> GetFileTypes() const override { return answers.types; }
    bool WritesPanoramas() const override { return answers.panoramas; }
    bool WritesMovies() const override { return answers.movies; }
    bool WritesStills() const override { return answers.stills; }
    int WritesTiles() const override { return answers.tiles; }
    bool IsUsable() const override { return answers.usable; }

private:
    Answers answers;
};

class ScriptedFactory : public Plugin
{
public:
    // The type is given apart from the answers, so a factory can claim another type while its
    // handler still answers like an image writer.
    ScriptedFactory(Answers a, OTYPE t = OT_IMAGE_HANDLER) : answers(std::move(a)), type(t) {}
    unsigned ObjectID() override { return answers.id; }
    OTYPE ObjectType() override { return type; }
    unsigned ObjectTypeFamily() override { return OTF_NONE; }
    Plugged* Create() override { return new ScriptedHandler(answers); }
    std::string Name() override { return "Scripted"; }

private:
    Answers answers;
    OTYPE type;
};

// Keeps the order of the list, so comparing the result checks the order of the entries as well as
// their presence.
std::vector<std::string> Descriptions(const UIFileDialogInfo& info)
{
    std::vector<std::string> out;
    for (const VornFileType& type : info.types)
        out.push_back(type.description);
    return out;
}

using Texts = std::vector<std::string>;

const VornFileType Png("png", "PNG");
const VornFileType Bmp("bmp", "BMP");
const VornFileType Mov("mov", "Movie");

class ImageOutputTypesTest : public ::testing::Test
{
protected:
    ScriptedFactory& Add(Answers answers, OTYPE type = OT_IMAGE_HANDLER)
    {
        // Held by pointer so that the returned reference stays valid when the vector grows.
        owned.push_back(std::make_unique<ScriptedFactory>(std::move(answers), type));
        return *owned.back();
    }
    // The three fixed writers; the still writer takes tiles when asked.
    void AddFixedWriters(bool movieUsable = true, int stillTiles = 0)
    {
        Add({StillImageWriterID, {Png, Bmp}, false, false, true, stillTiles, true});
        // Neither "qtvr" nor "Faces" shows up in the results: the panorama list gets the entry
        // "QTVR files (*.mov)" for this writer instead.
        Add({PanoramaWriterID, {VornFileType("qtvr", "Faces")}, true, false, false, 0, true});
        Add({MovieWriterID, {Mov}, false, true, false, 0, movieUsable});
    }
    void Build() { Build(ui); }
    void Build(RecordingUIServices& services)
    {
        // Plain pointers in the order of the Add calls; the factories stay owned by the fixture.
        std::vector<Plugin*> factories;
        for (const auto& factory : owned)
            factories.push_back(factory.get());
        output.Build(factories, &services);
    }

    // Declared before the output, so the factories are destroyed after it.
    std::vector<std::unique_ptr<ScriptedFactory>> owned;
    RecordingUIServices ui;
    ImageOutputTypes output;
};
} // namespace

TEST_F(ImageOutputTypesTest, SixDescriptionsShareTheirSettings)
{
    // Nothing has been built yet: the shared settings come from construction, and the type lists
    // start empty.
    for (bool tiled : {false, true})
        for (UIFileDialogInfo* info : {&output.Image(tiled), &output.Movie(tiled), &output.Panorama(tiled)})
        {
            EXPECT_EQ(info->title, "Please Select File For Saving");
            EXPECT_NE(info->saveMode, 0);
            EXPECT_FALSE(info->allSupportedEntry);
            EXPECT_TRUE(info->defaultFolder.empty());
            EXPECT_TRUE(info->types.empty());
        }
    EXPECT_FALSE(output.HasMovieWriter());
}

TEST_F(ImageOutputTypesTest, FixedWritersWithAWorkingMovieWriter)
{
    AddFixedWriters();
    Build();
    EXPECT_TRUE(output.HasMovieWriter());
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_EQ(Descriptions(output.Image(false)), (Texts{"PNG", "BMP"}));
    // The movie type comes first although its writer was added last, so the order of the fixed
    // writers does not depend on registration.
    EXPECT_EQ(Descriptions(output.Movie(false)), (Texts{"Movie", "PNG", "BMP"}));
    EXPECT_EQ(Descriptions(output.Panorama(false)), (Texts{"QTVR files (*.mov)", "PNG", "BMP"}));
    EXPECT_EQ(output.Panorama(false).types[0].extensions, Texts{"mov"});
    // No writer here takes tiles, so the tiled lists stay empty.
    for (UIFileDialogInfo* tiled : {&output.Image(true), &output.Movie(true), &output.Panorama(true)})
        EXPECT_TRUE(tiled->types.empty());
}

TEST_F(ImageOutputTypesTest, StillWriterTakingTilesFillsTheTiledLists)
{
    // Only the still writer takes tiles, so its types fill all three tiled lists while the movie
    // and panorama entries are absent from them.
    AddFixedWriters(true, 1);
    Build();
    EXPECT_EQ(Descriptions(output.Image(true)), (Texts{"PNG", "BMP"}));
    EXPECT_EQ(Descriptions(output.Movie(true)), (Texts{"PNG", "BMP"}));
    EXPECT_EQ(Descriptions(output.Panorama(true)), (Texts{"PNG", "BMP"}));
}

TEST_F(ImageOutputTypesTest, MissingOrUnusableMovieWriterIsReportedAndLeavesOnlyStillTypes)
{
    struct Case
    {
        const char* name;
        bool registered;
        const char* title;
        const char* message;
    };
    // An absent movie writer is an error and one that is there but not usable a warning; either
    // way its "Movie" type must not be offered.
    const Case cases[] = {
        {"missing", false, "Error", "Unable to find QT Plugin for Arvelle"},
        {"unusable", true, "Warning", "Arvelle Requires QuickTime 5.0 or higher"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        owned.clear();
        // New for each case, so that exactly one dialog can be expected; the output object is
        // reused and built again.
        RecordingUIServices services;
        Add({StillImageWriterID, {Png}, false, false, true, 0, true});
        if (c.registered)
            Add({MovieWriterID, {Mov}, false, true, false, 0, false});
        Build(services);
        EXPECT_FALSE(output.HasMovieWriter());
        ASSERT_EQ(services.Dialogs().size(), 1u);
        EXPECT_EQ(services.Dialogs()[0].info.title, c.title);
        EXPECT_EQ(services.Dialogs()[0].info.message, c.message);
        EXPECT_EQ(Descriptions(output.Movie(false)), Texts{"PNG"});
        // No panorama writer is added in this test, so the list has no QTVR entry.
        EXPECT_EQ(Descriptions(output.Panorama(false)), Texts{"PNG"});
    }
}

TEST_F(ImageOutputTypesTest, OtherHandlersFollowInRegistryOrderByWhatTheyWrite)
{
    AddFixedWriters();
    // Writes movies only and takes no tiles, so it is added at the end of the plain movie list and
    // nowhere else.
    Add({0x7e5a0001, {VornFileType("avi", "AVI")}, false, true, false, 0, true});
    // Writes panoramas and stills and takes tiles, so it joins those lists in both forms. It stays
    // out of the movie lists: unlike the fixed still writer, another handler gets there only by
    // writing movies.
    Add({0x7e5a0002, {VornFileType("exr", "EXR")}, true, false, true, 1, true});
    // Answers everything, but its factory does not say image handler.
    Add({0x7e5a0003, {VornFileType("bad", "Wrong type")}, true, true, true, 1, true}, OT_HIDDEN);
    Build();
    EXPECT_EQ(Descriptions(output.Movie(false)), (Texts{"Movie", "PNG", "BMP", "AVI"}));
    EXPECT_TRUE(output.Movie(true).types.empty());
    EXPECT_EQ(Descriptions(output.Image(false)), (Texts{"PNG", "BMP", "EXR"}));
    EXPECT_EQ(Descriptions(output.Image(true)), Texts{"EXR"});
    EXPECT_EQ(Descriptions(output.Panorama(false)), (Texts{"QTVR files (*.mov)", "PNG", "BMP", "EXR"}));
    EXPECT_EQ(Descriptions(output.Panorama(true)), Texts{"EXR"});
}

TEST_F(ImageOutputTypesTest, BuildingAgainStartsFromNothing)
{
    AddFixedWriters();
    Build();
    // The second call gets the same factories; if the lists were not emptied first, each
    // description would appear twice.
    Build();
    EXPECT_EQ(Descriptions(output.Movie(false)), (Texts{"Movie", "PNG", "BMP"}));
}

TEST(ImageOutputTypes, TheCoresOwnWriters)
{
    const Devidarezid registry;
    RecordingUIServices ui;
    ImageOutputTypes output;
    output.Build(ImageOutputTypes::Factories(registry), &ui);
    EXPECT_TRUE(output.HasMovieWriter());
    EXPECT_TRUE(ui.Dialogs().empty());
    // Compares the extensions of all types as one flat list, so a type with two of them, such as
    // jpg and jpeg, adds both.
    EXPECT_EQ(GetAllExtentions(output.Image(false).types),
              (Texts{"png", "bmp", "jpg", "jpeg", "tga", "tif", "tiff"}));
    EXPECT_EQ(GetAllExtentions(output.Movie(false).types),
              (Texts{"mov", "png", "bmp", "jpg", "jpeg", "tga", "tif", "tiff"}));
    EXPECT_EQ(output.Panorama(false).types.front().description, "QTVR files (*.mov)");
}
