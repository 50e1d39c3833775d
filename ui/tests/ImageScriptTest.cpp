/*
 * Runs small image scripts through the manager and the parser and checks the images, cached
 * objects and warnings that come out. Scripts and pictures are registered as named assets first
 * and then loaded by name. A bad size line makes the load fail, while a later error still loads
 * and gives placeholder images together with one warning. Loaded results are cached by name, so a
 * test that needs a fresh run must use a fresh name. The edit-box and list-box tests call the
 * parser directly and pass it the record to fill.
 */
#include "ImageScriptTestSupport.h"

#include "VornUI/ImageScriptParser.h"
#include "VornUI/OldVornListBoxInfo.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornBitmapCache.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornwxImageCache.h"
#include "VornUtil/Bitmap.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace
{
// Gives the states as plain numbers in the order the cache reports them. In the tests below 2 is
// off, 3 is on, and 2 to 9 together are the eight placeholder states of a failed script.
std::vector<int> States(const VornBitmapACache& cache)
{
    std::vector<VORNIMAGETYPE> states;
    cache.GetStates(states);
    return std::vector<int>(states.begin(), states.end());
}

using Bytes = std::vector<unsigned char>;
}  // namespace

class ImageScriptTest : public ScriptFixture
{
protected:
    // Loads the text as a per-state script named "t.sts", "t1.sts", ...
    const VornBitmapACache* RunStates(const std::string& text)
    {
        // Every run needs its own name, because a second script under a used name would be
        // answered from the cache and never run. The first name has no number, which the
        // self-reference test relies on.
        const std::string name = runs ? "t" + std::to_string(runs) + ".sts" : "t.sts";
        ++runs;
        AddText(name, text);
        const VornBitmapACache* cache = nullptr;
        // The check is not fatal, as a function that returns a value cannot use ASSERT. After a
        // failed load the caller gets null.
        EXPECT_TRUE(manager.LoadImagesCached(name.c_str(), cache)) << text;
        return cache;
    }

    int runs = 0;

    // The caller picks the name because warnings of single-image scripts quote it. It must not
    // have been loaded before in the same test.
    const BitmapA* RunImage(const std::string& name, const std::string& text)
    {
        AddText(name, text);
        const BitmapA* image = nullptr;
        EXPECT_TRUE(manager.LoadImageCached(name.c_str(), image)) << text;
        return image;
    }
};

TEST_F(ImageScriptTest, RefusedSizeLinesWarnAndCacheNothing)
{
    const struct
    {
        // The sizes sit on the edges of the range: -1 is just below it and 8193 just above.
        // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. The twenty-digit number
        // does not even fit 64 bits, so it fails as unreadable and gets the other message.
        std::string text;
        std::string warning;  // empty: no message at all
    } cases[] = {
        {"", "cannot get first word off first line..."},
        {"   \nfinish", "cannot get first word off first line..."},
        {"colour rgb 4 4\nfinish", "first line not size..."},
        {"size\nfinish", "cannot get second arg off first line..."},
        {"size 12 4 4\nfinish", "token not rgb,rgba or gui8"},
        {"size RGB 4 4\nfinish", "token not rgb,rgba or gui8"},
        {"size rgb 4\nfinish", "Image not same size as specified by Size command"},
        {"size rgb four 4\nfinish", "Image not same size as specified by Size command"},
        {"size gui8 4 4\nfinish", ""},
        {"size rgba 4 -1\nfinish", "Image size must be 0 to 8192 pixels each way"},
        {"size rgb 8193 1\nfinish", "Image size must be 0 to 8192 pixels each way"},
        // Beyond 32 bits: read wide, then refused, never wrapped.
        {"size rgb 4294967297 1\nfinish", "Image size must be 0 to 8192 pixels each way"},
        {"size rgb 99999999999999999999 1\nfinish", "Image not same size as specified by Size command"},
    };
    for (const auto& c : cases)
    {
        // Warnings pile up over the whole test, so the count before each load shows how many are
        // new.
        const size_t before = Warnings().size();
        // One name can serve all the cases because a refused load stores nothing under it.
        AddText("bad.sts", c.text);
        const VornBitmapACache* cache = nullptr;
        EXPECT_FALSE(manager.LoadImagesCached("bad.sts", cache)) << c.text;
        EXPECT_EQ(cache, nullptr);
        const std::vector<std::string> shown = Warnings();
        // A gui8 script is refused without a word: the load still returns false, but no warning
        // may be added.
        if (c.warning.empty())
        {
            EXPECT_EQ(shown.size(), before) << c.text;
            continue;
        }
        ASSERT_EQ(shown.size(), before + 1) << c.text;
        // Size errors carry the prefix "Error: ", unlike the later command errors, which name the
        // parser.
        EXPECT_EQ(shown.back(), "Error: " + c.warning) << c.text;
    }
}

