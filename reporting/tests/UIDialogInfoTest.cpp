/*
 * Checks the plain data objects that describe message dialogs and file dialogs: their initial
 * values, what the four maker functions fill in, and that copies share nothing. The makers run
 * through one parameterised test, where each table row pairs a maker with the fields it must
 * produce.
 */
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIFileDialogInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One row of the maker table. The name becomes the suffix of the generated test name, so it must
// be unique and use only letters and digits.
struct DialogCase
{
    const char* name;
    // The arguments are message, title and placement, in that order; all makers share this
    // signature.
    UIDialogInfo (*make)(std::string, std::string, int);
    int kind;
    std::vector<std::string> buttons;
    int defaultButton;
    int cancelButton;
};

class DialogMakers : public ::testing::TestWithParam<DialogCase>
{
};

TEST_P(DialogMakers, FillKindButtonsAndKeys)
{
    const DialogCase& c = GetParam();
    // The placement must come through unchanged whatever its value; 7 shows that it is not limited
    // to 0 and 1.
    for (int placement : {0, 1, 7})
    {
        const UIDialogInfo info = c.make("The message", "The title", placement);
        EXPECT_EQ(info.message, "The message");
        EXPECT_EQ(info.title, "The title");
        EXPECT_EQ(info.placement, placement);
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.buttons, c.buttons);
        EXPECT_EQ(info.defaultButton, c.defaultButton);
        EXPECT_EQ(info.cancelButton, c.cancelButton);
    }
}

// With a single button, default and cancel are both index 0. Otherwise cancel is the last button,
// for example 2 for Yes, No, Cancel.
INSTANTIATE_TEST_SUITE_P(
    UIDialogInfo, DialogMakers,
    ::testing::Values(DialogCase{"Ok", &UIDialogInfo::OkDialog, 1, {"Ok"}, 0, 0},
                      DialogCase{"OkCancel", &UIDialogInfo::OkCancelDialog, 0, {"Ok", "Cancel"}, 0, 1},
                      DialogCase{"YesNo", &UIDialogInfo::YesNoDialog, 0, {"Yes", "No"}, 0, 1},
                      DialogCase{"YesNoCancel", &UIDialogInfo::YesNoCancelDialog, 0,
                                 {"Yes", "No", "Cancel"}, 0, 2}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

TEST(UIDialogInfo, DefaultsArePlaceholdersWithoutButtons)
{
    const UIDialogInfo info;
    EXPECT_EQ(info.message, "Caption");
    EXPECT_EQ(info.title, "Title");
    EXPECT_EQ(info.kind, 1);
    EXPECT_EQ(info.placement, 0);
    EXPECT_TRUE(info.buttons.empty());
    // With no buttons there is no valid index, so both keys start at -1.
    EXPECT_EQ(info.defaultButton, -1);
    EXPECT_EQ(info.cancelButton, -1);
}

TEST(UIDialogInfo, MakersKeepEmptyTexts)
{
    // Empty texts must stay empty and not fall back to the placeholders "Caption" and "Title".
    const UIDialogInfo info = UIDialogInfo::OkDialog("", "");
    EXPECT_EQ(info.message, "");
    EXPECT_EQ(info.title, "");
}

TEST(UIDialogInfo, CopiesAreIndependent)
{
    const UIDialogInfo original = UIDialogInfo::YesNoDialog("m", "t", 0);
    UIDialogInfo copy = original;
    // Growing the list and changing an element are both tried, since either would show up in the
    // original if the storage were shared.
    copy.buttons.push_back("Maybe");
    copy.buttons[0] = "Sure";
    EXPECT_EQ(original.buttons, (std::vector<std::string>{"Yes", "No"}));

    UIFileDialogInfo files;
    files.types.push_back(VornFileType("png", ""));
    UIFileDialogInfo filesCopy = files;
    // The change is made two levels down, in a list inside a list, so a shallow copy would be
    // caught.
    filesCopy.types[0].extensions[0] = "bmp";
    EXPECT_EQ(files.types[0].extensions[0], "png");
}

TEST(UIFileDialogInfo, DefaultIsAnOpenDialogWithAllSupportedEntry)
{
    const UIFileDialogInfo info;
    EXPECT_EQ(info.title, "Please Select File...");
    EXPECT_EQ(info.saveMode, 0);
    EXPECT_EQ(info.openMode, 0);
    // No types are listed by default, yet the flag for the all-supported entry is already on.
    EXPECT_TRUE(info.types.empty());
    EXPECT_TRUE(info.allSupportedEntry);
    EXPECT_TRUE(info.defaultFolder.empty());
    EXPECT_TRUE(info.defaultFile.empty());
    EXPECT_TRUE(info.overwritePrompt);
}
} // namespace
