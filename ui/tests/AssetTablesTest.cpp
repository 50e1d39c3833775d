/*
 * Feeds small text tables to AssetManager through in-memory assets and checks what the colour,
 * message and font loaders make of them. A test stores a table as a named asset, calls the
 * matching Load method, then reads back values, name lists and the dialogs that a bad line raised.
 * Dialogs travel through globally installed UI services, so a recorder has to be in place before a
 * load starts. Where a test loops over whole tables it takes a new AssetManager for each, because
 * the first definition of a name stays and would otherwise clash with the next case.
 */
#include "AssetTestSupport.h"

#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUtil/Color.h"

#include <gtest/gtest.h>

using namespace assettest;

namespace
{

// A manager with one table text and a recorder for its warnings.
class TableFixture : public ::testing::Test
{
protected:
    void Text(const std::string& content) { manager.SetAsset(MakeAsset("table.txt", content)); }

    // The warnings shown, as "title|text".
    std::vector<std::string> Warnings() const
    {
        // Title and text are joined so that one comparison covers both, along with the number and
        // order of the dialogs.
        std::vector<std::string> shown;
        for (const auto& dialog : services.Dialogs())
            shown.push_back(dialog.info.title + "|" + dialog.info.message);
        return shown;
    }

    // Ignores the result of GetColour, which is true even for an unknown name. A misspelt name
    // therefore shows up as the fixed red and not as the zeroes set here.
    ColorA Colour(const std::string& name) const
    {
        ColorA c(0.0, 0.0, 0.0, 0.0);
        manager.GetColour(name, c);
        return c;
    }

    // Declaration order matters: the recorder must exist before it is installed, and as members
    // are destroyed in reverse, the manager goes first, then the installation, then the recorder
    // it refers to.
    RecordingUIServices services;
    ScopedGlobalUIServices installed{services};
    AssetManager manager;
};

// One step of a 0 to 255 channel on the 0.0 to 1.0 scale, that is 1/255. Expected channels are
// written as a product with it, so 10 in a table is 10 * Level.
const double Level = 0.00392156862745098;

} // namespace

using ColourTable = TableFixture;

TEST_F(ColourTable, ReadsNumbersAliasesAndComments)
{
    // A lone # starts a comment, while #notacomment is an ordinary colour name. The fifth number
    // of glass is ignored, and giving sky a second time as an alias raises no warning, unlike a
    // second definition with numbers.
    Text("sky 10 20 30\n"
         "\n"
         "# comment line 1 2 3\n"
         "#notacomment 1 2 3\n"
         "sky2 sky\n"
         "glass 1 2 3 128 99\n"
         "hot 300 -5 +7\n"
         "sky sky2\n"
         "mixed 4 5 6abc\n");
    // The asset was stored as table.txt, so this also shows that the lookup ignores case.
    EXPECT_TRUE(manager.LoadColourData("TABLE.txt"));
    EXPECT_TRUE(Warnings().empty());

    EXPECT_EQ(Colour("sky"), ColorA(10 * Level, 20 * Level, 30 * Level, 255 * Level));
    EXPECT_EQ(Colour("sky2"), Colour("sky"));
    EXPECT_EQ(Colour("#notacomment"), ColorA(1 * Level, 2 * Level, 3 * Level, 255 * Level));
    EXPECT_EQ(Colour("glass").a, 128 * Level);
    // Channels are not clamped when stored: 300 stays above 1.0 and -5 stays below zero. A leading
    // plus sign is accepted.
    EXPECT_EQ(Colour("hot"), ColorA(300 * Level, -5 * Level, 7 * Level, 255 * Level));
    // Reading a number stops at the first character that is no digit, so 6abc gives 6. With no
    // fourth number alpha is 255, which is 1.0.
    EXPECT_EQ(Colour("mixed").b, 6 * Level);
    EXPECT_EQ(Colour("mixed").a, 1.0);

    wxColour hot;
    manager.GetColour("hot", hot);
    // Turning levels into bytes wraps instead of clamping: 300 - 256 = 44 and -5 + 256 = 251.
    EXPECT_EQ(hot, wxColour(44, 251, 7));
    Color plain;
    manager.GetColour("sky", plain);
    EXPECT_EQ(plain, Color(10 * Level, 20 * Level, 30 * Level));
}