// An empty working image is accepted; its first "clear" has nothing to fill.
TEST_F(ImageScriptTest, EmptySizeFailsAtTheFirstClear)
{
    AddText("empty.sts", "size rgba 0 0\nclear white\nassign on\nfinish");
    const size_t before = Warnings().size();
    const VornBitmapACache* cache = nullptr;
    // The load succeeds although the script failed, because the size line itself was accepted.
    ASSERT_TRUE(manager.LoadImagesCached("empty.sts", cache));
    const std::vector<std::string> shown = Warnings();
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back(), "Image Script Parser: Clear not work");
    // All eight states are present although the script assigned just one, which marks the result
    // as placeholders.
    EXPECT_THAT(States(*cache), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));

    // In an rgb script with one zero side the run goes through. Only the assigned state is there,
    // where a failed run would have listed all eight.
    const VornBitmapACache* flat = RunStates("size rgb 0 4\nclear white\nassign on\nfinish");
    ASSERT_NE(flat, nullptr);
    EXPECT_THAT(States(*flat), ElementsAre(3));
}

TEST_F(ImageScriptTest, LargestSizeIsAccepted)
{
    // 8192 is the last size accepted; the refused sizes above include 8193.
    const VornBitmapACache* cache = RunStates("size rgb 8192 1\nclear white\nassign on\nfinish");
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->GetWidth(), 8192);
    EXPECT_EQ(cache->GetHeight(), 1);
}

// Every error after the size line, in the order the commands test them. A
// per-state run shows the text and hands out the eight placeholders.
TEST_F(ImageScriptTest, CommandErrorsGivePlaceholdersAndTheirText)
{
    // Twice the working size of 16 x 16 on each side, so the file loads and the command fails on
    // the size check that follows. The script registered next does the same for copya.
    AddPng("big.png", 32, 32, [](int, int) { return wxColour(1, 2, 3); });
    AddText("other.sts", "size rgba 32 32\nclear white\nassign image\nfinish");
    const struct
    {
        std::string kind;
        // Stands between the size line and the finish. Words are matched with their case, so
        // "Clear" is no command and "Off" is no state. "#comment" without a space is not taken as
        // a comment but as an unknown command.
        std::string body;
        std::string error;
    } cases[] = {
        {"rgb", "clear", "missing arg for clear"},
        {"rgb", "copy", "missing arg for copy"},
        {"rgb", "copy nothing.png", "Cannot load image => nothing.png"},
        {"rgb", "copy big.png",
         "File [big.png] is of size [32,32] but should be of size [16,16].  Cannot load.."},
        {"rgb", "copya", "missing arg for copya"},
        {"rgb", "copya nothing.png", "Cannot load image => nothing.png"},
        {"rgb", "copya other.sts",
         "File [other.sts] is of size [32,32] but should be of size [16,16].  Cannot load.."},
        {"rgb", "map", "Missing 1st arg for map"},
        {"rgb", "map white", "Missing 2nd arg for map"},
        {"rgb", "map white nothing.png", "Cannot load image => nothing.png"},
        {"rgb", "map white big.png",
         "File [big.png] is of size [32,32] but should be of size [16,16].  Cannot load.."},
        {"rgb", "mapmask", "Cannot use mapmask on an image type other than rgba"},
        {"rgba", "mapmask", "Missing 1st arg for mapmask"},
        {"rgba", "mapmask white", "Missing 2nd arg for mapmask"},
        {"rgba", "mapmask white nothing.png", "Cannot load image => nothing.png"},
        {"rgba", "mapmask white big.png",
         "File [big.png] is of size [32,32] but should be of size [16,16].  Cannot load.."},
        {"rgb", "setalphafromgrey big.png",
         "Cannot use setalphafromgrey on an image type other than rgba"},
        {"rgba", "setalphafromgrey", "Missing 1st arg for setalphafromgrey"},
        {"rgba", "setalphafromgrey nothing.png", "Cannot load image => nothing.png"},
        {"rgba", "setalphafromgrey big.png",
         "File [big.png] is of size [32,32] but should be of size [16,16].  Cannot load.."},
        {"rgb", "assign", "missing arg for assign"},
        {"rgb", "assign image", "Image being assigned to a ButtonCache. Cannot do that!!"},
        {"rgb", "assign Off", "unrecognisez button state [Off]"},
        {"rgb", "edit 1 2 3 4 white black", "Found edit line without an edit class"},
        {"rgb", "lbText 1 2 3 4 white", "No list box info set up for lbText"},
        {"rgb", "lbExpand 100 white black white", "No list box info set up for lbExpand"},
        {"rgb", "lbSelDot dot.png", "No list box info set up for lbSelDot"},
        {"rgb", "#comment", "we got something that was not a command in the file..."},
        {"rgb", "Clear white", "we got something that was not a command in the file..."},
        {"rgb", "clear white\nassign on", "We've ended without a finish.."},
    };
    int n = 0;
    // Even a failed script is cached with its placeholders, so each case needs a name of its own.
    for (const auto& c : cases)
    {
        const std::string name = "e" + std::to_string(n++) + ".sts";
        // This case is about the missing last line, so finish must not be added for it. In the
        // other cases it is added, which leaves the body as the one thing wrong.
        const bool endsEarly = c.error == "We've ended without a finish..";
        const std::string text =
            "size " + c.kind + " 16 16\n" + c.body + (endsEarly ? "\n" : "\nfinish\n");
        AddText(name, text);
        const VornBitmapACache* cache = nullptr;
        const size_t before = Warnings().size();
        // Fatal, because the cache pointer is dereferenced below and would be null after a refused
        // load.
        ASSERT_TRUE(manager.LoadImagesCached(name.c_str(), cache)) << c.body;
        const std::vector<std::string> shown = Warnings();
        // Exactly one new warning: the run stops at its first error and does not go on to report
        // more.
        ASSERT_EQ(shown.size(), before + 1) << c.body;
        EXPECT_EQ(shown.back(), "Image Script Parser: " + c.error) << c.body;
        EXPECT_THAT(States(*cache), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9)) << c.body;
    }
}

