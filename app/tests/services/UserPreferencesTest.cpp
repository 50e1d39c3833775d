/*
 * Checks the user preferences in layers: value converters and the line tokenizer first, then
 * loading and rewriting text in memory, then the file on disk. The central property is that text
 * goes through LoadFromText, RewriteText normalises it, and a second round changes nothing.
 * Preference values live in a VornUserPreferences object, but the display precision and the
 * dontshowmeagain entries are process-wide, so the fixtures reset them around each test. The file
 * tests use scratch folders as program and home folder and record the dialogs, so they can count
 * how often the user is told about a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "VornOhNo/PathHelpers.h"
#include "VornTesting/FileBytes.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornMUIControl.h"
#include "libraryfiles/LibraryHome.h"
#include "services/DontShowMeAgainReg.h"
#include "services/LineTokenizer.h"
#include "services/PreferenceValues.h"
#include "services/VornUserPreferences.h"
#include "shell/PreferencesFile.h"
#include "shell/VornAppUIServices.h"

namespace
{
// The line each key gets with the default values, in key order.
const std::vector<std::pair<std::string, std::string>> DefaultLines = {
    {"muisimplemode", "muisimplemode true"},
    {"advancedmode", "advancedmode false"},
    {"controlstackprecision", "controlstackprecision 6"},
    {"tooltips", "tooltips true"},
    {"tooltipdelay", "tooltipdelay 1000"},
    {"tempfile", "tempfile true"},
    {"tempfilename", "tempfilename ~tempvorn.pkx"},
    {"forceglversion1_2", "forceglversion1_2 false"},
    {"invertmouse", "invertmouse false"},
    {"currentsplashimagenum", "currentsplashimagenum 0"},
    {"want_diff_lib_home", "want_diff_lib_home false"},
    {"diff_lib_home", "diff_lib_home \"\""},
    {"randomize_scale", "randomize_scale 80000"},
    {"randomize_mode", "randomize_mode false"},
};

// The given lines followed by the default lines of every key they leave out.
std::string Rewritten(const std::vector<std::string>& head, const std::vector<std::string>& present)
{
    // Rewritten({"tooltips false"}, {"tooltips"}) gives that one line followed by the other
    // thirteen defaults. The head lines are taken as they stand, so unknown, commented and
    // registry lines go there without being named in present.
    std::string text;
    for (const std::string& line : head)
        text += line + "\n";
    // Keys are matched exactly against the lower-case table, so a misspelt entry in present leaves
    // its default line in the expected text and the comparison fails.
    for (const auto& [key, line] : DefaultLines)
        if (std::find(present.begin(), present.end(), key) == present.end())
            text += line + "\n";
    return text;
}

// The registry and the precision string outlive a test, so they are reset both before and after: a
// test neither inherits entries nor leaves them to tests outside this fixture.
class UserPreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
    static void ResetGlobals()
    {
        GlobalDontShowMeAgainReg.Clear();
        // Six decimals agrees with "controlstackprecision 6" in DefaultLines. The rewrite takes
        // the precision from this global, so another value here would break the expected default
        // text.
        VornMUIControl::SetGlobalPrecisionString("%.6f");
    }

    // Loads text into fresh preferences and answers its rewrite.
    std::string LoadAndRewrite(const std::string& text)
    {
        // A new object keeps values of an earlier load out of this one. The registry and the
        // precision are not touched here; a caller that loads unrelated texts in turn has to reset
        // them itself.
        preferences = VornUserPreferences();
        EXPECT_TRUE(preferences.LoadFromText(text));
        // RewriteText reads the old text from its argument and replaces it with the new one, so it
        // works on a copy.
        std::string rewritten = text;
        EXPECT_TRUE(preferences.RewriteText(rewritten));
        return rewritten;
    }

    // Holds the values of the latest LoadAndRewrite call, which lets a test look at them after
    // comparing the text.
    VornUserPreferences preferences;
};

// One row of the FileCases table: the text to load, what the loaded values must be and what the
// text must become.
struct FileCase
{
    const char* name;
    std::string file;
    // May be null when the expected text says it all. It takes the preferences as an argument but
    // may look at the global registry or precision instead.
    std::function<void(const VornUserPreferences&)> check;
    // Serves twice: as the expected result of the first pass, and as the input of the second,
    // which must return it unchanged.
    std::string rewritten;
};
} // namespace

TEST(PreferenceValues, Converters)
{
    // Only the words true and false count, in any letter case; "1" and "yes" are not accepted as
    // booleans.
    EXPECT_TRUE(IsBool("TRUE"));
    EXPECT_TRUE(IsBool("False"));
    EXPECT_FALSE(IsBool("yes"));
    EXPECT_TRUE(ToBool("tRuE"));
    EXPECT_FALSE(ToBool("1"));
    EXPECT_EQ(FromBool(true), "true");

    EXPECT_TRUE(IsInt("  42"));
    // Reading stops at the first character that is not a digit, so "250ms" gives 250. With no
    // leading number the result is 0, which is why a caller needs IsInt to tell "abc" from a real
    // zero.
    EXPECT_EQ(ToInt("250ms"), 250);
    EXPECT_EQ(ToInt("-7"), -7);
    EXPECT_FALSE(IsInt("abc"));
    EXPECT_EQ(ToInt("abc"), 0);
    // 99999999999 is made of digits but does not fit a 32-bit int, so it is refused rather than
    // wrapped or cut.
    EXPECT_FALSE(IsInt("99999999999"));

    // Whole numbers come out without a decimal point or exponent. Six significant digits, the
    // usual stream default, would turn 1234567 into 1.23457e+06 and lose the last digit.
    EXPECT_EQ(FromDouble(80000.0), "80000");
    EXPECT_EQ(FromDouble(1234567.0), "1234567");
    // Compared with exact equality on purpose: the text must carry enough digits to give back the
    // same double. For instance 0.1 + 0.2 needs 0.30000000000000004, as 0.3 reads back as a
    // different value.
    for (double value : {0.1 + 0.2, 1e50, 1.0 / 3.0, 123456789.125, -2.5e-300})
        EXPECT_EQ(ToDouble(FromDouble(value)), value) << FromDouble(value);
    EXPECT_FALSE(IsDouble("x1"));

    EXPECT_TRUE(IsQuoted("\"\""));
    // A single quote mark cannot be the opening and the closing one at once, so two characters are
    // the least that count as quoted.
    EXPECT_FALSE(IsQuoted("\""));
    EXPECT_EQ(Quote("a b"), "\"a b\"");
    EXPECT_EQ(Unquote("\"A b\""), "A b");
    // Text without quotes gives an empty string, not the text itself. The same result shows in
    // FileCases, where an unquoted library folder loads as empty.
    EXPECT_EQ(Unquote("plain"), "");

    EXPECT_EQ(MakePrecisionFormat(3), "%.3f");
    // The number of decimals is clamped to 0 through 20: 25 becomes 20 and -3 becomes 0.
    EXPECT_EQ(MakePrecisionFormat(25), "%.20f");
    EXPECT_EQ(MakePrecisionFormat(-3), "%.0f");
    EXPECT_FALSE(IsPrecisionFormat("%.f"));
    EXPECT_EQ(ParsePrecisionFormat("%.12f"), 12);
    // A format without a readable digit count falls back to 6, the same as the default precision.
    EXPECT_EQ(ParsePrecisionFormat("%g"), 6);
}

TEST(PreferenceValues, Tokens)
{
    // Only the key is lowered; other tokens keep their case. Runs of spaces and tabs separate
    // tokens, but inside quotes both spaces of "My  Lib" stay, and the quote marks remain part of
    // the token.
    const LineTokenizer quoted("Diff_Lib_Home   \"My  Lib\"\tEnd");
    EXPECT_EQ(quoted.CountTokens(), 3);
    EXPECT_EQ(quoted.GetKey(), "diff_lib_home");
    EXPECT_EQ(quoted.GetToken(1), "\"My  Lib\"");
    EXPECT_EQ(quoted.GetToken(2), "End");
    // An index past the last token gives an empty string, so it can be asked for without checking
    // the count first.
    EXPECT_EQ(quoted.GetToken(3), "");
    // An open quote runs to the end of the line.
    EXPECT_EQ(LineTokenizer("key \"open to the end").GetToken(1), "\"open to the end");

    EXPECT_TRUE(LineTokenizer("").IsBlank());
    EXPECT_TRUE(LineTokenizer("   ").IsBlank());
    // A tab separates tokens, yet a line holding just a tab is not blank; only empty lines and
    // lines of spaces are.
    EXPECT_FALSE(LineTokenizer("\t").IsBlank());
    EXPECT_TRUE(LineTokenizer("#").IsComment());
    EXPECT_TRUE(LineTokenizer("# note").IsComment());
    // A comment is a lone # or a # followed by a space. "#tooltips true" is therefore a command
    // whose key is "#tooltips", which matches no known key and ends up marked as bad syntax in
    // FileCases.
    EXPECT_FALSE(LineTokenizer("#note").IsComment());
    EXPECT_TRUE(LineTokenizer("#tooltips true").IsCommand());
    EXPECT_FALSE(LineTokenizer("tooltips").IsCommand());

    // The carriage return is dropped with the line end, the empty line in the middle is kept, and
    // a last line without a newline still counts.
    std::istringstream lines("a b\r\nc\n\nlast");
    EXPECT_EQ(ReadPreferenceLines(lines), (std::vector<std::string>{"a b", "c", "", "last"}));
}

TEST_F(UserPreferencesTest, FileCases)
{
    using P = const VornUserPreferences&;
    // A known key is rewritten in place with the value in force, so bad values turn into the
    // default: "tooltipdelay abc" becomes 1000. For a repeated key the last value wins; with 10
    // and then 20, the first line becomes 20 and the second is turned into a marked comment. Such
    // marked lines are comments on the next read, which keeps them from being marked again.
    const std::vector<FileCase> cases = {
        {"empty file", "", [](P p) { EXPECT_TRUE(p.wantToolTips); }, Rewritten({}, {})},
        {"capital value", "TOOLTIPS FALSE\n", [](P p) { EXPECT_FALSE(p.wantToolTips); },
         Rewritten({"tooltips false"}, {"tooltips"})},
        {"non-numeric int", "tooltipdelay abc\n", [](P p) { EXPECT_EQ(p.toolTipDelay, 1000); },
         Rewritten({"tooltipdelay 1000"}, {"tooltipdelay"})},
        {"digits then letters", "tooltipdelay 250ms\n", [](P p) { EXPECT_EQ(p.toolTipDelay, 250); },
         Rewritten({"tooltipdelay 250"}, {"tooltipdelay"})},
        {"negative taken as is", "currentsplashimagenum -4\n",
         [](P p) { EXPECT_EQ(p.currentSplashImageNum, -4); },
         Rewritten({"currentsplashimagenum -4"}, {"currentsplashimagenum"})},
        {"third token", "tooltips false extra\n", [](P p) { EXPECT_TRUE(p.wantToolTips); },
         Rewritten({"tooltips true"}, {"tooltips"})},
        {"repeated key", "tooltipdelay 10\n# between\ntooltipdelay 20\n",
         [](P p) { EXPECT_EQ(p.toolTipDelay, 20); },
         Rewritten({"tooltipdelay 20", "# between", "# tooltipdelay 20  [Repeated Command]"}, {"tooltipdelay"})},
        // Unknown lines keep their case: only keys are compared without it.
        {"unknown key", "Colour Deep Blue\n", nullptr,
         Rewritten({"# Colour Deep Blue  [Bad Syntax Line]"}, {})},
        {"marked comment copied", "# Colour Deep Blue  [Bad Syntax Line]\n", nullptr,
         Rewritten({"# Colour Deep Blue  [Bad Syntax Line]"}, {})},
        {"lone key", "tooltips\n", nullptr, Rewritten({"# tooltips  [Bad Syntax Line]"}, {})},
        {"hash and text", "#tooltips false\n", [](P p) { EXPECT_TRUE(p.wantToolTips); },
         Rewritten({"# #tooltips false  [Bad Syntax Line]"}, {})},
        {"blank lines and comments", "\n   \n# Kept As Written\n#\n", nullptr,
         Rewritten({"", "   ", "# Kept As Written", "#"}, {})},
        {"tab between key and value", "invertmouse\ttrue\n", [](P p) { EXPECT_TRUE(p.invertMouse); },
         Rewritten({"invertmouse true"}, {"invertmouse"})},
        {"carriage returns", "tooltips false\r\nadvancedmode true\r\n",
         [](P p) { EXPECT_FALSE(p.wantToolTips); EXPECT_TRUE(p.advancedMode); },
         Rewritten({"tooltips false", "advancedmode true"}, {"tooltips", "advancedmode"})},
        {"quoted library folder", "DIFF_LIB_HOME \"/Data/My Libs\"\n",
         [](P p) { EXPECT_EQ(p.diffLibHome, "/Data/My Libs"); },
         Rewritten({"diff_lib_home \"/Data/My Libs\""}, {"diff_lib_home"})},
        {"unquoted library folder", "diff_lib_home /data\n", [](P p) { EXPECT_EQ(p.diffLibHome, ""); },
         Rewritten({"diff_lib_home \"\""}, {"diff_lib_home"})},
        {"temp file name keeps case", "tempfilename MyTemp.PKX\n",
         [](P p) { EXPECT_EQ(p.tempFileName, "MyTemp.PKX"); },
         Rewritten({"tempfilename MyTemp.PKX"}, {"tempfilename"})},
        {"temp file name with a space", "tempfilename \"my temp.pkx\"\n",
         [](P p) { EXPECT_EQ(p.tempFileName, "my temp.pkx"); },
         Rewritten({"tempfilename \"my temp.pkx\""}, {"tempfilename"})},
        {"old unquoted name with a space", "tempfilename my temp.pkx\n",
         [](P p) { EXPECT_EQ(p.tempFileName, "~tempvorn.pkx"); },
         Rewritten({"tempfilename ~tempvorn.pkx"}, {"tempfilename"})},
        {"precision above 20", "controlstackprecision 25\n",
         [](P) { EXPECT_EQ(VornMUIControl::GetGlobalPrecisionString(), "%.20f"); },
         Rewritten({"controlstackprecision 20"}, {"controlstackprecision"})},
        {"negative precision", "controlstackprecision -3\n",
         [](P) { EXPECT_EQ(VornMUIControl::GetGlobalPrecisionString(), "%.0f"); },
         Rewritten({"controlstackprecision 0"}, {"controlstackprecision"})},
        {"seven-digit scale", "randomize_scale 1234567\n",
         [](P p) { EXPECT_EQ(p.randomizeScale, 1234567.0); },
         Rewritten({"randomize_scale 1234567"}, {"randomize_scale"})},
        {"scale needing every digit", "randomize_scale 0.30000000000000004\n",
         [](P p) { EXPECT_EQ(p.randomizeScale, 0.1 + 0.2); },
         Rewritten({"randomize_scale 0.30000000000000004"}, {"randomize_scale"})},
        {"force OpenGL 1.2", "forceglversion1_2 TRUE\n", [](P p) { EXPECT_EQ(p.forceGLVersion1_2, 1); },
         Rewritten({"forceglversion1_2 true"}, {"forceglversion1_2"})},
        {"registry key in capitals", "DontShowMeAgain HeightsWarning TRUE\n",
         [](P) { EXPECT_TRUE(GlobalDontShowMeAgainReg.GetDontShow("heightswarning")); },
         Rewritten({"dontshowmeagain heightswarning true"}, {})},
        {"bad registry lines", "dontshowmeagain lonely\ndontshowmeagain odd maybe\n",
         [](P) {
             // GetDontShow also answers false for a key that was never set, so the real proof that
             // both lines are dropped is the expected text, which has no dontshowmeagain line.
             EXPECT_FALSE(GlobalDontShowMeAgainReg.GetDontShow("lonely"));
             EXPECT_FALSE(GlobalDontShowMeAgainReg.GetDontShow("odd"));
         },
         Rewritten({}, {})},
    };
    for (const FileCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this, the precision of 20 set by one case would show up in the default lines of
        // the next, and registry entries would be appended to its text.
        ResetGlobals();
        EXPECT_EQ(LoadAndRewrite(c.file), c.rewritten);
        // Runs before the second pass, while preferences still holds what came from the original
        // text.
        if (c.check)
            c.check(preferences);
        // The rewritten file reads back to the same values and rewrites to itself.
        const VornUserPreferences first = preferences;
        // Loading replaces preferences, hence the copy in first.
        EXPECT_EQ(LoadAndRewrite(c.rewritten), c.rewritten);
        EXPECT_EQ(preferences.tempFileName, first.tempFileName);
        EXPECT_EQ(preferences.randomizeScale, first.randomizeScale);
        EXPECT_EQ(preferences.diffLibHome, first.diffLibHome);
    }
}

TEST_F(UserPreferencesTest, EveryValueSurvivesAWriteAndARead)
{
    // The values differ from the defaults, so a key that is lost on writing or skipped on reading
    // shows up as a default in read.
    VornUserPreferences set;
    set.forceGLVersion1_2 = 1;
    // The space forces quotes in the written line, and the capitals show that the value is not
    // lowered along with its key.
    set.tempFileName = "Temp Files/Planet A.pkx";
    set.wantTempFile = false;
    set.wantToolTips = false;
    set.toolTipDelay = -20;
    set.advancedMode = true;
    set.muiSimpleMode = false;
    set.invertMouse = true;
    set.wantDiffLibHome = true;
    set.diffLibHome = "/Home/Me/Object Libs";
    set.randomizeScale = 1234567.891;
    set.randomizeMode = true;
    set.currentSplashImageNum = 7;
    // The precision belongs to VornMUIControl, not to the preferences object, but is written and
    // read together with it.
    VornMUIControl::SetGlobalPrecisionString("%.3f");
    std::string text = "# Mine\n";
    ASSERT_TRUE(set.RewriteText(text));

    // Moved away from the written value, so that "%.3f" further down can only come from loading
    // the text.
    VornMUIControl::SetGlobalPrecisionString("%.6f");
    VornUserPreferences read;
    ASSERT_TRUE(read.LoadFromText(text));
    EXPECT_EQ(read.forceGLVersion1_2, 1);
    EXPECT_EQ(read.tempFileName, set.tempFileName);
    EXPECT_FALSE(read.wantTempFile);
    EXPECT_FALSE(read.wantToolTips);
    EXPECT_EQ(read.toolTipDelay, -20);
    EXPECT_TRUE(read.advancedMode);
    EXPECT_FALSE(read.muiSimpleMode);
    EXPECT_TRUE(read.invertMouse);
    EXPECT_TRUE(read.wantDiffLibHome);
    EXPECT_EQ(read.diffLibHome, set.diffLibHome);
    EXPECT_EQ(read.randomizeScale, set.randomizeScale);
    EXPECT_TRUE(read.randomizeMode);
    EXPECT_EQ(read.currentSplashImageNum, 7);
    EXPECT_EQ(VornMUIControl::GetGlobalPrecisionString(), "%.3f");

    // Starts from the written text, where the keys are already present, so nothing may be appended
    // or reordered.
    std::string again = text;
    ASSERT_TRUE(read.RewriteText(again));
    EXPECT_EQ(again, text);
}

TEST_F(UserPreferencesTest, LinesEndingInSeveralCarriageReturnsSettleAfterOneRewrite)
{
    VornUserPreferences preferences;
    // The lines end in three and two carriage returns. If a rewrite took off just one of them, the
    // file would change again at the next save.
    std::string text = "# Mine\r\r\r\ntooltips true\r\r\n";
    ASSERT_TRUE(preferences.RewriteText(text));
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::string again = text;
    ASSERT_TRUE(preferences.RewriteText(again));
    EXPECT_EQ(again, text);
}

TEST_F(UserPreferencesTest, RegistryEntriesSetAtRunTimeAreAppendedInKeyOrder)
{
    // Puts "middle" into the registry as false, so the later call with "MIDDLE" has to update that
    // entry rather than add a second one.
    LoadAndRewrite("dontshowmeagain middle false\n");
    GlobalDontShowMeAgainReg.SetDontShow("Zebra", true);
    GlobalDontShowMeAgainReg.SetDontShow("alpha", true);
    GlobalDontShowMeAgainReg.SetDontShow("MIDDLE", true);
    std::string text = "dontshowmeagain middle false\n";
    ASSERT_TRUE(preferences.RewriteText(text));
    // The line already in the text is updated where it stands. The two new keys follow the
    // fourteen default lines, sorted and in lower case, so alpha precedes zebra although Zebra was
    // set first.
    EXPECT_EQ(text, Rewritten({"dontshowmeagain middle true"}, {}) + "dontshowmeagain alpha true\n" +
                        "dontshowmeagain zebra true\n");
}

TEST_F(UserPreferencesTest, RegistryKeysIgnoreCase)
{
    DontShowMeAgainReg registry;
    // Unknown keys answer false, so a message is shown until somebody chooses otherwise.
    EXPECT_FALSE(registry.GetDontShow("never.set"));
    registry.SetDontShow("Heights.Warning", true);
    EXPECT_TRUE(registry.GetDontShow("HEIGHTS.WARNING"));
    registry.SetDontShow("heights.warning", false);
    EXPECT_FALSE(registry.GetDontShow("Heights.Warning"));
    std::vector<std::string> out;
    // An entry set to false is still written; it is not treated as if it had never been set.
    registry.AppendMissingLines(&out);
    EXPECT_EQ(out, std::vector<std::string>{"dontshowmeagain heights.warning false"});
    // Position 1 is past the end of the one-line list, so there is nothing to rewrite. After Clear
    // the line at position 0 is valid, but its key is no longer known, and the answer is false
    // too.
    EXPECT_FALSE(registry.RewriteLine(&out, {"dontshowmeagain heights.warning true"}, 1));
    registry.Clear();
    EXPECT_FALSE(registry.RewriteLine(&out, {"dontshowmeagain heights.warning true"}, 0));
}

TEST_F(UserPreferencesTest, WriteKeyLineKnowsOnlyTheFourteenKeys)
{
    std::vector<std::string> out;
    EXPECT_TRUE(preferences.WriteKeyLine("ToolTips", &out));
    // Registry lines are not handled here, and a refusal leaves the output alone: out still holds
    // just the tooltips line.
    EXPECT_FALSE(preferences.WriteKeyLine("dontshowmeagain", &out));
    EXPECT_EQ(out, std::vector<std::string>{"tooltips true"});
    EXPECT_EQ(GetPreferenceKeys().size(), 14u);
}

namespace
{
// Adds two scratch folders to the reset globals. UserFileFolder gets them as program and home
// folder, so the user's own preferences file is not involved.
class PreferencesFileTest : public UserPreferencesTest
{
protected:
    ScratchFolder program, home;
};
} // namespace

TEST_F(PreferencesFileTest, StartUpWritesTheDefaultTextWhenThereIsNoFile)
{
    const PreferencesFile file(UserFileFolder(program.Path(), home.Path()));
    // The callback only supplies text; Load both applies it to the preferences and writes it to
    // the file. It is written as given, without the missing keys, which come in at the first Save.
    file.Load(preferences, [](std::string& text) {
        text = "# Defaults\ntooltipdelay 300\n";
        return true;
    });
    EXPECT_EQ(preferences.toolTipDelay, 300);
    EXPECT_EQ(FileBytes(program.File("Preferences.txt")), "# Defaults\ntooltipdelay 300\n");
}

TEST_F(PreferencesFileTest, StartUpLoadsAnExistingFile)
{
    program.Write("Preferences.txt", "invertmouse true\ndontshowmeagain suppressstartuptut true\n");
    const PreferencesFile file(UserFileFolder(program.Path(), home.Path()));
    // A callback that supplies nothing makes sure that the values checked below come from the
    // file.
    file.Load(preferences, [](std::string&) { return false; });
    EXPECT_TRUE(preferences.invertMouse);
    EXPECT_TRUE(GlobalDontShowMeAgainReg.GetDontShow(SuppressStartupTutorialKey));
}

// A file that could not be read at start-up no longer drops the user's
// choices at quit: the file is made anew.
TEST_F(PreferencesFileTest, QuitSavesEvenWithoutAFile)
{
    const PreferencesFile file(UserFileFolder(program.Path(), home.Path()));
    file.Load(preferences, [](std::string&) { return false; });
    // Guarantees that Save finds no file, whatever Load did before.
    std::remove(program.File("Preferences.txt").c_str());
    preferences.invertMouse = true;
    GlobalDontShowMeAgainReg.SetDontShow(SuppressGLWarningKey, true);
    ASSERT_TRUE(file.Save(preferences));
    VornUserPreferences read;
    read.LoadFromText(FileBytes(program.File("Preferences.txt")));
    EXPECT_TRUE(read.invertMouse);
    EXPECT_TRUE(GlobalDontShowMeAgainReg.GetDontShow(SuppressGLWarningKey));
}

namespace
{
// Gives -1 when stat fails, so a file that vanished is not taken for an empty one. It also works
// for a folder, which the unreadable cases below rely on.
off_t SizeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}
} // namespace

// A hand-kept file over a megabyte is read whole and keeps every line; one
// that is there but cannot be read (beyond any sensible size, grown so
// during the run, or a folder) is never written over, and the user is told.
TEST_F(PreferencesFileTest, LargeFilesAreReadWholeAndUnreadableOnesNeverWrittenOver)
{
    // Installed for the whole test, so the dialogs add up across both parts; later checks compare
    // with a count taken beforehand.
    RecordingUIServices services;
    const ScopedGlobalUIServices installed(services);
    const auto makeDefault = [](std::string& text) {
        text = "tooltipdelay 300\n";
        return true;
    };
    const std::string path = program.File("Preferences.txt");
    std::string notes;
    // Stops with the first line that takes the notes past 1048576 bytes. The numbering makes the
    // lines differ, so a lost or swapped one is noticed.
    for (int i = 0; notes.size() <= (1u << 20); ++i)
        notes += "# note " + std::to_string(i) + "\n";
    program.Write("Preferences.txt", notes + "invertmouse true\ndontshowmeagain heights.warning true\n");
    {
        const PreferencesFile file(UserFileFolder(program.Path(), home.Path()));
        file.Load(preferences, makeDefault);
        EXPECT_TRUE(preferences.invertMouse);
        EXPECT_TRUE(GlobalDontShowMeAgainReg.GetDontShow("heights.warning"));
        preferences.toolTipDelay = 77;
        ASSERT_TRUE(file.Save(preferences));
        // The notes must be the unchanged start of the file, the two set lines must still follow
        // each other, and the tooltip delay, which had no line, must have been appended.
        const std::string saved = FileBytes(path);
        EXPECT_EQ(saved.compare(0, notes.size(), notes), 0) << "the notes stay";
        EXPECT_NE(saved.find("\ninvertmouse true\ndontshowmeagain heights.warning true\n"), std::string::npos);
        EXPECT_NE(saved.find("\ntooltipdelay 77\n"), std::string::npos);

        // Grown past any sensible size while the program ran: quit leaves it.
        const off_t grown = off_t(PreferencesFile::MaxBytes) + 1;
        // Lengthens the file to one byte more than MaxBytes without writing that many bytes by
        // hand.
        ASSERT_EQ(::truncate(path.c_str(), grown), 0);
        EXPECT_FALSE(file.Save(preferences));
        EXPECT_EQ(SizeOf(path), grown);
        // Exactly one dialog up to here also shows that the load and the good save before it
        // raised none.
        ASSERT_EQ(services.Dialogs().size(), 1u);
        EXPECT_NE(services.Dialogs()[0].info.message.find("is too large"), std::string::npos);
    }
    // Unreadable at start-up: the default text is in force, the file is
    // left alone for the run, and the user is told once.
    for (const bool folder : {false, true})
    {
        SCOPED_TRACE(folder ? "a folder" : "a file too large");
        if (folder)
        {
            ASSERT_EQ(std::remove(path.c_str()), 0);
            ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        }
        // Taken before Load, because the size of a folder depends on the file system and the
        // recorder already holds earlier dialogs.
        const off_t size = SizeOf(path);
        const std::size_t dialogs = services.Dialogs().size();
        VornUserPreferences loaded;
        const PreferencesFile file(UserFileFolder(program.Path(), home.Path()));
        file.Load(loaded, makeDefault);
        EXPECT_EQ(loaded.toolTipDelay, 300);
        EXPECT_FALSE(file.Save(loaded));
        EXPECT_EQ(SizeOf(path), size);
        // Load and the refused Save together add one dialog, not one apiece.
        EXPECT_EQ(services.Dialogs().size(), dialogs + 1);
        EXPECT_NE(services.Dialogs().back().info.message.find(path), std::string::npos);
    }
}

TEST_F(PreferencesFileTest, SaveKeepsTheFilesOwnLines)
{
    program.Write("Preferences.txt", "# My Notes\ntooltips true\n");
    const PreferencesFile file(UserFileFolder(program.Path(), home.Path()));
    // Changed without a Load first: Save reads the file's current lines itself and replaces just
    // the tooltips line, leaving the note above it.
    preferences.wantToolTips = false;
    ASSERT_TRUE(file.Save(preferences));
    EXPECT_EQ(FileBytes(program.File("Preferences.txt")), Rewritten({"# My Notes", "tooltips false"}, {"tooltips"}));
}

TEST_F(PreferencesFileTest, ReadOnlyProgramFolderKeepsTheFileInTheHomeFolder)
{
    // The parent of this path is a plain file, so the folder can be neither made nor written to,
    // whatever rights the test runs with.
    const std::string blocked = program.Write("plain", "x") + "/program";
    const PreferencesFile file(UserFileFolder(blocked, home.Path()));
    preferences.toolTipDelay = 42;
    ASSERT_TRUE(file.Save(preferences));
    const std::string saved = home.Path() + "/.vorndata/Preferences.txt";
    EXPECT_NE(FileBytes(saved).find("tooltipdelay 42\n"), std::string::npos);
    // Starts at the default of 1000, so 42 shows that Load looks in the same fallback folder that
    // Save wrote to.
    VornUserPreferences next;
    file.Load(next, [](std::string&) { return false; });
    EXPECT_EQ(next.toolTipDelay, 42);
}

// Without a home, and with a home whose data folder cannot be made either
// (a plain file stands where each folder should be, which also holds for
// the superuser): told once, and the values stay in memory.
TEST_F(PreferencesFileTest, NoPlaceToWriteIsToldOnce)
{
    const std::string blocked = program.Write("plain", "x") + "/program";
    // The first home is empty, meaning none is given; the second is the path of a plain file,
    // beneath which no data folder can be made.
    for (const std::string& homeFolder : {std::string(), home.Write("plain", "x")})
    {
        // A new recorder and a new PreferencesFile for each round, so that one dialog is expected
        // each time.
        RecordingUIServices services;
        const ScopedGlobalUIServices installed(services);
        const PreferencesFile file(UserFileFolder(blocked, homeFolder));
        preferences.toolTipDelay = 321;
        EXPECT_FALSE(file.Save(preferences));
        EXPECT_FALSE(file.Save(preferences));
        ASSERT_EQ(services.Dialogs().size(), 1u) << homeFolder;
        EXPECT_NE(services.Dialogs()[0].info.message.find("Preferences.txt"), std::string::npos);
        EXPECT_NE(services.Dialogs()[0].info.message.find("kept for this run"), std::string::npos);
        EXPECT_EQ(preferences.toolTipDelay, 321);
    }
}

// A save that works ends a spell of failed ones: the next failure is told
// again, once.
TEST_F(PreferencesFileTest, EachSpellOfFailedSavesIsToldOnce)
{
    const std::string plain = program.Write("plain", "x");
    const std::string folder = plain + "/program";
    RecordingUIServices services;
    const ScopedGlobalUIServices installed(services);
    const PreferencesFile file(UserFileFolder(folder, std::string()));
    EXPECT_FALSE(file.Save(preferences));
    EXPECT_FALSE(file.Save(preferences));
    // Replaces the plain file with real folders, so the same PreferencesFile object can save after
    // two failures.
    ASSERT_EQ(std::remove(plain.c_str()), 0);
    ASSERT_EQ(mkdir(plain.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    EXPECT_TRUE(file.Save(preferences));
    std::filesystem::remove_all(folder);
    // Puts a plain file where the folder was, which makes saving fail again. The temporary stream
    // is closed at the end of the statement, before the next Save.
    std::ofstream(folder) << "x";
    EXPECT_FALSE(file.Save(preferences));
    EXPECT_FALSE(file.Save(preferences));
    // Four failed saves in two spells give two dialogs, as the good save in between arms the
    // message again.
    EXPECT_EQ(services.Dialogs().size(), 2u);
}

// The text a new user's first file is made from reads cleanly: rewriting it
// with the defaults changes nothing.
TEST_F(PreferencesFileTest, ShippedDefaultTextIsAlreadyInItsRewrittenForm)
{
    const std::string shipped = FileBytes(GetApplicationPath() + "/resources/Generic/DefaultUserPref.txt");
    ASSERT_FALSE(shipped.empty());
    // Since a rewrite appends missing keys, equality also means that the shipped text has a line
    // for each of the fourteen keys. A new key therefore needs a line there too.
    EXPECT_EQ(LoadAndRewrite(shipped), shipped);
}

// What the message dialogs remember is what the preferences file keeps.
TEST_F(UserPreferencesTest, TheProgramsUIServicesAnswerFromTheRegistry)
{
    // Made before the registry entry is set, so the second answer shows that the registry is asked
    // at the time of the call.
    const VornAppUIServices services;
    EXPECT_FALSE(services.GetDontShowAgain("Heights.Warning"));
    GlobalDontShowMeAgainReg.SetDontShow("heights.warning", true);
    EXPECT_TRUE(services.GetDontShowAgain("Heights.Warning"));
}

TEST_F(PreferencesFileTest, LibraryFoldersFollowTheCustomRootPreference)
{
    // The fixture does not reset GlobalUserPreferences, so the test puts it back by hand.
    const VornUserPreferences saved = GlobalUserPreferences;
    GlobalUserPreferences.wantDiffLibHome = true;
    GlobalUserPreferences.diffLibHome = home.Path();
    ConnectLibraryHomePreference();
    ResetLibraryHomeChoice();
    // A slash is added to the folder from the preference. A failed EXPECT lets the test run on, so
    // the restoring lines below are still reached; an ASSERT here would skip them.
    EXPECT_EQ(LibraryHome(), home.Path() + "/");
    GlobalUserPreferences = saved;
    SetLibraryHomePreferenceSource(nullptr);
    ResetLibraryHomeChoice();
    EXPECT_EQ(LibraryHome(), GetApplicationPath() + "/");
}

// What one run writes, the next run reads and writes again unchanged, even
// for values no user would type: quotes, control bytes, unfinished quotes.
TEST_F(UserPreferencesTest, RewriteIsStableForAwkwardValues)
{
    // Some of these break the quoting rules: in the line with a lone quote before true, the open
    // quote swallows the rest, which leaves two tokens and no value for the entry.
    const std::string lines[] = {
        std::string("tempfilename \"\x0B"),
        std::string("tempfilename \"a b\" c\""),
        std::string("tempfilename a\"b"),
        std::string("tempfilename \"\""),
        std::string("tempfilename \"x\x08\x00y\"", 12),
        std::string("diff_lib_home \"a\"b c\""),
        std::string("diff_lib_home \"x"),
        std::string("diff_lib_home \"\xFF\x0B\""),
        std::string("dontshowmeagain \"a\x0B\" true"),
        std::string("dontshowmeagain \" true"),
        std::string("\x0B"),
        std::string("tooltips\x0Btrue"),
        std::string("dontshowmeagain \"a\" b\" true"),
    };
    for (const std::string& line : lines)
    {
        // The first rewrite may alter or comment out the line; from its result on, the text must
        // stay the same.
        const std::string first = LoadAndRewrite(line + "\n");
        const std::string second = LoadAndRewrite(first);
        EXPECT_EQ(second, first) << "line: " << testing::PrintToString(line);
        // LoadAndRewrite leaves the registry alone, so an entry from this line would otherwise be
        // appended to the text of the next.
        GlobalDontShowMeAgainReg.Clear();
    }
}
