/*
 * Checks the reading of SDTS elevation transfers, in which a catalogue module names the other
 * modules, a layer definition gives rows and columns, and a cell module holds the elevations. Most
 * tests build the modules as a map from file name to bytes, swap or drop one entry and read the
 * map through ReadFromMemory, so no disk or dialog is involved. The last two go through
 * LoadSTDSDEM with a real folder, where opening the modules and telling the user matter.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include "LoadSTDSDEM.h"
#include "VornTesting/ElevationFixtures.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"

namespace
{
using namespace ElevationFixtures;

std::vector<float> SdtsGridCells(const HeightGrid& grid)
{
    return std::vector<float>(grid.values.get(), grid.values.get() + grid.width * grid.height);
}

// The files are looked up in the map by bare name, so the error texts carry names such as
// TESTDDOM.DDF without a folder.
bool ReadFromMemory(const std::map<std::string, std::string>& files, HeightGrid& grid, std::string& error)
{
    MemoryModuleOpener opener(files);
    return ReadSdtsTransfer(opener, "TESTCATD.DDF", grid, error);
}

// A 5 x 6 grid with voids (-32767) on both outer rings and one inside.
const std::vector<int> voided = {
    -1,  1,  2,  3,  4,  -1,   //
    10, -32767, 12, 13, -5, 15, //
    20, 21, -32767, 23, 24, 25, //
    30, 31, 32, 33, 34, -2,    //
    -32767, 41, 42, 43, 44, 45,
};

TEST(LoadSTDSDEM, TransferReadsInModuleOrderWithTheBorderRepaired)
{
    HeightGrid grid;
    std::string error;
    // On the two outer rings a negative elevation counts as a void just as -32767 does: the -2 at
    // (3,5) becomes 34 from (3,4), and (4,0) takes 31 from (3,1). The second ring has to be mended
    // first, because the corner (0,0) copies (1,1), which is itself a void until it has received
    // 21.
    ASSERT_TRUE(ReadFromMemory(SdtsTransfer(5, 6, voided), grid, error)) << error;
    EXPECT_EQ(grid.width, 6);
    EXPECT_EQ(grid.height, 5);
    // Second ring from the third: (1,1) takes the void of (2,2), then its
    // row's step gives it (2,1); (1,4) takes (2,3). Then the outer ring from
    // the second; the void at (2,2) lies further in and stays.
    const std::vector<float> expected = {
        21, 1,  2,  3,  4,  23,      //
        10, 21, 12, 13, 23, 15,      //
        20, 21, -32767, 23, 24, 25,  //
        30, 31, 32, 33, 34, 34,      //
        31, 41, 42, 43, 44, 45,
    };
    EXPECT_EQ(SdtsGridCells(grid), expected);
}

TEST(LoadSTDSDEM, HighElevationsSurviveTheirTerminatorBytes)
{
    // ISO 8211 ends fields with byte 0x1E and subfields with 0x1F. 7680 to 7935 are 0x1E00 to
    // 0x1EFF and 7936 to 8191 are 0x1F00 to 0x1FFF, so their high bytes look like terminators; 30
    // and 31 have the same bytes in the low place. A reader that split the cell data at these
    // bytes would lose or shift values.
    const std::vector<int> high = {7680, 7700, 7935, 7936, 8000, 8191, 8192, 30, 31};
    HeightGrid grid;
    std::string error;
    ASSERT_TRUE(ReadFromMemory(SdtsTransfer(3, 3, high), grid, error)) << error;
    EXPECT_EQ(SdtsGridCells(grid), std::vector<float>(high.begin(), high.end()));
}

TEST(LoadSTDSDEM, ElevationCountsOtherThanTheGrid)
{
    // Values beyond rows x columns are not stored; missing ones read 0.
    auto transfer = SdtsTransfer(4, 4, std::vector<int>(16, 7));
    // Only the 2 x 2 layer definition is borrowed, so the grid has 4 cells while the cell module
    // still delivers 16 values.
    auto small = SdtsTransfer(2, 2, {1, 2, 3, 4});
    transfer["TESTLDEF.DDF"] = small["TESTLDEF.DDF"];
    HeightGrid grid;
    std::string error;
    ASSERT_TRUE(ReadFromMemory(transfer, grid, error)) << error;
    EXPECT_EQ(SdtsGridCells(grid), std::vector<float>(4, 7));

    auto fewer = SdtsTransfer(2, 2, {1, 2, 3, 4});
    // Now 4 values meet a 3 x 3 grid. They fill it in file order without regard to the rows they
    // were written in, so the 4 lands at the start of the second row.
    fewer["TESTLDEF.DDF"] = SdtsTransfer(3, 3, {})["TESTLDEF.DDF"];
    ASSERT_TRUE(ReadFromMemory(fewer, grid, error)) << error;
    EXPECT_EQ(SdtsGridCells(grid), (std::vector<float>{1, 2, 3, 4, 0, 0, 0, 0, 0}));
}

// Elevations of any binary width read their first two bytes; a terminator
// byte closing a field is not a value.
TEST(LoadSTDSDEM, ElevationsOfOtherWidthsAndEndings)
{
    const std::vector<int> values = {7680, 7935, 3, 8191, 5, 6, 7, 8, 9};
    // Builds a cell module with one record for each string, its elevations declared in the given
    // binary format.
    auto cells = [](const std::string& format, const std::vector<std::string>& fields) {
        std::vector<std::vector<Iso8211Field>> records;
        for (const std::string& field : fields)
            records.push_back({{"CVLS", field}});
        return Iso8211Module({{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", format}}, records);
    };
    // Three big-endian values of row r, each followed by the padding after, and the whole row
    // closed by end.
    auto row = [&](int r, const std::string& after, const std::string& end) {
        std::string bytes;
        for (int c = 0; c < 3; ++c)
            bytes += BigEndian16(values[static_cast<std::size_t>(r * 3 + c)]) + after;
        return bytes + end;
    };
    std::string all;
    for (int r = 0; r < 3; ++r)
        all += row(r, "", "");
    const std::string terminator(1, kUnitTerminator);
    // In the first case a cell is 3 bytes and the third is ignored, whether it is a terminator or
    // an x. A closed row has 7 bytes: three values and one left over, which must not start a
    // fourth. All nine values with a terminator make 19 bytes and still give nine. A width of 17
    // bits counts as two whole bytes, so 18 bytes hold nine values; at three bytes each they would
    // give six.
    const std::pair<const char*, std::string> cases[] = {
        {"three bytes", cells("(B(24))", {row(0, terminator, ""), row(1, "x", ""), row(2, terminator, "")})},
        {"closed rows", cells("(B(16))", {row(0, "", terminator), row(1, "", terminator), row(2, "", "")})},
        {"one field", cells("(B(16))", {all + terminator})},
        {"seventeen bits", cells("(B(17))", {all})},
    };
    for (const auto& c : cases)
    {
        // The transfer is built without elevations for the sake of its 3 x 3 definition and
        // catalogue; the cells come from the case.
        auto transfer = SdtsTransfer(3, 3, {});
        transfer["TESTCEL0.DDF"] = c.second;
        HeightGrid grid;
        std::string error;
        ASSERT_TRUE(ReadFromMemory(transfer, grid, error)) << c.first << ": " << error;
        EXPECT_EQ(SdtsGridCells(grid), std::vector<float>(values.begin(), values.end())) << c.first;
    }
}

TEST(LoadSTDSDEM, SmallGridsAreNotRepaired)
{
    HeightGrid grid;
    std::string error;
    // Neither 2 x 2 nor 1 x 4 has an inner ring to copy from, so the negative corners stay as they
    // were read.
    ASSERT_TRUE(ReadFromMemory(SdtsTransfer(2, 2, {-1, 5, 6, -2}), grid, error)) << error;
    EXPECT_EQ(SdtsGridCells(grid), (std::vector<float>{-1, 5, 6, -2}));
    ASSERT_TRUE(ReadFromMemory(SdtsTransfer(1, 4, {-1, 5, 6, -2}), grid, error)) << error;
    EXPECT_EQ(SdtsGridCells(grid), (std::vector<float>{-1, 5, 6, -2}));
}

TEST(LoadSTDSDEM, DamagedTransfersAreRefused)
{
    const auto good = SdtsTransfer(3, 3, std::vector<int>(9, 1));
    // Both helpers change a copy, so each case differs from the good transfer in a single module.
    auto without = [&](const std::string& module) {
        auto files = good;
        files.erase("TEST" + module + ".DDF");
        return files;
    };
    auto replaced = [&](const std::string& module, const std::string& bytes) {
        auto files = good;
        files["TEST" + module + ".DDF"] = bytes;
        return files;
    };
    // A layer definition of one record, whose labels, formats and data must agree: MODN!NROW with
    // (A(4),I(6)) splits LDEF000003 into LDEF and 3, which leaves no column count.
    auto ldef = [](const std::string& labels, const std::string& formats, const std::string& data) {
        return Iso8211Module({{"LDEF", "1600;&", "LAYER DEFINITION", labels, formats}}, {{{"LDEF", data}}});
    };
    const std::string cel0 = good.at("TESTCEL0.DDF");
    struct Case
    {
        std::string name;
        std::map<std::string, std::string> files;
        std::string message;
    };
    // The size fields are cut by width: 000000000003 in two parts of 6 is 0 rows by 3 columns, and
    // 24 nines in two parts of 12 must come back whole in the message instead of wrapping round.
    // Elevations written as the digits 001 to 009 are refused although they are numbers, since
    // binary cells are required. Type C is refused earlier, by the module reader, hence the
    // different wording.
    const Case cases[] = {
        {"no catalogue", without("CATD"), "Unable to open the file TESTCATD.DDF"},
        {"no DDOM", without("DDOM"), "Unable to open the file TESTDDOM.DDF"},
        {"no CEL0", without("CEL0"), "Unable to open the file TESTCEL0.DDF"},
        {"not a catalogue", replaced("CATD", good.at("TESTRSDF.DDF")), "Unable to open the file "},
        {"no size", replaced("LDEF", ldef("MODN!NROW", "(A(4),I(6))", "LDEF000003")),
         "The layer definition TESTLDEF.DDF gives no grid size."},
        {"zero rows", replaced("LDEF", ldef("NROW!NCOL", "(2I(6))", "000000000003")),
         "The layer definition TESTLDEF.DDF gives no grid size."},
        {"overflowing size", replaced("LDEF", ldef("NROW!NCOL", "(2I(12))", "999999999999999999999999")),
         "The grid of 999999999999 x 999999999999 cells in TESTLDEF.DDF is too large."},
        {"cut cells", replaced("CEL0", cel0.substr(0, cel0.size() - 4)),
         "The module file TESTCEL0.DDF is damaged: record 3 is cut short or its leader or directory is broken."},
        {"text elevations",
         replaced("CEL0", Iso8211Module({{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", "(I(3))"}},
                                        {{{"CVLS", "001002003004005006007008009"}}})),
         "The cell module TESTCEL0.DDF holds an elevation that is not a 16-bit integer."},
        {"unconvertible cells",
         replaced("CEL0", Iso8211Module({{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", "(C(2))"}},
                                        {{{"CVLS", "ab"}}})),
         "The module file TESTCEL0.DDF uses a layout this reader does not take: subfield ELEVATION of field CVLS "
         "is of type C."},
    };
    for (const Case& c : cases)
    {
        HeightGrid grid;
        std::string error;
        EXPECT_FALSE(ReadFromMemory(c.files, grid, error)) << c.name;
        EXPECT_EQ(error, c.message) << c.name;
        // A refused transfer must not leave a half-filled grid behind.
        EXPECT_EQ(grid.values, nullptr) << c.name;
    }
    // A missing raster definition makes no difference.
    HeightGrid grid;
    std::string error;
    EXPECT_TRUE(ReadFromMemory(without("RSDF"), grid, error)) << error;
}

std::string Lower(std::string text)
{
    // The cast matters: tolower is undefined for a negative char other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(LoadSTDSDEM, ModulesAreFoundInTheCataloguesFolder)
{
    RecordingUIServices ui;
    const ScopedGlobalUIServices installed(ui);
    const ScratchFolder folder;
    // Written in lower case: the upper-case names of the catalogue find them
    // on the second look.
    for (const auto& [name, bytes] : SdtsTransfer(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}))
        folder.Write(name == "TESTCATD.DDF" ? name : Lower(name), bytes);
    HeightGrid grid;
    ASSERT_TRUE(LoadSTDSDEM(folder.File("TESTCATD.DDF"), grid));
    EXPECT_EQ(SdtsGridCells(grid), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(ui.Dialogs().empty());
}

TEST(LoadSTDSDEM, OnlyRegularFilesInTheFolderAreOpened)
{
    RecordingUIServices ui;
    const ScopedGlobalUIServices installed(ui);
    const ScratchFolder folder;
    // Every module but the cells is written, so the reading gets as far as the FIFO before it
    // fails.
    auto files = SdtsTransfer(3, 3, std::vector<int>(9, 1));
    for (const auto& [name, bytes] : files)
        if (name != "TESTCEL0.DDF")
            folder.Write(name, bytes);
    // A FIFO in the module's place is refused without waiting for a writer.
    ASSERT_EQ(::mkfifo(folder.File("TESTCEL0.DDF").c_str(), 0600), 0);
    HeightGrid grid;
    EXPECT_FALSE(LoadSTDSDEM(folder.File("TESTCATD.DDF"), grid));
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Couldn't load file");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Unable to open the file TESTCEL0.DDF");

    // A catalogue naming a device or a path elsewhere is held to its folder.
    const std::string elsewhere = Iso8211Module(
        {{"CATD", "1600;&", "CATALOG/DIRECTORY", "MODN!RCID!NAME!TYPE!FILE", "(A(4),I(6),3A)"}},
        {{{"CATD", std::string("CATD000001DDOM") + kUnitTerminator + "x" + kUnitTerminator + "/dev/zero" +
                       kUnitTerminator}}});
    // The record reads as CATD, 1 and then three A subfields of no fixed width, each running to
    // its terminator: DDOM, x and /dev/zero. That device never reports an end, so reading it as a
    // module would not finish.
    const std::string catalogue = folder.Write("OTHERCATD.DDF", elsewhere);
    EXPECT_FALSE(LoadSTDSDEM(catalogue, grid));
    ASSERT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_EQ(ui.Dialogs()[1].info.message, "Unable to open the file /dev/zero");
    EXPECT_EQ(grid.values, nullptr);
}
} // namespace