// The list-box commands' own errors, in the order they are tested. A
// list-box run keeps them quiet, so they are read from a per-state run that
// has a record to fill.
TEST_F(ImageScriptTest, ListBoxCommandErrorsInOrder)
{
    // An address that belongs to no bitmap, used to see whether a field was touched. It is only
    // compared and must never be dereferenced.
    const wxBitmap* const marker = reinterpret_cast<const wxBitmap*>(&manager);
    const struct
    {
        std::string line;
        std::string error;
        // Starts at -5, a value none of the lines contains. The numbers are stored as they are
        // read, so "lbText 7 x 3 4 red" leaves 7 behind although the line fails on the x.
        int textX;                 // after the run; -5 untouched
        // A dot line without a name leaves the old pointer alone, while a name that cannot be
        // loaded sets it to null.
        const wxBitmap* selDot;    // after the run
    } cases[] = {
        {"lbText 1 2 3 4", "Error parsing list box text line", 1, marker},
        {"lbText 7 x 3 4 red", "Error parsing list box text line", 7, marker},
        {"lbExpand", "Error parsing list box expand line", -5, marker},
        {"lbExpand 100 white black", "Error parsing list box expand line", -5, marker},
        {"lbSelDot", "Error parsing list box selDot line", -5, marker},
        {"lbSelDot missing.png", "Error parsing list box selDot line", -5, nullptr},
        // The failed scroll-button scripts leave the last one's name set.
        {"lbExpand 100 white black red",
         "Bad Vorn loading the scroll bar images for the list box [blender_scroll_down.sts]", -5, marker},
    };
    for (const auto& c : cases)
    {
        OldVornListBoxInfo record;
        record.textX = -5;
        record.selDot = marker;
        // The list-box commands write into the record the manager points to. Without one they stop
        // earlier, with the message about missing list box info.
        manager.SetSpecialInfo(&record);
        const size_t before = Warnings().size();
        // The lines before the tested one are valid, so the single warning must come from it. The
        // "on" image assigned there is replaced by a placeholder when the run fails.
        const VornBitmapACache* cache = RunStates("size rgb 2 2\nclear white\nassign on\n" + c.line + "\nfinish");
        // Cleared before the first fatal check. A return from there would otherwise leave the
        // manager pointing at a record that no longer exists.
        manager.SetSpecialInfo(nullptr);
        ASSERT_NE(cache, nullptr) << c.line;
        EXPECT_THAT(States(*cache), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9)) << c.line;
        const std::vector<std::string> shown = Warnings();
        ASSERT_EQ(shown.size(), before + 1) << c.line;
        EXPECT_EQ(shown.back(), "Image Script Parser: " + c.error) << c.line;
        EXPECT_EQ(record.textX, c.textX) << c.line;
        EXPECT_EQ(record.selDot, c.selDot) << c.line;
    }
}

