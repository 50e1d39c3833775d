/*
 * Checks that the help page addresses are built from the program folder and that the shipped pages
 * hold up. The address tests work on strings alone, while the page tests read the HTML files from
 * the HelpPages folder beside the running program, so those files must be in place before the
 * tests run. Small helpers turn a page into plain words or pull attribute values out of it with
 * regular expressions, and the tests search the results for phrases or look them up on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <wx/filename.h>

#include "VornOhNo/PathHelpers.h"
#include "shell/HelpPages.h"

TEST(HelpPages, BaseIsAFileAddressOfTheProgramFolder)
{
    struct Case
    {
        const char* folder;
        const char* base;
    };
    // The address has three slashes after "file:" whether or not the folder starts with one.
    // Backslashes turn into slashes, one trailing slash is dropped, and spaces stay as they are.
    const Case cases[] = {
        {"/opt/arvelle", "file:///opt/arvelle"},
        {"/opt/arvelle/", "file:///opt/arvelle"},
        {"C:\\Program Files\\Arvelle", "file:///C:/Program Files/Arvelle"},
        {"relative/dir", "file:///relative/dir"},
    };
    for (const Case& c : cases)
    {
        // Filled beforehand, so the comparison shows that a successful call replaces the text
        // rather than adding to it.
        std::string out = "kept?";
        ASSERT_TRUE(HelpPagesBaseFor(c.folder, out)) << c.folder;
        EXPECT_EQ(out, c.base);
    }
    // An empty folder gives no address: the call answers false and must leave the caller's string
    // alone.
    std::string untouched = "as before";
    EXPECT_FALSE(HelpPagesBaseFor("", untouched));
    EXPECT_EQ(untouched, "as before");
}

TEST(HelpPages, EveryPageLiesUnderTheBase)
{
    std::string base;
    ASSERT_TRUE(GetHelpPagesBase(base));
    // Paired by position with the files below; a new page needs an entry in both arrays and a
    // higher loop limit.
    bool (*pages[])(std::string&) = {GetRoamexQuickStartTutURL, GetRoamexQuickRefURL, GetKilnardQuickStartTutURL,
                                      GetKilnardQuickRefURL};
    const char* files[] = {"/HelpPages/RoamexQuickStartTut.htm", "/HelpPages/RoamexQuickRef.htm",
                           "/HelpPages/KilnardQuickStartTut.htm", "/HelpPages/KilnardQuickRef.htm"};
    for (int k = 0; k < 4; ++k)
    {
        std::string url;
        ASSERT_TRUE(pages[k](url));
        EXPECT_EQ(url, base + files[k]);
    }
}

namespace
{
const char* const HelpPageFiles[] = {"RoamexQuickStartTut.htm", "RoamexQuickRef.htm", "KilnardQuickStartTut.htm",
                                     "KilnardQuickRef.htm"};

std::string HelpPagesFolder() { return GetApplicationPath() + "/HelpPages/"; }

std::string HelpPageText(const std::string& name)
{
    // A file that cannot be opened gives an empty string, not an error, so callers have to check
    // for that themselves.
    std::ifstream in(HelpPagesFolder() + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page's words as a reader sees them: no tags, one space between words,
// lower case.
std::string ReadableWords(const std::string& page)
{
    // A tag becomes a space, not nothing, or the words on both sides of it would join:
    // "not<br>yet" has to read "not yet".
    const std::string noTags = std::regex_replace(page, std::regex("<[^>]*>"), " ");
    std::string words;
    for (const char c : noTags)
    {
        // The cast matters for bytes above 127: a negative char passed to isspace or tolower is
        // undefined behaviour.
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (space && (words.empty() || words.back() == ' '))
            continue;
        words += space ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

std::vector<std::string> Attributes(const std::string& page, const char* attribute)
{
    std::vector<std::string> found;
    // Finds only values in double quotes, with the attribute name in the same case as given.
    const std::regex pattern(std::string(attribute) + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}
} // namespace

// The pages describe the program as it is: none promises a part for later.
TEST(HelpPages, NoPagePromisesALaterVersion)
{
    // Written in lower case with single spaces, since that is the form ReadableWords gives the
    // page.
    const char* const promises[] = {"not in this version", "in this version", "not there yet", "not yet",
                                    "arrive with",         "arrives with",    "later version", "coming",
                                    "future version",      "will be added",   "is planned",    "are empty"};
    for (const char* name : HelpPageFiles)
    {
        // The leading space lets a phrase at the very start of the page match too. Each phrase is
        // searched with a space before it, so "coming" does not match inside "becoming".
        const std::string words = " " + ReadableWords(HelpPageText(name));
        // Without this a missing page would pass, as empty text holds none of the phrases.
        ASSERT_GT(words.size(), 500u) << name << " is missing or nearly empty";
        for (const char* promise : promises)
            EXPECT_EQ(words.find(std::string(" ") + promise), std::string::npos) << name << " says \"" << promise << "\"";
    }
}

// Every picture a page shows and every page it links to is shipped beside it;
// each page shows a picture or links to one that does.
TEST(HelpPages, EveryPictureAndLinkAPageNamesExists)
{
    int pictures = 0;
    for (const char* name : HelpPageFiles)
    {
        const std::string page = HelpPageText(name);
        for (const std::string& source : Attributes(page, "src"))
        {
            ++pictures;
            EXPECT_TRUE(wxFileName::FileExists(HelpPagesFolder() + source)) << name << " shows " << source;
            EXPECT_EQ(source.find(".."), std::string::npos) << name << " reaches outside its folder for " << source;
        }
        // The whole value is taken as a file name in the help folder, so a web address or a link
        // with a "#" part would fail here.
        for (const std::string& link : Attributes(page, "href"))
            EXPECT_TRUE(wxFileName::FileExists(HelpPagesFolder() + link)) << name << " links to " << link;
    }
    // A total over the four pages; it also keeps the test from passing when no src attribute is
    // found.
    EXPECT_GE(pictures, 4);
}
