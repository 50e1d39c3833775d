/*
 * Checks the layers beneath the reader one at a time: leader, directory, data record and
 * descriptive record. Each is read from a string stream, and the stream's state carries the
 * result: good after a full read, failbit or badbit otherwise. The order of reading matters,
 * because the leader gives the digit widths for the directory, and the directory gives the lengths
 * that cut the field area. Several tests also look at the next unread byte, since the following
 * record starts exactly there.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "VornTesting/ElevationFixtures.h"
#include "iso8211/sio_8211DDRField.h"
#include "iso8211/sio_8211Record.h"

namespace
{
using namespace ElevationFixtures;

std::istringstream Bytes(const std::string& bytes) { return std::istringstream(bytes, std::ios::binary); }

// 00241 2 L space 1 space 06 00049 three spaces 3 4 0 4
const std::string goodLeader = std::string("00241") + "2L 1 06" + "00049" + "   " + "3404";

// Each number differs from its neighbours where it can, so a shifted offset shows up. The stream
// must still be good at the end: the leader takes its 24 bytes and doesn't try for more.
TEST(Iso8211Leader, ReadsTheDescriptiveLeaderFields)
{
    std::istringstream in = Bytes(goodLeader);
    sio_8211DDRLeader leader;
    leader.Read(in);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(leader.RecordLength(), 241);
    EXPECT_EQ(leader.LeaderIdentifier(), 'L');
    EXPECT_EQ(leader.InterchangeLevel(), '2');
    EXPECT_EQ(leader.FieldControlLength(), 6);
    EXPECT_EQ(leader.BaseAddress(), 49);
    EXPECT_EQ(leader.SizeOfFieldLength(), 3);
    EXPECT_EQ(leader.SizeOfFieldPosition(), 4);
    EXPECT_EQ(leader.SizeOfFieldTag(), 4);
    EXPECT_TRUE(leader.IsValid());
}

// Each case overwrites one place in a valid leader and keeps its length of 24 bytes, so the result
// depends on that place alone. A leader that is complete but invalid sets badbit.
TEST(Iso8211Leader, ValidityTable)
{
    struct Case
    {
        // Counted from the start of the leader: 5 is the interchange level, 6 the identifier, 10
        // the field control length, 12 the base address, and 20, 21 and 23 the digit counts for
        // length, position and tag.
        int offset;
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {8, "2", false},   {7, "x", false},   {10, "07", false}, // version, extension, control length
        {5, "1", false},   {7, "E", true},    {7, "h", true},    {8, " ", true},
        {6, "D", true},    {6, "R", true},    {6, "Q", false},   {12, "00000", false},
        {0, "00000", false}, {20, "0", false}, {21, "0", false}, {23, "0", false},
    };
    for (const Case& c : cases)
    {
        std::string bytes = goodLeader;
        bytes.replace(static_cast<std::size_t>(c.offset), c.bytes.size(), c.bytes);
        std::istringstream in = Bytes(bytes);
        sio_8211DDRLeader leader;
        leader.Read(in);
        EXPECT_EQ(leader.IsValid(), c.valid) << c.offset << " " << c.bytes;
        EXPECT_EQ(in.bad(), !c.valid) << c.offset << " " << c.bytes;
    }
    // Field control lengths by interchange level.
    for (const char* level : {"1", "2", "3"})
        for (const char* control : {"00", "03", "06", "09"})
        {
            std::string bytes = goodLeader;
            bytes.replace(5, 1, level);
            bytes.replace(10, 2, control);
            std::istringstream in = Bytes(bytes);
            sio_8211DDRLeader leader;
            leader.Read(in);
            // Level 1 goes with control lengths 00 and 03, levels 2 and 3 with 06 and 09. For
            // level 1 with 06, short3 is false while the level test is true, so the leader must be
            // invalid.
            const bool short3 = std::string(control) == "00" || std::string(control) == "03";
            EXPECT_EQ(leader.IsValid(), short3 == (std::string(level) == "1")) << level << control;
        }
}

// One byte is missing. The whole state is compared, so eofbit must be absent as well, although a
// plain read past the end would set it. Callers can thus tell a short leader (failbit) from an
// invalid one (badbit).
TEST(Iso8211Leader, ShortLeaderLeavesFailbitAlone)
{
    std::istringstream in = Bytes(goodLeader.substr(0, 23));
    sio_8211DRLeader leader;
    leader.Read(in);
    EXPECT_EQ(in.rdstate(), std::ios::failbit);
}

TEST(Iso8211Directory, ReadsEntriesUpToTheTerminator)
{
    sio_8211DRLeader leader;
    std::istringstream leaderBytes = Bytes(goodLeader);
    leader.Read(leaderBytes);
    const std::string entries = std::string("0001") + "010" + "0000" + "CELL" + "020" + "0010" + "CVLS" + "123" + "0030";
    std::istringstream in = Bytes(entries + kFieldTerminator + "after");
    // The leader has to be read first: its sizes 4, 3 and 4 make each entry eleven bytes long.
    sio_8211Directory directory(leader);
    directory.Read(in);
    ASSERT_TRUE(in.good());
    ASSERT_EQ(directory.size(), 3u);
    EXPECT_EQ(directory.back().Tag(), "CVLS");
    EXPECT_EQ(directory.back().FieldLength(), 123);
    EXPECT_EQ(directory.back().FieldPosition(), 30);
    // The terminator is consumed with the entries, which leaves the stream at the first byte of
    // the field area.
    EXPECT_EQ(in.get(), 'a');

    std::istringstream unterminated = Bytes(entries);
    // The entries are complete, but the data ends where the terminator should be, and that alone
    // makes the read fail.
    directory.Read(unterminated);
    EXPECT_TRUE(unterminated.fail());
}

TEST(Iso8211Record, DataRecordFieldsExcludeTheirTerminator)
{
    const std::string record = Iso8211Record(false, 'D', {{"0001", "1"}, {"CELL", "123456789"}});
    std::istringstream in = Bytes(record);
    sio_8211DR dr;
    dr.Read(in);
    ASSERT_TRUE(in.good());
    ASSERT_EQ(dr.Directory().size(), 2u);
    const sio_8211DirEntry& cell = dr.Directory().back();
    // The directory counts the terminator, the field object doesn't: 10 here against nine bytes of
    // data below.
    EXPECT_EQ(cell.FieldLength(), 10);
    ASSERT_NE(cell.Field(), nullptr);
    EXPECT_EQ(std::string(cell.Field()->Data(), cell.Field()->Length()), "123456789");
    // Exactly one record has been consumed, so the next read starts at the next record.
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(record.size()));

    std::string broken = record;
    // Overwrites the terminator that closes the last field; the lengths still fit, so just the
    // check of that byte can notice it.
    broken.back() = 'x';
    std::istringstream bad = Bytes(broken);
    sio_8211DR other;
    other.Read(bad);
    EXPECT_TRUE(bad.bad());
}

TEST(Iso8211Record, ReusedLeaderReadsFieldAreasAlone)
{
    std::string records = Iso8211Record(false, 'R', {{"0001", "1"}, {"CELL", "ab"}});
    records += std::string("2") + kFieldTerminator + "cd" + kFieldTerminator;
    std::istringstream in = Bytes(records);
    sio_8211DR dr;
    dr.Read(in);
    ASSERT_TRUE(in.good());
    EXPECT_EQ(dr.Leader().LeaderIdentifier(), 'R');
    // Set after the first read, because the leader and directory being reused come from that read.
    dr.SetReuseLeader(true);
    dr.Read(in);
    ASSERT_TRUE(in.good());
    EXPECT_EQ(std::string(dr.Directory().back().Field()->Data(), 2), "cd");
    // Still two: the second read replaces the fields of the first instead of adding to them.
    EXPECT_EQ(dr.FieldArea().size(), 2u);
}

// Entries that no reading may follow: refused before anything is allocated.
TEST(Iso8211Record, ImpossibleEntriesAreRefused)
{
    // Two-digit lengths and positions: the CELL entry's length starts at 36.
    const std::string good = Iso8211Record(false, 'D', {{"0001", "123456789"}, {"CELL", "abc"}});
    // Guards the offsets used below. The leader takes 24 bytes and the 0001 entry eight, so CELL
    // starts at 32 with length 04 and position 10, right behind the ten bytes of the first field.
    ASSERT_EQ(good.substr(32, 8), "CELL0410");
    struct Case
    {
        std::string length;
        std::string position;
    };
    // In turn: a length without room even for the terminator, a negative length, a negative
    // position, and a length and a position beyond the 14 bytes of the field area.
    const Case cases[] = {{"00", "10"}, {"-4", "10"}, {"04", "-1"}, {"99", "10"}, {"04", "99"}};
    for (const Case& c : cases)
    {
        std::string bytes = good;
        bytes.replace(36, 2, c.length);
        bytes.replace(38, 2, c.position);
        std::istringstream in = Bytes(bytes);
        sio_8211DR dr;
        dr.Read(in);
        EXPECT_TRUE(in.fail()) << c.length << c.position;
        // The refused entry stays in the directory without a field, so code that follows Field()
        // has to check for null. The 0001 field before it is kept.
        EXPECT_EQ(dr.Directory().back().Field(), nullptr);
        EXPECT_EQ(dr.FieldArea().size(), 1u);
    }
}

TEST(Iso8211Record, DescriptiveRecordAndFieldDescriptions)
{
    const std::string ddr = Iso8211DDR({{"CVLS", "1600;&", "CELL VALUES", "*ELEVATION", "(B(16))"}});
    std::istringstream in = Bytes(ddr + "rest");
    sio_8211DDR record;
    record.Read(in);
    ASSERT_TRUE(in.good());
    ASSERT_EQ(record.Directory().size(), 3u);
    // The described field comes third, after the two entries that the descriptive record has of
    // its own.
    auto entry = std::next(record.Directory().begin(), 2);
    const sio_8211DDRField description(record.DDRLeader(), *entry->Field());
    EXPECT_EQ(description.DataStructureCode(), '1');
    EXPECT_EQ(description.DataTypeCode(), '6');
    EXPECT_EQ(description.Name(), "CELL VALUES");
    // The star is kept at this level; dropping it is left to the code that builds formats from the
    // description.
    EXPECT_EQ(description.ArrayDescriptor(), "*ELEVATION");
    EXPECT_EQ(description.FormatControls(), "(B(16))");
    EXPECT_EQ(in.get(), 'r');

    // A field of one byte: the type code is missing, and no unit follows.
    sio_8211Field oneByte(1);
    std::istringstream data = Bytes(std::string("2") + kFieldTerminator);
    oneByte.Read(data);
    ASSERT_TRUE(data.good());
    // Parsing must stop at the end of the one byte. Missing codes read as '\0' and missing texts
    // as empty strings.
    const sio_8211DDRField shortOne(record.DDRLeader(), oneByte);
    EXPECT_EQ(shortOne.DataStructureCode(), '2');
    EXPECT_EQ(shortOne.DataTypeCode(), '\0');
    EXPECT_EQ(shortOne.Name(), "");
    EXPECT_EQ(shortOne.FormatControls(), "");
}
} // namespace