TEST_F(ImageScriptTest, PlaceholderColoursPerState)
{
    // There is no finish, so the run fails after two successful assigns. Both states must then
    // show their placeholder colours and not the white that was assigned.
    const VornBitmapACache* cache = RunStates("size rgb 2 2\nclear white\nassign on\nassign off\n");
    ASSERT_NE(cache, nullptr);
    const struct
    {
        VORNIMAGETYPE state;
        Bytes bytes;
    } expected[] = {
        {VORNIMAGE_ON, {255, 192, 203, 255}},      {VORNIMAGE_OFF, {200, 0, 0, 255}},
        {VORNIMAGE_ON_DOWN, {0, 0, 200, 255}},     {VORNIMAGE_OFF_DOWN, {128, 0, 128, 255}},
        {VORNIMAGE_ON_MOUSE_OVER, {139, 69, 19, 255}}, {VORNIMAGE_OFF_MOUSE_OVER, {0, 160, 0, 255}},
        {VORNIMAGE_DISABLED_ON, {255, 140, 0, 255}},   {VORNIMAGE_DISABLED_OFF, {173, 216, 230, 255}},
    };
    for (const auto& e : expected)
    {
        const BitmapA* image = nullptr;
        ASSERT_TRUE(cache->GetImage(e.state, image));
        EXPECT_EQ(image->GetWidth(), 2);
        // The last pixel is read, which a fill that stops early would not reach.
        EXPECT_EQ(Pixel(*image, 1, 1), e.bytes) << e.state;
    }

    // In an rgba script the placeholders are filled as "clear" fills: alpha 0.
    AddText("a.sts", "size rgba 1 1\nclear white\n");
    // The placeholder for "on" is the same pink as above, and only its alpha differs between the
    // two kinds of script.
    const VornBitmapACache* clear = nullptr;
    ASSERT_TRUE(manager.LoadImagesCached("a.sts", clear));
    const BitmapA* on = nullptr;
    ASSERT_TRUE(clear->GetImage(VORNIMAGE_ON, on));
    EXPECT_EQ(Pixel(*on, 0, 0), (Bytes{255, 192, 203, 0}));
}

TEST_F(ImageScriptTest, BrokenSingleImageIsPinkAndNamesItsScript)
{
    // The load reports success despite the unknown command, so a caller can draw the result
    // without a special case. The image has the size from the script and is filled with the pink
    // of the "on" placeholder.
    const BitmapA* image = RunImage("Broken.sts", "size rgb 3 2\nclear white\nbogus\nfinish");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 3);
    EXPECT_EQ(image->GetHeight(), 2);
    EXPECT_EQ(Pixel(*image, 2, 1), (Bytes{255, 192, 203, 255}));
    // Errors in single-image scripts end with the script's name in brackets, which the per-state
    // errors do not have.
    EXPECT_THAT(Warnings(),
                ElementsAre("Image Script Parser: we got something that was not a command in the "
                            "file... [Broken.sts]"));
}