// Every byte of the table comes back as itself: as a wxColour and through
// an alias, which turns the stored channels back into levels.
TEST_F(ColourTable, EveryByteSurvivesTheTable)
{
    std::string text;
    for (int v = 0; v < 256; ++v)
    {
        const std::string level = std::to_string(v);
        // Green runs against red and blue so that a mixed-up channel shows. For v = 3 the lines
        // are "c3 3 252 3 3" and "alias3 c3"; the alias comes second because its target must
        // already exist.
        text += "c" + level + " " + level + " " + std::to_string(255 - v) + " " + level + " " + level + "\n";
        text += "alias" + level + " c" + level + "\n";
    }
    Text(text);
    ASSERT_TRUE(manager.LoadColourData("table.txt"));
    // A level times 255 may land just under the whole number, so a conversion that merely cut off
    // the fraction could return v - 1.
    for (int v = 0; v < 256; ++v)
    {
        SCOPED_TRACE(v);
        const std::string level = std::to_string(v);
        wxColour direct;
        manager.GetColour("c" + level, direct);
        EXPECT_EQ(direct, wxColour(v, 255 - v, v));
        EXPECT_EQ(Colour("alias" + level), Colour("c" + level));
    }

    AssetManager fresh;
    fresh.SetAsset(MakeAsset("skin.txt", "mui_background 58 61 66\n"));
    ASSERT_TRUE(fresh.LoadColourData("skin.txt"));
    wxColour background;
    fresh.GetColour("mui_background", background);
    EXPECT_EQ(background, wxColour(58, 61, 66));
}

TEST_F(ColourTable, StopsAtTheFirstBadLineWithItsMessage)
{
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {"a 1 2 3\n\t\nb 1 2 3", "Cannot get 1st arg (colourname) on line 2"},
        {"a 1 2 3\nb 1 2\n", "Got red but Cannot get green and blue data's on line 2"},
        {"a 1 2 3\n\nb 1 x 3\n", "Got red but Cannot get green and blue data's on line 3"},
        {"a 1 2 3\n# x\na 4 5 6\n", "We've already got colour [a] on line 3"},
        {"lonely\n", "Cannot get 2nd arg (predef_colorname or rednum) on line 1"},
        {"a later\nlater 1 2 3\n", "Colour [later] does not exist, on line 1"},
        {"big 99999999999 1 2\n", "Colour [99999999999] does not exist, on line 1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A recorder per case starts at zero dialogs, so the check for exactly one sees this case
        // alone.
        RecordingUIServices recorder;
        ScopedGlobalUIServices scope(recorder);
        AssetManager fresh;
        fresh.SetAsset(MakeAsset("colours.txt", c.text));
        EXPECT_FALSE(fresh.LoadColourData("colours.txt"));
        ASSERT_EQ(recorder.Dialogs().size(), 1u);
        EXPECT_EQ(recorder.Dialogs()[0].info.title, "ColorDatabase Script Error");
        EXPECT_EQ(recorder.Dialogs()[0].info.message, c.message);
        // Lines before the bad one stay; none after it is read.
        std::vector<std::string> names;
        fresh.GetColourNameList(names);
        EXPECT_LE(names.size(), 1u);
        EXPECT_TRUE(names.empty() || names[0] == "a");
    }
}

TEST_F(ColourTable, UnknownNamesGiveTheFixedRedAndMissingTablesFailQuietly)
{
    // A missing asset is reported by the result only; the last check of this test confirms that no
    // dialog appears.
    EXPECT_FALSE(manager.LoadColourData("missing.txt"));
    Color c;
    // The result is true for an unknown name too, so it cannot tell whether a colour is defined.
    EXPECT_TRUE(manager.GetColour("nothing", c));
    EXPECT_EQ(c, Color(1.0, 100 * Level, 100 * Level));
    ColorA ca;
    EXPECT_TRUE(manager.GetColour("nothing", ca));
    EXPECT_EQ(ca, ColorA(1.0, 100 * Level, 100 * Level, 1.0));
    wxColour wc;
    EXPECT_TRUE(manager.GetColour("nothing", wc));
    EXPECT_EQ(wc, wxColour(255, 100, 100));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ColourTable, NamesListInByteOrderAndTheFirstDefinitionStays)
{
    EXPECT_TRUE(manager.SetColour("b", 1, 1, 1, 1));
    EXPECT_TRUE(manager.SetColour("a", 2, 2, 2, 2));
    EXPECT_TRUE(manager.SetColour("C", 3, 3, 3, 3));
    EXPECT_FALSE(manager.SetColour("a", 9, 9, 9, 9));
    // The old entry must vanish: the list is replaced, not appended to.
    std::vector<std::string> names = {"stale"};
    manager.GetColourNameList(names);
    // Upper case sorts before lower case, as C is byte 67 and a is byte 97.
    EXPECT_EQ(names, (std::vector<std::string>{"C", "a", "b"}));
    EXPECT_EQ(Colour("a").r, 2 * Level);
    manager.ClearColourDatabase();
    manager.GetColourNameList(names);
    EXPECT_TRUE(names.empty());
}

