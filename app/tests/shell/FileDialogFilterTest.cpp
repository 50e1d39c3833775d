// The filter entry a file chooser starts on, from the default file's name.
#include <gtest/gtest.h>

#include "VornUI/ParseFileTypeList.h"
#include "shell/FileDialogFilter.h"

TEST(FileDialogFilter, StartsOnTheEntryOfTheDefaultFilesType)
{
    struct Case
    {
        const char* file;
        bool allSupported;
        int expected;
    };
    const Case cases[] = {
        {"world.pkq", true, 2},     // after "All Supported Files"
        {"world.pkq", false, 1},
        {"world.pkx", true, 1},
        {"world.tif", true, 2},     // the second extension of the second type
        {"world.PKQ", true, 1},     // exact match only: the first type's entry
        {"world", true, 1},
        {"", false, 0},
        {"dir.pkq/world", true, 1}, // a dot in a folder is no extension
    };
    for (const Case& c : cases)
    {
        std::vector<VornFileType> types = {VornFileType("pkx", "Planets"),
                                           VornFileType({"pkq", "tif"}, "Others")};
        const std::string wildcard = ParseFileTypeList(types, c.allSupported);
        EXPECT_EQ(InitialFilterIndex(types, c.file, wildcard), c.expected) << c.file << " " << c.allSupported;
    }
}