TEST_F(ImageScriptTest, ClearFillsWithTheTableColour)
{
    const struct
    {
        // The same colour gives a different alpha per kind: rgba sets it to 0, while rgb takes
        // over the alpha in the colour table, 255 for white and 128 for half.
        std::string text;
        Bytes pixel;
    } cases[] = {
        {"size rgba 4 4\nclear white\nassign on\nfinish", {255, 255, 255, 0}},
        {"size rgb 4 4\nclear white\nassign on\nfinish", {255, 255, 255, 255}},
        {"size rgb 4 4\nclear half\nassign on\nfinish", {10, 20, 30, 128}},
        // Only the first operand counts; an unknown name is the table's red.
        {"size rgb 4 4\nclear black white\nassign on\nfinish", {0, 0, 0, 255}},
        {"size rgb 4 4\nclear nosuchcolour\nassign on\nfinish", {255, 100, 100, 255}},
        // Comments, blank lines and a last line without a line end.
        {"size rgb 4 4\n# a comment\n\n   \nclear black\nassign on\nfinish", {0, 0, 0, 255}},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        const std::string name = "c" + std::to_string(n++) + ".sts";
        AddText(name, c.text);
        const VornBitmapACache* cache = nullptr;
        ASSERT_TRUE(manager.LoadImagesCached(name.c_str(), cache));
        // Just the assigned state, 3, which proves the script ran to its end and the colour below
        // is not a placeholder.
        EXPECT_THAT(States(*cache), ElementsAre(3)) << c.text;
        const BitmapA* image = nullptr;
        ASSERT_TRUE(cache->GetImage(VORNIMAGE_ON, image));
        EXPECT_EQ(image->GetWidth(), 4);
        EXPECT_EQ(Pixel(*image, 3, 3), c.pixel) << c.text;
    }
    // An unknown colour name is not an error either: it draws the red of the table and adds no
    // warning.
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(ImageScriptTest, AssignWordsFillTheirStates)
{
    // Six states are assigned while the working image is black and two after it has turned white.
    // The states come back sorted by value and not in the order of the assigns.
    const VornBitmapACache* cache = RunStates(
        "size rgb 1 1\nclear black\nassign off\nassign on\nassign on_mouse_over\n"
        "assign off_mouse_over\nassign disabled_on\nassign disabled_off\nclear white\n"
        "assign on_down\nassign off_down\nfinish\n");
    ASSERT_NE(cache, nullptr);
    EXPECT_THAT(States(*cache), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    const BitmapA* image = nullptr;
    ASSERT_TRUE(cache->GetImage(VORNIMAGE_DISABLED_OFF, image));
    // Still black, so an assign stores a copy of the working image. If the states shared it, the
    // later "clear white" would have changed this one too.
    EXPECT_EQ(Pixel(*image, 0, 0), (Bytes{0, 0, 0, 255}));
    ASSERT_TRUE(cache->GetImage(VORNIMAGE_OFF_DOWN, image));
    EXPECT_EQ(Pixel(*image, 0, 0), (Bytes{255, 255, 255, 255}));

    // A state assigned twice shows the later image.
    const VornBitmapACache* twice =
        RunStates("size rgb 1 1\nclear black\nassign on\nclear white\nassign on\nfinish");
    // The state keeps one image, and the second assign replaces the first.
    ASSERT_TRUE(twice->GetImage(VORNIMAGE_ON, image));
    EXPECT_EQ(Pixel(*image, 0, 0), (Bytes{255, 255, 255, 255}));
}

TEST_F(ImageScriptTest, ImageOperandsComposeTheWorkingImage)
{
    // Grey levels 0, 51 and 255 along x; the colour bytes differ per channel.
    AddPng("grey.png", 3, 1, [](int x, int) {
        // 51 is a fifth of 255, so the middle pixel gives whole numbers when it is used as a
        // factor of 0.2.
        const int g = x == 0 ? 0 : (x == 1 ? 51 : 255);
        return wxColour(g, g, g);
    });
    AddPng("pic.png", 3, 1, [](int x, int) { return wxColour(10 * x, 20, 30); });
    // Its alpha is 0 throughout, so the 255 expected after copya cannot have come from the source.
    AddText("alpha.sts", "size rgba 3 1\nclear black\nassign image\nfinish");

    const struct
    {
        std::string body;
        // The pixels under grey 0, 51 and 255. Mapping white over black at 51 gives 255 * 0.2 = 51
        // in each channel. The mapmask line sets alpha to 255 where the grey is above 0 and leaves
        // it at 0 elsewhere, while setalphafromgrey keeps the colour and puts the grey itself into
        // alpha.
        Bytes first, middle, last;
    } cases[] = {
        {"copy pic.png", {0, 20, 30, 255}, {10, 20, 30, 255}, {20, 20, 30, 255}},
        // rgba "clear" leaves alpha 0, which copya turns into 255.
        {"copya alpha.sts", {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}},
        // map: t = trunc(c + (1 - x) t), c = trunc(255 x channel x x); alpha kept.
        {"clear black\nmap white grey.png", {0, 0, 0, 0}, {51, 51, 51, 0}, {255, 255, 255, 0}},
        {"clear black\nmapmask white grey.png", {0, 0, 0, 0}, {51, 51, 51, 255},
         {255, 255, 255, 255}},
        {"clear white\nsetalphafromgrey grey.png", {255, 255, 255, 0}, {255, 255, 255, 51},
         {255, 255, 255, 255}},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        const std::string name = "o" + std::to_string(n++) + ".sts";
        const BitmapA* image = RunImage(name, "size rgba 3 1\n" + c.body + "\nassign image\nfinish");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(Pixel(*image, 0, 0), c.first) << c.body;
        EXPECT_EQ(Pixel(*image, 1, 0), c.middle) << c.body;
        EXPECT_EQ(Pixel(*image, 2, 0), c.last) << c.body;
    }
    // A failed case would also give an image, so the absence of warnings confirms that every
    // script ran through.
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(ImageScriptTest, SingleImageScriptsOutsideTheirRole)
{
    // A single-image script has no states, so "assign on" is an error, though the load itself
    // still succeeds.
    const BitmapA* image = RunImage("s.sts", "size rgb 2 2\nclear white\nassign on\nfinish");
    ASSERT_NE(image, nullptr);
    EXPECT_THAT(Warnings(),
                ElementsAre("Image Script Parser: Either trying to assign a buttonstate to an "
                            "image, or spelled 'assign image' wrong. [s.sts]"));

    // Without "assign image" the load succeeds with an empty image.
    const BitmapA* empty = RunImage("e.sts", "size rgb 2 2\nclear white\nfinish");
    ASSERT_NE(empty, nullptr);
    // "clear" paints the working image only. What the caller gets is the image handed over by
    // "assign image", and that stays empty here.
    EXPECT_EQ(empty->GetWidth(), 0);
}

TEST_F(ImageScriptTest, ScriptThatUsesItselfFailsInsteadOfRecursing)
{
    // Works because the first run of a test is named t.sts, the very file this script copies.
    const VornBitmapACache* cache = RunStates("size rgb 2 2\ncopy t.sts\nassign on\nfinish");
    ASSERT_NE(cache, nullptr);
    EXPECT_THAT(States(*cache), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    // Fatal, since the next line reads the first warning. One warning also shows that the loop was
    // cut at its first turn.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], StartsWith("Image Script Parser: Image script uses itself => t.sts"));

    // Through another script, and with another spelling of the name: the run
    // that closes the loop fails; the chain still ends.
    AddText("b.sts", "size rgb 2 2\ncopy A.STS\nassign image\nfinish");
    // Running a.sts starts b.sts, which asks for A.STS. Names are compared without regard to case
    // here, so this counts as the script already running.
    const BitmapA* a = RunImage("a.sts", "size rgb 2 2\ncopy b.sts\nassign image\nfinish");
    ASSERT_NE(a, nullptr);
    // The error belongs to b.sts, which turns into a pink placeholder. The outer script copies
    // that pink like any other picture and finishes normally, so the warning names b.sts alone.
    EXPECT_EQ(Pixel(*a, 0, 0), (Bytes{255, 192, 203, 255}));
    EXPECT_EQ(Warnings().back(), "Image Script Parser: Image script uses itself => A.STS [b.sts]");
}

TEST_F(ImageScriptTest, NestingDepthIsBounded)
{
    // More links than the limit allows. The scripts n0 to n39 each copy the next one, and n39
    // would draw white if it were ever reached.
    const int chain = 40;
    for (int k = 0; k < chain; ++k)
    {
        const std::string next = "n" + std::to_string(k + 1) + ".sts";
        AddText("n" + std::to_string(k) + ".sts",
                k + 1 < chain ? "size rgb 1 1\ncopy " + next + "\nassign image\nfinish"
                              : "size rgb 1 1\nclear white\nassign image\nfinish");
    }
    const BitmapA* image = nullptr;
    ASSERT_TRUE(manager.LoadImageCached("n0.sts", image));
    // Scripts n0 to n31 run nested, 32 levels, and n32 is refused. That makes n31 a pink
    // placeholder, and the pink is copied back up through every level to n0.
    EXPECT_EQ(Pixel(*image, 0, 0), (Bytes{255, 192, 203, 255}));
    // A single warning: the levels above the refused one receive a usable image and have nothing
    // to report.
    EXPECT_THAT(Warnings(), ElementsAre(StartsWith(
                                "Image Script Parser: Image scripts nested too deeply => n32.sts")));
}

TEST_F(ImageScriptTest, CachedLoadersShareOneObjectPerName)
{
    AddText("Button.sts", "size rgb 2 2\nclear white\nassign on\nassign off\nfinish");
    const VornBitmapACache* first = nullptr;
    ASSERT_TRUE(manager.LoadImagesCached("Button.sts", first));
    // A replaced asset is not run again: the second request is answered from the cache.
    AddText("Button.sts", "size rgb 2 2\nbroken\nfinish");
    const VornBitmapACache* second = nullptr;
    ASSERT_TRUE(manager.LoadImagesCached("Button.sts", second));
    // The same object and not an equal copy, so pointers held from an earlier load stay usable
    // while other callers ask for the same name.
    EXPECT_EQ(first, second);
    EXPECT_THAT(Warnings(), IsEmpty());
    // Another spelling is another entry, built from the same (now broken) asset.
    const VornBitmapACache* other = nullptr;
    // The cache key keeps its case while the asset lookup does not. The script therefore runs a
    // second time, now with the broken text, and adds the one warning checked below.
    ASSERT_TRUE(manager.LoadImagesCached("button.sts", other));
    EXPECT_NE(other, first);
    EXPECT_EQ(Warnings().size(), 1u);

    // A failed request leaves the pointer alone, stores nothing and is retried.
    const BitmapA* image = reinterpret_cast<const BitmapA*>(&manager);
    EXPECT_FALSE(manager.LoadImageCached("later.sts", image));
    EXPECT_EQ(image, reinterpret_cast<const BitmapA*>(&manager));
    AddText("later.sts", "size rgb 1 1\nclear white\nassign image\nfinish");
    // Succeeds only if the failure above was not remembered under this name.
    EXPECT_TRUE(manager.LoadImageCached("later.sts", image));
    EXPECT_EQ(image->GetWidth(), 1);
}

TEST_F(ImageScriptTest, PerStateImagesInEveryCacheType)
{
    AddText("two.sts", "size rgba 5 3\nclear half\nassign on\nassign off\nfinish");
    const VornBitmapCache* bitmaps = nullptr;
    ASSERT_TRUE(manager.LoadImagesCached("two.sts", bitmaps));
    std::vector<VORNIMAGETYPE> states;
    bitmaps->GetStates(states);
    // The script assigns on before off, but the cache lists its states by value, so off comes
    // first.
    EXPECT_THAT(states, ElementsAre(VORNIMAGE_OFF, VORNIMAGE_ON));
    const Bitmap* bitmap = nullptr;
    ASSERT_TRUE(bitmaps->GetImage(VORNIMAGE_ON, bitmap));
    // The script draws in rgba, yet this type holds three channels: the alpha is dropped in the
    // conversion. The colour "half" arrives as 10, 20, 30.
    EXPECT_EQ(bitmap->GetNumChannels(), 3);
    EXPECT_EQ(bitmap->GetWidth(), 5);
    EXPECT_EQ(bitmap->GetData()[0], 10);

    const VornwxImageCache* images = nullptr;
    ASSERT_TRUE(manager.LoadImagesCached("two.sts", images));
    const wxImage* image = nullptr;
    ASSERT_TRUE(images->GetImage(VORNIMAGE_OFF, image));
    EXPECT_EQ(image->GetHeight(), 3);
    // Column 4 of row 2 is the last pixel of the 5 x 3 image, so the whole area must have been
    // converted.
    EXPECT_EQ(image->GetRed(4, 2), 10);
    EXPECT_EQ(image->GetBlue(4, 2), 30);

    const Bitmap* single = nullptr;
    AddText("one.sts", "size rgba 2 1\nclear half\nassign image\nfinish");
    ASSERT_TRUE(manager.LoadImageCached("one.sts", single));
    EXPECT_EQ(single->GetNumChannels(), 3);
    // Byte 2 is the blue of the first pixel, which also fixes the order as red, green, blue.
    EXPECT_EQ(single->GetData()[2], 30);
}

TEST_F(ImageScriptTest, EditBoxRuns)
{
    ImageScriptParser parser(&manager);
    // After "edit" come left, top, width, height, text colour and selection colour. A font name
    // may follow as the seventh word.
    std::string text = "size rgb 8 4\nclear white\nassign image\nedit 3 1 60 12 black red\nfinish";
    BitmapA background;
    VornEditInfo info;
    EXPECT_TRUE(parser.RunForEditBox(text, &background, &info));
    EXPECT_EQ(info.left, 3);
    EXPECT_EQ(info.top, 1);
    EXPECT_EQ(info.width, 60);
    EXPECT_EQ(info.height, 12);
    EXPECT_EQ(info.textColour, wxColour(0, 0, 0));
    EXPECT_EQ(info.selectionColour, wxColour(200, 0, 0));
    // No font was named, and that is not an error: the font stays null and no warning appears.
    EXPECT_FALSE(info.font.IsOk());
    EXPECT_EQ(background.GetWidth(), 8);
    EXPECT_THAT(Warnings(), IsEmpty());

    // A seventh word that is no font: null font, pink background, still true.
    ImageScriptParser second(&manager);
    std::string withFont = "size rgb 8 4\nclear white\nassign image\nedit 3 1 60 12 black red nofont\nfinish";
    VornEditInfo fonted;
    EXPECT_TRUE(second.RunForEditBox(withFont, &background, &fonted));
    // The values before the bad font word are kept, although the run counts as failed and the
    // background is replaced by the placeholder.
    EXPECT_EQ(fonted.left, 3);
    EXPECT_FALSE(fonted.font.IsOk());
    EXPECT_EQ(Pixel(background, 7, 3), (Bytes{255, 192, 203, 255}));
    EXPECT_EQ(Warnings().back(), "Image Script Parser: Could not get font => nofont");

    // A short edit line: the integers read stay, the run fails with its text.
    ImageScriptParser third(&manager);
    std::string shortLine = "size rgb 8 4\nedit 5 6 7\nfinish";
    VornEditInfo partial;
    // True means that an edit line was found, not that it was complete. Callers that need a full
    // record cannot rely on the result alone.
    EXPECT_TRUE(third.RunForEditBox(shortLine, &background, &partial));
    // The numbers 5, 6 and 7 were read before the line ran out, and those already stored are not
    // taken back.
    EXPECT_EQ(partial.left, 5);
    EXPECT_EQ(Warnings().back(), "Image Script Parser: Missing arguments for edit line");

    // No edit line at all.
    ImageScriptParser fourth(&manager);
    std::string none = "size rgb 8 4\nclear white\nassign image\nfinish";
    VornEditInfo untouched;
    // The one case here that answers false. The script has no error of its own, so the warning
    // comes from the edit-box run and has a different prefix.
    EXPECT_FALSE(fourth.RunForEditBox(none, &background, &untouched));
    EXPECT_EQ(Warnings().back(), "Create Edit Widget: Didn't find any edit widget data");
}

TEST_F(ImageScriptTest, ListBoxRunsWithoutStateImages)
{
    OldVornListBoxInfo record;
    // The manager keeps this pointer, so it is reset at the end of the test, while the record
    // still exists.
    manager.SetSpecialInfo(&record);

    ImageScriptParser parser(&manager);
    std::string text = "size rgb 4 4\nlbText 2 3 40 10 red\nfinish";
    // The script assigns no image at all. A list-box run is judged by its text line, so it still
    // succeeds.
    EXPECT_TRUE(parser.RunForListBox(text, &record));
    EXPECT_EQ(record.textX, 2);
    EXPECT_EQ(record.textHeight, 10);
    EXPECT_EQ(record.textColour, wxColour(200, 0, 0));

    // Without "lbText": a warning and false.
    ImageScriptParser noText(&manager);
    std::string missing = "size rgb 4 4\nfinish";
    // Leaving out the text line is reported, unlike the command errors tested next.
    EXPECT_FALSE(noText.RunForListBox(missing, &record));
    EXPECT_EQ(Warnings().back(), "Create List Box: Didn't find any text widget data");

    // Any other error fails silently; a dot that cannot be loaded is nulled.
    const size_t before = Warnings().size();
    // A made-up address, so the null below must have been written by the failed dot line and was
    // not there from the start.
    record.selDot = reinterpret_cast<const wxBitmap*>(&record);
    ImageScriptParser dot(&manager);
    std::string badDot = "size rgb 4 4\nlbText 1 1 1 1 red\nlbSelDot missing.png\nfinish";
    EXPECT_FALSE(dot.RunForListBox(badDot, &record));
    EXPECT_EQ(record.selDot, nullptr);
    ImageScriptParser broken(&manager);
    // Two numbers and a colour where four numbers are needed, so the line cannot be read.
    std::string badText = "size rgb 4 4\nlbText 1 1 red\nfinish";
    EXPECT_FALSE(broken.RunForListBox(badText, &record));
    // Both failed runs together added no warning. The false result is the only sign of failure a
    // caller gets.
    EXPECT_EQ(Warnings().size(), before);
    manager.SetSpecialInfo(nullptr);
}