using MessageTable = TableFixture;

TEST_F(MessageTable, EveryKeyAndTextLineLosesItsLastCharacter)
{
    // Lines are taken in pairs, a key and then its text. The second hello pair is dropped without
    // failing the load, and the first text stays.
    Text("hello.\n"
         "Hello there.\n"
         "hello.\n"
         "second text is refused.\n"
         "FINISH.\n"
         "after.\n"
         "never.\n");
    EXPECT_TRUE(manager.LoadMessages("table.txt"));
    EXPECT_EQ(manager.GetMessage("hello"), "Hello there");
    // A key that is not in the table is handed back as its own text. Here "after." stands where a
    // text would, so it is no key.
    EXPECT_EQ(manager.GetMessage("after"), "after");
    EXPECT_EQ(manager.GetMessage(std::string("unknown key")), "unknown key");
}

TEST_F(MessageTable, EndCasesFollowTheLineStream)
{
    // The last character is cut whatever it is, so a bare FINISH becomes the ordinary key FINIS
    // with the text "las". A key at the very end of the input is stored with an empty text: c
    // gives "" and not "c".
    const struct
    {
        const char* label;
        std::string text;
        std::vector<std::pair<std::string, std::string>> stored;
    } cases[] = {
        {"no trailing characters", "key\ntext\nFINISH\nlast\nx\n", {{"ke", "tex"}, {"FINIS", "las"}, {"", ""}}},
        {"ends after a key", "a!\nb!\nc!", {{"a", "b"}, {"c", ""}}},
        {"ends with LF without end line", "a!\nb!\n", {{"a", "b"}, {"", ""}}},
        {"empty lines", "\n\nk!\nv!\nFINISH!", {{"", ""}, {"k", "v"}}},
        {"empty text", "", {{"", ""}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        AssetManager fresh;
        fresh.SetAsset(MakeAsset("m.txt", c.text));
        EXPECT_TRUE(fresh.LoadMessages("m.txt"));
        for (const auto& entry : c.stored)
            EXPECT_EQ(fresh.GetMessage(entry.first), entry.second) << entry.first;
    }
    // With no asset of that name the load fails, whereas an asset with empty text loads
    // successfully.
    AssetManager none;
    EXPECT_FALSE(none.LoadMessages("m.txt"));
}

TEST_F(MessageTable, GarbageAndCarriageReturnsDoNotBreakTheTable)
{
    // Line ends are normalised first, so "\r\r\n" becomes two line feeds. Those two empty lines
    // form a pair of their own, which leaves k2 in the position of a key. The line "\xfe" loses
    // its one character and becomes an empty text.
    Text("k1.\r\nv1.\r\n\x01\x02\xff\n\xfe\n\r\r\nk2.\r\nv2.\r\nFINISH.\r\n");
    EXPECT_TRUE(manager.LoadMessages("table.txt"));
    EXPECT_EQ(manager.GetMessage("k1"), "v1");
    EXPECT_EQ(manager.GetMessage("\x01\x02"), "");
    EXPECT_EQ(manager.GetMessage("k2"), "v2");
    EXPECT_FALSE(manager.SetMessage("k1", "other"));
    manager.ClearMessageDatabase();
    EXPECT_EQ(manager.GetMessage("k1"), "k1");
}

using FontTable = TableFixture;

TEST_F(FontTable, ReadsNameSizeFamilyStyleAndWeight)
{
    // Style and weight may be left out and are then normal, and words after the weight are
    // ignored. The lines "comment line here" and "sizeonly 12" make no font and raise no warning.
    // The last line counts although no line feed ends it.
    Text("title 14 swiss normal bold\n"
         "body 10 roman italic light\n"
         "plain 9 modern\n"
         "fancy 12 decorative slant normal extra words\n"
         "comment line here\n"
         "sizeonly 12\n"
         "\n"
         "# comment\n"
         "last 11 default normal\n"
         "seventy 70 script");
    EXPECT_TRUE(manager.LoadFontData("table.txt"));
    EXPECT_EQ(Warnings(), std::vector<std::string>());

    // Rows stand in the byte order of their names, because the loop below pairs them with the
    // sorted name list by index. A new row has to go in its sorted place.
    const struct
    {
        const char* name;
        int size;
        wxFontFamily family;
        wxFontStyle style;
        wxFontWeight weight;
    } fonts[] = {
        {"body", 10, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_LIGHT},
        {"fancy", 12, wxFONTFAMILY_DECORATIVE, wxFONTSTYLE_SLANT, wxFONTWEIGHT_NORMAL},
        {"last", 11, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL},
        {"plain", 9, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL},
        // 70 is a size like any other, not the toolkit's old "default size" code.
        {"seventy", 70, wxFONTFAMILY_SCRIPT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL},
        {"title", 14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD},
    };
    std::vector<std::string> names;
    manager.GetFontNameList(names);
    // Must stop the test on a mismatch, since the loop indexes the array by the length of the
    // list.
    ASSERT_EQ(names.size(), std::size(fonts));
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        SCOPED_TRACE(fonts[i].name);
        EXPECT_EQ(names[i], fonts[i].name);
        wxFont font;
        ASSERT_TRUE(manager.GetFont(fonts[i].name, font));
        EXPECT_EQ(font.GetPointSize(), fonts[i].size);
        EXPECT_EQ(font.GetStyle(), fonts[i].style);
        EXPECT_EQ(font.GetWeight(), fonts[i].weight);
        EXPECT_FALSE(font.GetUnderlined());
    }
    // A failed lookup leaves the caller's font as it was, here at 7 points.
    wxFont kept(wxFontInfo(7));
    EXPECT_FALSE(manager.GetFont("unknown", kept));
    EXPECT_EQ(kept.GetPointSize(), 7);
}

TEST_F(FontTable, StopsAtTheFirstBadWordWithItsMessage)
{
    // Words are matched with their case, so Swiss is unknown. Family is checked before style and
    // style before weight, and only the first bad word is reported: the line with three of them
    // names just the family.
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {"a 10 swiss\nb 10 Swiss\n", "Unknown Family Arg [Swiss] on line 2"},
        {"b 10 swiss oblique bold\n", "Unknown Style Arg [oblique] on line 1"},
        {"\nb 10 swiss normal heavy\n", "Unknown Weight Arg [heavy] on line 2"},
        {"b 10 Swiss oblique heavy\n", "Unknown Family Arg [Swiss] on line 1"},
        {"a 10 swiss\na 12 roman\n", "Already have font [a] on line 2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        RecordingUIServices recorder;
        ScopedGlobalUIServices scope(recorder);
        AssetManager fresh;
        fresh.SetAsset(MakeAsset("fonts.txt", c.text));
        EXPECT_FALSE(fresh.LoadFontData("fonts.txt"));
        ASSERT_EQ(recorder.Dialogs().size(), 1u);
        EXPECT_EQ(recorder.Dialogs()[0].info.title, "FontDatabase Script Error");
        EXPECT_EQ(recorder.Dialogs()[0].info.message, c.message);
    }
    EXPECT_FALSE(manager.LoadFontData("missing.txt"));
    // The fixture's recorder stays empty because the dialogs of the cases went to their own
    // recorders and a missing table raises none.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(FontTable, ABadSizeIsReportedAndTheTableGoesOn)
{
    Text("a 10 swiss\n"
         "b 0 swiss\n"
         "c 12 roman\n"
         "d -3 swiss\n"
         "e 100000 modern\n"
         "f 9 modern");
    EXPECT_FALSE(manager.LoadFontData("table.txt")) << "not every line made a font";
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"FontDatabase Script Error|Bad Size Arg [0] on line 2",
                                                    "FontDatabase Script Error|Bad Size Arg [-3] on line 4",
                                                    "FontDatabase Script Error|Bad Size Arg [100000] on line 5"}));
    std::vector<std::string> names;
    manager.GetFontNameList(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "f"}));
}

TEST_F(FontTable, FirstDefinitionStaysAndClearingEmptiesTheTable)
{
    const wxFont small(wxFontInfo(8));
    const wxFont large(wxFontInfo(20));
    EXPECT_TRUE(manager.SetFont("f", small));
    // The refused font of 20 points must leave the stored one of 8 untouched.
    EXPECT_FALSE(manager.SetFont("f", large));
    wxFont out;
    ASSERT_TRUE(manager.GetFont("f", out));
    EXPECT_EQ(out.GetPointSize(), 8);
    manager.ClearFontDatabase();
    EXPECT_FALSE(manager.GetFont("f", out));
}
