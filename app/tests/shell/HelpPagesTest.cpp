#include <gtest/gtest.h>

#include "shell/HelpPages.h"

TEST(HelpPages, BaseIsAFileAddressOfTheProgramFolder)
{
    struct Case
    {
        const char* folder;
        const char* base;
    };
    const Case cases[] = {
        {"/opt/arvelle", "file:///opt/arvelle"},
        {"/opt/arvelle/", "file:///opt/arvelle"},
        {"C:\\Program Files\\Arvelle", "file:///C:/Program Files/Arvelle"},
        {"relative/dir", "file:///relative/dir"},
    };
    for (const Case& c : cases)
    {
        std::string out = "kept?";
        ASSERT_TRUE(HelpPagesBaseFor(c.folder, out)) << c.folder;
        EXPECT_EQ(out, c.base);
    }
    std::string untouched = "as before";
    EXPECT_FALSE(HelpPagesBaseFor("", untouched));
    EXPECT_EQ(untouched, "as before");
}

TEST(HelpPages, EveryPageLiesUnderTheBase)
{
    std::string base;
    ASSERT_TRUE(GetHelpPagesBase(base));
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
