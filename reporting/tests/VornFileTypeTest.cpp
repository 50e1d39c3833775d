/*
 * Checks the file type entries used by file dialogs: how a description is built from extensions,
 * how a list of types is searched, and how lists are joined. Construction runs through a table of
 * cases, and the remaining tests cover the effect on the caller's list, letter case and order.
 */
#include "VornOhNo/VornFileType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
struct FileTypeCase
{
    const char* name;
    // The case holds a function, so the constructor under test runs inside the test body and not
    // while the table is being set up.
    std::function<VornFileType()> make;
    std::string description;
    std::vector<std::string> extensions;
};

class FileTypeConstruction : public ::testing::TestWithParam<FileTypeCase>
{
};

TEST_P(FileTypeConstruction, BuildsExtensionsAndDescription)
{
    const FileTypeCase& c = GetParam();
    const VornFileType type = c.make();
    // An empty description is replaced by one that names the first extension and lists every
    // pattern, as in 'tif' Files (*.tif;*.tiff). Any other text is kept as given.
    EXPECT_EQ(type.description, c.description);
    EXPECT_EQ(type.extensions, c.extensions);
}

std::vector<std::string> TifList = {"tif", "tiff"};

INSTANTIATE_TEST_SUITE_P(
    VornFileType, FileTypeConstruction,
    ::testing::Values(
        FileTypeCase{"OneExtensionBuiltText", [] { return VornFileType("png", ""); },
                     "'png' Files (*.png)", {"png"}},
        FileTypeCase{"GivenTextKeptWordForWord",
                     [] { return VornFileType("png", "Pictures of cats"); }, "Pictures of cats",
                     {"png"}},
        FileTypeCase{"ListBuiltText",
                     [] {
                         // The constructor can write to the list it receives, so the case works on
                         // a copy and leaves the shared list alone.
                         std::vector<std::string> list = TifList;
                         return VornFileType(list, "");
                     },
                     "'tif' Files (*.tif;*.tiff)", {"tif", "tiff"}},
        FileTypeCase{"BraceList", [] { return VornFileType({"jpg", "jpeg", "jpe"}, ""); },
                     "'jpg' Files (*.jpg;*.jpeg;*.jpe)", {"jpg", "jpeg", "jpe"}},
        FileTypeCase{"EmptyListIsWildCard",
                     [] {
                         // An empty list becomes the single extension *, from which the
                         // description is then built.
                         std::vector<std::string> none;
                         return VornFileType(none, "");
                     },
                     "'*' Files (*.*)", {"*"}},
        FileTypeCase{"WildCard", [] { return VornFileType::WildCard(); }, "All Files", {"*"}}),
    [](const ::testing::TestParamInfo<FileTypeCase>& info) { return info.param.name; });

TEST(VornFileType, EmptyListIsFilledInTheCallersVectorToo)
{
    std::vector<std::string> list;
    const VornFileType type(list, "Anything");
    // The wildcard is added to the caller's own vector, even when a description is given. Code
    // that reuses the list afterwards will find one entry in it.
    EXPECT_EQ(list, std::vector<std::string>{"*"});
    EXPECT_EQ(type.description, "Anything");
}

TEST(VornFileType, ContainsExtentionMatchesGivenOrLowerCasedText)
{
    // "Tiff" is stored with its capital on purpose: the search lower-cases the text asked for, not
    // the stored extensions.
    const std::vector<VornFileType> list = {VornFileType("png", ""),
                                            VornFileType({"tif", "Tiff"}, "")};
    EXPECT_TRUE(ContainsExtention(list, "png"));
    EXPECT_TRUE(ContainsExtention(list, "PNG"));
    EXPECT_TRUE(ContainsExtention(list, "Tiff")); // as given
    EXPECT_TRUE(ContainsExtention(list, "TIF"));  // lower-cased
    // Neither "TIFF" nor its lower-case form "tiff" equals the stored "Tiff".
    EXPECT_FALSE(ContainsExtention(list, "TIFF")); // "tiff" is not stored
    // A leading dot is not stripped, so callers must pass the bare extension.
    EXPECT_FALSE(ContainsExtention(list, ".png"));
    EXPECT_FALSE(ContainsExtention({}, "png"));
}

TEST(VornFileType, ListsJoinAndExtensionsKeepOrderAndDuplicates)
{
    const std::vector<VornFileType> jpeg = {VornFileType({"jpg", "jpeg"}, "JPEG")};
    // The plus operator joins two lists, so a single type is first wrapped in a list of one.
    const std::vector<VornFileType> both = jpeg + VornFileType("jpg", "Also JPEG").ToSingleVector();

    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].description, "JPEG");
    EXPECT_EQ(both[1].description, "Also JPEG");
    // Extensions follow the order of the types, and the repeated "jpg" is kept.
    EXPECT_EQ(GetAllExtentions(both), (std::vector<std::string>{"jpg", "jpeg", "jpg"}));
    EXPECT_TRUE(GetAllExtentions({}).empty());

    // An empty left side must add nothing and leave the right side's entries intact.
    const std::vector<VornFileType> copy = std::vector<VornFileType>() + jpeg;
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].extensions, jpeg[0].extensions);
}
} // namespace
