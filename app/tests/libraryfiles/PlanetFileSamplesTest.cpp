/*
 * Opens the planet, sample and library files that come with the program and checks that they load,
 * are of the right kind and carry a telling preview. The fixture sets up a core for each test;
 * SamplePath and ItemsIn turn a library code into paths. LibraryInputHandler then checks the kind
 * and hands over the stream at the body, from which the loader for that kind continues. Previews
 * are judged by simple measures, such as the spread of grey levels, counts of pixels and the mean
 * difference, against thresholds instead of exact pixels. The tests depend on the files on disk,
 * so a missing sample is a failure.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/image.h>

#include "VornCore/Core.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Function.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/TextureLeaf.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUtil/Gradient.h"
#include "libraryfiles/LibraryHome.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/ApplicationData.h"

namespace
{
// The files the planet-files tool wrote into the program's data: every one
// must still be read by the current readers.
class ShippedFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetLibraryHomeChoice();
        core = VornInitialize();
        core->Initialize(nullptr);
    }
    void TearDown() override { VornUninitialize(core); }

    // Obtained in SetUp and given back in TearDown. No test deletes an item loaded through it, and
    // none may use one after the core is gone.
    Core* core = nullptr;
};

// Builds the path from the table alone: code 15 gives "Sample Gradient.pkz" in the Gradients
// folder. Renaming a kind in the table therefore means renaming its sample file too.
std::string SamplePath(int code)
{
    const char* extension = code == PlanetLibraryType ? ".pkx" : code == TransportLibraryType ? ".pkq" : ".pkz";
    return LibraryFolderPath(code) + "Sample " + LibraryDisplayName(code) + extension;
}

// The items of a code's kind in its folder.
std::vector<std::string> ItemsIn(int code)
{
    std::vector<std::string> items;
    wxDir dir(wxString::FromUTF8(LibraryFolderPath(code)));
    wxString name;
    // GetFirst is called only on an opened folder, so a missing folder gives an empty list and no
    // failure; callers have to check the count. The mask leaves out .pkx and .pkq, which makes
    // this unfit for the planet codes.
    for (bool found = dir.IsOpened() && dir.GetFirst(&name, "*.pkz", wxDIR_FILES); found; found = dir.GetNext(&name))
    {
        const std::string path = LibraryFolderPath(code) + name.utf8_str().data();
        // Kinds such as moons and rings share a folder, so the tag in the header decides, not the
        // place.
        if (LibraryInputHandler(path, LibraryTypeTag(code)).GetTypeTag() == LibraryTypeTag(code))
            items.push_back(path);
    }
    return items;
}
} // namespace

TEST_F(ShippedFiles, DefaultPlanetLoads)
{
    LibraryInputHandler handler(GetApplicationPath() + "/vorndata/default.pkx", LibraryTypeTag(PlanetLibraryType));
    ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
    VornInputStream* body = handler.OpenStream();
    ASSERT_NE(body, nullptr);
    // Application data follows the core's data in the same stream, so LoadTheFile has to run first
    // and leave the stream exactly at its end.
    ASSERT_NE(core->LoadTheFile(*body), 0) << core->FileError();
    ApplicationData data;
    EXPECT_TRUE(data.ReadAppData(*body)) << data.LastError();
    EXPECT_NE(core->GetCurrentCamera(), nullptr);
    EXPECT_NE(core->PlanetObject(), nullptr);
}

TEST_F(ShippedFiles, SampleOfEveryLibraryType)
{
    for (int code = FirstLibraryType; code <= LastLibraryType; ++code)
    {
        SCOPED_TRACE(SamplePath(code));
        LibraryInputHandler handler(SamplePath(code), LibraryTypeTag(code));
        ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
        EXPECT_EQ(handler.GetDescription(), "Sample " + LibraryDisplayName(code));
        VornInputStream* body = handler.OpenStream();
        ASSERT_NE(body, nullptr);
        // The body's format depends on the code: whole worlds, curves and gradients have loaders
        // of their own, and the remaining kinds go through LoadFromLibrary. A new code outside
        // that last group needs a branch here.
        if (code == PlanetLibraryType || code == TransportLibraryType)
            EXPECT_NE(core->LoadTheFile(*body), 0) << core->FileError();
        else if (code == 14)
            EXPECT_NE(CurveHolder().Load(*body), 0);
        else if (code == 15)
        {
            Gradient gradient;
            EXPECT_TRUE(Gradient::LoadFromStream(*body, gradient));
        }
        else
            EXPECT_NE(core->LoadFromLibrary(*body), nullptr) << core->FileError();
    }
}

// Every item in the folders the planet wizard lists is of its folder's kind
// and reads, so no choice of the wizard's dice fails.
TEST_F(ShippedFiles, EveryWizardItemLoads)
{
    for (int code : {1, 2, 6, 7, 8, 10, 11, 13})
    {
        // ItemsIn cannot tell a missing folder from an empty one, so the folder is checked first.
        ASSERT_TRUE(wxDir::Exists(wxString::FromUTF8(LibraryFolderPath(code)))) << LibraryFolderPath(code);
        const std::vector<std::string> items = ItemsIn(code);
        for (const std::string& path : items)
        {
            SCOPED_TRACE(path);
            LibraryInputHandler handler(path, LibraryTypeTag(code));
            VornInputStream* body = handler.OpenStream();
            ASSERT_NE(body, nullptr);
            EXPECT_NE(core->LoadFromLibrary(*body), nullptr) << core->FileError();
        }
        EXPECT_GE(items.size(), 2u) << "the dice of kind " << code << " has a choice";
    }
}

namespace
{
// The range of the picture's grey levels: 0 for one flat colour.
int GreySpread(const wxImage& image)
{
    // Starting at the opposite ends lets the first pixel set both limits. Grey is the whole-number
    // mean of the channels, so pure red and pure blue both give 85, and a picture of only these
    // two would count as flat.
    int darkest = 255;
    int lightest = 0;
    const unsigned char* data = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
    {
        const int grey = (data[3 * i] + data[3 * i + 1] + data[3 * i + 2]) / 3;
        darkest = std::min(darkest, grey);
        lightest = std::max(lightest, grey);
    }
    return lightest - darkest;
}

// Returns the first parameter of that name, evaluated through globalCore, so a core must be
// running. A null object, one that is not a ParamObj or an unknown name is recorded as a failure
// and gives 0.0, after which the test goes on.
double NamedDouble(Plugged* object, const std::string& name)
{
    auto* holder = dynamic_cast<ParamObj*>(object);
    for (int i = 0; holder != nullptr && i < holder->NumParams(); ++i)
        if (Param* p = holder->GetParam(i); p != nullptr && p->GetName() == name)
            return p->GetDouble(globalCore->BaseFunContext());
    ADD_FAILURE() << "no parameter " << name;
    return 0.0;
}
} // namespace

// A sample shows what its kind is for: a texture a pattern (a colour one in
// colours), a material a surface, a cloud layer clouds above the sea.
TEST_F(ShippedFiles, EverySampleIsARealItemOfItsKind)
{
    // The handler ends with this call while the item lives on, so loading must be finished here. A
    // body that cannot be opened gives null, which passes through the casts below and stops at
    // their assertions.
    const auto load = [this](int code) -> Plugged* {
        LibraryInputHandler handler(SamplePath(code), LibraryTypeTag(code));
        VornInputStream* body = handler.OpenStream();
        return body != nullptr ? core->LoadFromLibrary(*body) : nullptr;
    };
    for (const bool colour : {false, true})
    {
        const int code = colour ? 4 : 3;
        SCOPED_TRACE(SamplePath(code));
        auto* texture = dynamic_cast<MUITexture*>(load(code));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->IsColor(), colour);
        ASSERT_GE(texture->GetNumLeafs(), 1);
        // Only the first leaf is looked at, so the assertion on the number of leaves has to come
        // before it.
        auto* leaf = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(0));
        ASSERT_NE(leaf, nullptr);
        EXPECT_NE(leaf->GetFractal(), nullptr) << "a leaf without a fractal is one flat value";
    }
    for (const int code : {2, 5})
    {
        SCOPED_TRACE(SamplePath(code));
        auto* material = dynamic_cast<MUIMaterial*>(load(code));
        ASSERT_NE(material, nullptr);
        EXPECT_GE(material->GetNumMats(), 1);
    }
    {
        SCOPED_TRACE(SamplePath(1));
        // Code 1 has the same tag as the colour textures, so the header cannot tell a terrain from
        // a texture. The class of the loaded object does: a Function, but not a MUITexture.
        auto* terrain = dynamic_cast<Function*>(load(1));
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(dynamic_cast<MUITexture*>(terrain), nullptr) << "an empty texture tree makes no terrain";
    }
    for (const int code : {1, 3, 4})
    {
        LibraryInputHandler handler(SamplePath(code), LibraryTypeTag(code));
        EXPECT_EQ(handler.GetTitle(), "Sample " + LibraryDisplayName(code));
    }
    // The importer shows what every texture and material item looks like
    // before it is chosen: the picture the editors' preview draws of it.
    for (const int code : {1, 2, 3, 4, 5})
    {
        const std::vector<std::string> items = ItemsIn(code);
        EXPECT_FALSE(items.empty()) << LibraryFolderPath(code);
        for (const std::string& path : items)
        {
            LibraryInputHandler handler(path, LibraryTypeTag(code));
            const wxImage* preview = handler.GetPreview();
            ASSERT_NE(preview, nullptr) << path;
            EXPECT_EQ(preview->GetSize(), wxSize(150, 150)) << path;
            EXPECT_GE(GreySpread(*preview), 40) << path << ": a flat picture shows nothing of the item";
        }
    }
    Plugged* layer = load(12);
    ASSERT_NE(layer, nullptr);
    // The sea level is that of the ocean in the running core, not of a sample file.
    EXPECT_GT(NamedDouble(layer, "Altitude"), NamedDouble(core->OceanObject(), "Sea Level"));
}

// The importer shows a picture of every item the program ships, whatever its
// kind: planets, primitives, suns, skies, moons and the rest as the ray
// tracer sees them, curves and gradients drawn, besides the textures' and
// materials' previews.
TEST_F(ShippedFiles, EveryShippedItemCarriesAPreview)
{
    // Some kinds share a folder (moons and rings).
    std::set<std::string> paths;
    for (int code = FirstLibraryType; code <= LastLibraryType; ++code)
    {
        // A fresh array for each code, since GetAllFiles appends to what is there. With
        // wxDIR_FILES alone it stays out of subfolders, and the empty pattern lets through files
        // of whatever extension, which must then prove to be items.
        wxArrayString files;
        wxDir::GetAllFiles(wxString::FromUTF8(LibraryFolderPath(code)), &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files)
            paths.insert(file.utf8_str().data());
    }
    // Samples have names of their own, so kinds that share a folder still add one path each, and
    // the set drops only files listed twice.
    EXPECT_GE(paths.size(), static_cast<std::size_t>(LastLibraryType - FirstLibraryType + 1))
        << "one sample of every kind at least";
    for (const std::string& path : paths)
    {
        SCOPED_TRACE(path);
        int kind = 0;
        // Takes the first code whose tag fits, which need not be the one the file was found under:
        // a colour texture of code 4 is already accepted as code 1. That is enough here, because
        // only the tag matters for opening it.
        for (int code = FirstLibraryType; code <= LastLibraryType && kind == 0; ++code)
            if (LibraryInputHandler(path, LibraryTypeTag(code)).HoldsRequestedKind())
                kind = code;
        ASSERT_NE(kind, 0) << "not an item of any kind";
        LibraryInputHandler handler(path, LibraryTypeTag(kind));
        const wxImage* preview = handler.GetPreview();
        ASSERT_NE(preview, nullptr) << "no preview";
        EXPECT_EQ(preview->GetSize(), wxSize(150, 150));
        EXPECT_GE(GreySpread(*preview), 40) << "a flat picture shows nothing of the item";
    }
}

namespace
{
// A shipped item's preview and the value its kind's preview shows.
struct Shown
{
    std::string path;
    wxImage preview;
    // Orders the items for the comparison between neighbours; the planet has no such parameter and
    // carries 0.0.
    double value;
};

// The items of a code's kind with their previews, by the value of the named
// parameter, smallest first.
std::vector<Shown> ShownBy(Core& core, int code, const std::string& parameter)
{
    std::vector<Shown> shown;
    for (const std::string& path : ItemsIn(code))
    {
        LibraryInputHandler handler(path, LibraryTypeTag(code));
        VornInputStream* body = handler.OpenStream();
        Plugged* item = body != nullptr ? core.LoadFromLibrary(*body) : nullptr;
        // Reports the bad item and carries on with the others. The fatal assertions of the test
        // library cannot be used in a function that returns a value.
        if (handler.GetPreview() == nullptr || item == nullptr)
        {
            ADD_FAILURE() << path << ": no preview or no item";
            continue;
        }
        // The handler ends with this turn of the loop, so the picture is kept as a copy with
        // pixels of its own.
        shown.push_back({path, handler.GetPreview()->Copy(), NamedDouble(item, parameter)});
    }
    // Items with equal values may come in either order, so the caller compares only neighbours
    // whose values differ.
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.value < b.value; });
    return shown;
}

int Grey(const wxImage& image, int x, int y)
{
    return (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3;
}

// The test is given coordinates, not a colour, so a caller captures the image itself and can
// combine channels as it likes.
template <class Test>
int PixelsWhere(const wxImage& image, Test test)
{
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += test(x, y) ? 1 : 0;
    return n;
}

int MedianGrey(const wxImage& image)
{
    std::vector<int> greys;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            greys.push_back(Grey(image, x, y));
    // Only the middle element has to be in place, so a full sort is not needed. A 150 x 150
    // picture has 22500 greys and index 11250 is taken, the upper of the two middle ones. The
    // image needs at least one pixel.
    std::nth_element(greys.begin(), greys.begin() + greys.size() / 2, greys.end());
    return greys[greys.size() / 2];
}

double MeanDifference(const wxImage& a, const wxImage& b)
{
    // The count comes from the first image only, so both must have the same size. For 150 x 150 it
    // is 67500 channel values, and the result lies between 0 and 255.
    const int n = a.GetWidth() * a.GetHeight() * 3;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += std::abs(static_cast<int>(a.GetData()[i]) - static_cast<int>(b.GetData()[i]));
    return sum / n;
}
} // namespace

// The previews of suns, star fields, oceans and skies show their own items,
// not the planet: a sun's disc grows with its size and takes its colour,
// stars grow with a field's density, the sea covers more land the higher its
// level, a sky is seen from the ground. No two items share a picture but
// the planet's two files, which hold one world.
TEST_F(ShippedFiles, PreviewsShowTheirOwnItems)
{
    std::vector<Shown> every;
    LibraryInputHandler planet(SamplePath(PlanetLibraryType), LibraryTypeTag(PlanetLibraryType));
    ASSERT_NE(planet.GetPreview(), nullptr);
    const wxImage globe = planet.GetPreview()->Copy();
    // The corner must be nearly black and the centre lit, which a picture taken too close or of
    // empty space would fail.
    EXPECT_LT(Grey(globe, 0, 0), 10) << "the planet whole, on black";
    EXPECT_GT(Grey(globe, 75, 75), 40) << "the planet whole, on black";
    every.push_back({SamplePath(PlanetLibraryType), globe, 0.0});

    const struct
    {
        int code;
        const char* parameter;
        std::function<int(const wxImage&)> measure;   // grows with the parameter
    } kinds[] = {
        {8, "Angular Size",
         [](const wxImage& image) { return PixelsWhere(image, [&](int x, int y) { return Grey(image, x, y) > 128; }); }},
        {7, "Star Density",
         [](const wxImage& image) {
             // Stars cover few pixels, so the median is the grey of the sky between them.
             // Measuring from there keeps a brighter background from being counted as stars.
             const int background = MedianGrey(image);
             return PixelsWhere(image, [&](int x, int y) { return Grey(image, x, y) > background + 40; });
         }},
        {13, "Sea Level",
         [](const wxImage& image) {
             return PixelsWhere(image, [&](int x, int y) {
                 // Blue must lead red by more than 30 and also exceed green: (20, 60, 120) counts
                 // as sea, while a grey (120, 120, 120) does not.
                 return image.GetBlue(x, y) > image.GetRed(x, y) + 30 && image.GetBlue(x, y) > image.GetGreen(x, y);
             });
         }},
        {10, "Haze Density", nullptr},
    };
    for (const auto& kind : kinds)
    {
        const std::vector<Shown> shown = ShownBy(*core, kind.code, kind.parameter);
        EXPECT_GE(shown.size(), 3u) << LibraryFolderPath(kind.code);
        for (std::size_t i = 0; i < shown.size(); ++i)
        {
            SCOPED_TRACE(shown[i].path);
            // Skies have no measure, and an empty std::function tests as false, so they skip this
            // check but still join the comparison of pictures. For the others a larger value must
            // give a strictly larger count than the neighbour before it.
            if (kind.measure && i > 0 && shown[i].value > shown[i - 1].value)
                EXPECT_GT(kind.measure(shown[i].preview), kind.measure(shown[i - 1].preview)) << shown[i - 1].path;
            every.push_back(shown[i]);
        }
    }
    for (const Shown& sky : ShownBy(*core, 10, "Haze Density"))
    {
        int lit = 0;
        // Counts along row 5, near the upper edge. One dark pixel is enough to fail, as the count
        // must equal the full width.
        for (int x = 0; x < sky.preview.GetWidth(); ++x)
            lit += Grey(sky.preview, x, 5) > 25 ? 1 : 0;
        EXPECT_EQ(lit, sky.preview.GetWidth()) << sky.path << ": the sky above, not space";
    }
    for (const std::string& path : ItemsIn(8))
    {
        LibraryInputHandler handler(path, LibraryTypeTag(8));
        VornInputStream* body = handler.OpenStream();
        auto* sun = dynamic_cast<ParamObj*>(body != nullptr ? core->LoadFromLibrary(*body) : nullptr);
        ASSERT_NE(sun, nullptr) << path;
        ASSERT_NE(handler.GetPreview(), nullptr) << path;
        Color colour;
        for (int i = 0; i < sun->NumParams(); ++i)
            if (sun->GetParam(i)->GetName() == "Colour")
                colour = sun->GetParam(i)->GetColor(core->BaseFunContext());
        const wxImage& preview = *handler.GetPreview();
        // Only the sign is compared: a centre of (255, 200, 120) gives 135, so the sun's own
        // colour must have more red than blue. Equal channels count as not warm on both sides.
        const int warmth = preview.GetRed(75, 75) - preview.GetBlue(75, 75);
        EXPECT_EQ(warmth > 0, colour.r > colour.b) << path << ": the disc in the sun's colour";
    }
    for (std::size_t a = 0; a < every.size(); ++a)
        for (std::size_t b = a + 1; b < every.size(); ++b)
            EXPECT_GT(MeanDifference(every[a].preview, every[b].preview), 0.5)
                << every[a].path << " and " << every[b].path << " show the same picture";
}
