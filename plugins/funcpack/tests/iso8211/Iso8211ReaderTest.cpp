/*
 * Reads small ISO 8211 modules, built in memory by fixture helpers, and checks the fields that
 * come out as well as the way a walk ends. A stream feeds sio_Reader, sio_8211RecordIterator steps
 * through the reader's records, and Get converts the current record into an sc_FieldList. ReadAll
 * wraps that sequence and keeps the outcome as records, a conversion flag and a failure flag, so a
 * test can tell a clean end from a broken one. The last test sends the same modules through Get
 * and through label visitors, and compares what each saw as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "VornTesting/ElevationFixtures.h"
#include "ByteStream.h"
#include "iso8211/sio_Reader.h"

namespace
{
using namespace ElevationFixtures;

// The dictionary below stores this object's address, so it has to live as long as any reader that
// uses the dictionary.
const sio_8211Converter_BI16 bi16;
// The key is the bare label, without the star of an array descriptor such as "*ELEVATION".
const sio_ConverterDictionary elevations = {{"ELEVATION", &bi16}};

// All records of a module, each converted, with whether every Get succeeded.
struct ReadResult
{
    std::vector<sc_FieldList> records;
    bool converted = true;
    bool failed = false;
};

// A record is stored even when its Get fails, so records.size() counts the records the iterator
// stood on, not the ones that converted. Tests that expect a failure rely on this and still find
// one record.
ReadResult ReadAll(const std::string& module, const sio_ConverterDictionary* converters)
{
    std::istringstream in(module, std::ios::binary);
    sio_Reader reader(in, converters);
    sio_8211RecordIterator it(reader);
    ReadResult result;
    sc_FieldList fields;
    for (; it.IsValid(); it.Next())
    {
        // Get stands on the left of && so that it runs for each record, even after an earlier one
        // failed. One failure keeps the flag false for the rest of the walk.
        result.converted = it.Get(fields) && result.converted;
        result.records.push_back(fields);
    }
    // Asked after the loop because IsValid turns false both at a clean end and at a failure;
    // Failed tells the two apart.
    result.failed = it.Failed();
    return result;
}

// Flattens the records' fields into one list of values, in order. The checks inside are EXPECTs,
// so a subfield of another type is reported while the loop goes on, and the vector keeps its
// length.
std::vector<long> Elevations(const sc_FieldList& fields)
{
    std::vector<long> values;
    for (const sc_Field& field : fields)
        for (const sc_Subfield& s : field)
        {
            long v = 0;
            EXPECT_TRUE(s.GetBI16(v));
            EXPECT_EQ(s.Mnemonic(), "ELEVATION");
            values.push_back(v);
        }
    return values;
}

// The reader lists a format for the described field NAME alone, although a descriptive record's
// directory also has entries in front of it. The converted record likewise holds one field,
// without the record identifier.
TEST(Iso8211Reader, RecordIdentifierFieldGetsNoFormat)
{
    const std::string module = Iso8211Module({{"NAME", "1600;&", "NAMES", "WORD", "(A)"}}, {{{"NAME", "hello"}}});
    std::istringstream in(module, std::ios::binary);
    const sio_Reader reader(in, nullptr);
    ASSERT_EQ(reader.FieldFormats().size(), 1u);
    EXPECT_EQ(reader.FieldFormats()[0].Tag(), "NAME");
    EXPECT_EQ(reader.FieldFormats()[0].Name(), "NAMES");

    const ReadResult result = ReadAll(module, nullptr);
    ASSERT_EQ(result.records.size(), 1u);
    ASSERT_EQ(result.records[0].size(), 1u);
    const sc_Field& field = result.records[0].front();
    EXPECT_EQ(field.Mnemonic(), "NAME");
    std::string word;
    ASSERT_EQ(field.size(), 1u);
    EXPECT_TRUE(field.front().GetA(word));
    EXPECT_EQ(word, "hello");
    EXPECT_FALSE(result.failed);
}

// Six bytes under a 16-bit format give three fields of one subfield each, not one field of three
// subfields. The value -32767 (bytes 80 01) also checks that the sign survives.
TEST(Iso8211Reader, RepeatedBinaryElevationsMakeOneFieldEach)
{
    const std::string data = BigEndian16(100) + BigEndian16(-32767) + BigEndian16(8848);
    const ReadResult result = ReadAll(
        Iso8211Module({{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", "(B(16))"}}, {{{"CVLS", data}}}), &elevations);
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_TRUE(result.converted);
    EXPECT_EQ(result.records[0].size(), 3u);
    EXPECT_EQ(Elevations(result.records[0]), (std::vector<long>{100, -32767, 8848}));
    EXPECT_EQ(result.records[0].front().front().Type(), sc_BI16);
}

// Elevations from 7680 to 8191 m have 0x1e or 0x1f as their high byte; they
// are data, not terminators.
TEST(Iso8211Reader, TerminatorBytesInsideBinaryDataAreData)
{
    // In hex these are 1e00, 1eff, 1f40, 1fff, 1e1f, 001f and 001e, so terminator values occur as
    // high byte, as low byte and as both. The last value puts a 1e right before the field's real
    // terminator. A reader that searched for terminators here would split or shorten the data.
    const std::vector<long> values = {7680, 7935, 8000, 8191, 0x1e1f, 31, 30};
    std::string data;
    for (long v : values)
        data += BigEndian16(static_cast<int>(v));
    const ReadResult result = ReadAll(
        Iso8211Module({{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", "(B(16))"}}, {{{"CVLS", data}}}), &elevations);
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(Elevations(result.records[0]), values);
}

// The description differs from the earlier ones in its first code, 1 instead of 2. The label then
// stays "*ELEVATION", which is not a key of the dictionary, so the B format finds no converter and
// Get fails.
TEST(Iso8211Reader, StarStaysPartOfTheLabelWithoutStructureCodeTwo)
{
    const ReadResult result = ReadAll(
        Iso8211Module({{"CVLS", "1600;&", "CELL VALUES", "*ELEVATION", "(B(16))"}}, {{{"CVLS", BigEndian16(5)}}}),
        &elevations);
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_FALSE(result.converted);
    EXPECT_TRUE(result.failed);
}

// The format (A,A) is used again for as long as data remains. "x", "y", "x2", "y2" therefore
// become two fields of two subfields, and the unit terminator between the pairs looks the same as
// the one inside a pair.
TEST(Iso8211Reader, DelimitedSubfieldsRepeat)
{
    const std::vector<Iso8211Description> ab = {{"PAIR", "1600;&", "PAIRS", "A!B", "(A,A)"}};
    const std::string once = std::string("x") + kUnitTerminator + "y";
    const std::string twice = once + kUnitTerminator + "x2" + kUnitTerminator + "y2";
    const ReadResult result = ReadAll(Iso8211Module(ab, {{{"PAIR", once}}, {{"PAIR", twice}}}), nullptr);
    ASSERT_EQ(result.records.size(), 2u);
    ASSERT_EQ(result.records[0].size(), 1u);
    ASSERT_EQ(result.records[1].size(), 2u);
    std::string text;
    result.records[1].back().back().GetA(text);
    EXPECT_EQ(text, "y2");
    EXPECT_EQ(result.records[1].back().front().Mnemonic(), "A");
}

// Get overwrites the list it is given. Ten bytes at width 2 make five fields, then four bytes make
// two, so the three left over must go or they would pass for data of the second record.
TEST(Iso8211Reader, FieldListIsReusedAndTrimmed)
{
    const std::vector<Iso8211Description> d = {{"WORD", "1600;&", "WORDS", "W", "(A(2))"}};
    const std::string module = Iso8211Module(d, {{{"WORD", "aabbccddee"}}, {{"WORD", "ffgg"}}});
    std::istringstream in(module, std::ios::binary);
    sio_Reader reader(in, nullptr);
    sio_8211RecordIterator it(reader);
    sc_FieldList fields;
    ASSERT_TRUE(it.Get(fields));
    EXPECT_EQ(fields.size(), 5u);
    const sc_Field* first = &fields.front();
    it.Next();
    ASSERT_TRUE(it.IsValid());
    ASSERT_TRUE(it.Get(fields));
    EXPECT_EQ(fields.size(), 2u);
    // The first element keeps its address, which shows that Get reuses existing fields instead of
    // clearing and rebuilding the list.
    EXPECT_EQ(&fields.front(), first);
    it.Next();
    EXPECT_FALSE(it.IsValid());
    EXPECT_FALSE(it.Failed());
}

// For this attribute field the label lands in the subfield's name and the mnemonic stays empty,
// whereas CVLS, NAME and PAIR labels land in the mnemonic. Code that looks up subfields by
// mnemonic won't find HEIGHT here.
TEST(Iso8211Reader, AttributeFieldsNameTheirSubfields)
{
    const ReadResult result = ReadAll(
        Iso8211Module({{"ATTP", "1600;&", "ATTRIBUTE PRIMARY", "HEIGHT", "(I(4))"}}, {{{"ATTP", "0042"}}}), nullptr);
    ASSERT_EQ(result.records.size(), 1u);
    const sc_Subfield& s = result.records[0].front().front();
    EXPECT_EQ(s.Name(), "HEIGHT");
    EXPECT_EQ(s.Mnemonic(), "");
}

// After a record whose leader is marked 'R', the following records have neither leader nor
// directory and are cut by the first record's entries.
TEST(Iso8211Reader, SharedLeaderRecordsUseTheFirstDirectory)
{
    const std::vector<Iso8211Description> d = {{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", "(B(16))"}};
    std::string module = Iso8211DDR(d);
    module += Iso8211Record(false, 'R', {{"0001", "1"}, {"CVLS", BigEndian16(1) + BigEndian16(2)}});
    // The field sizes must equal those of the first record: two bytes for the identifier with its
    // terminator, then five for two elevations with theirs.
    module += std::string("2") + kFieldTerminator + BigEndian16(3) + BigEndian16(4) + kFieldTerminator;
    module += std::string("3") + kFieldTerminator + BigEndian16(5) + BigEndian16(6) + kFieldTerminator;
    const ReadResult result = ReadAll(module, &elevations);
    ASSERT_EQ(result.records.size(), 3u);
    EXPECT_EQ(Elevations(result.records[2]), (std::vector<long>{5, 6}));
    EXPECT_FALSE(result.failed);
}

TEST(Iso8211Reader, ModulesThatEndTheWalk)
{
    const std::vector<Iso8211Description> d = {{"WORD", "1600;&", "WORDS", "W", "(A(2))"}};
    // No data records: done at once, and cleanly.
    const ReadResult empty = ReadAll(Iso8211DDR(d), nullptr);
    // The iterator is invalid from the start here, yet Failed stays false: an empty module is not
    // an error.
    EXPECT_TRUE(empty.records.empty());
    EXPECT_FALSE(empty.failed);

    // A format letter without converter fails the first record holding it.
    const ReadResult character = ReadAll(
        Iso8211Module({{"WORD", "1600;&", "WORDS", "W", "(C(2))"}}, {{{"WORD", "ab"}}, {{"WORD", "cd"}}}), nullptr);
    // The module has two records but one is counted. The failed Get ends the walk, so the
    // following Next does not reach "cd".
    EXPECT_EQ(character.records.size(), 1u);
    EXPECT_FALSE(character.converted);
    EXPECT_TRUE(character.failed);

    // A fixed width reaching past the field's data is refused, not read.
    const ReadResult past = ReadAll(Iso8211Module(d, {{{"WORD", "abc"}}}), nullptr);
    // Of "abc" the first subfield takes two bytes, which leaves one byte for a width of two.
    EXPECT_FALSE(past.converted);
    EXPECT_TRUE(past.failed);
    const ReadResult shortBinary = ReadAll(
        Iso8211Module({{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", "(B(16))"}}, {{{"CVLS", "\x01"}}}),
        &elevations);
    EXPECT_TRUE(shortBinary.failed);

    // A module cut inside its second record: the first is read, then the walk fails.
    const std::string module = Iso8211Module(d, {{{"WORD", "ab"}}, {{"WORD", "cd"}}});
    // Dropping three bytes from the end leaves the first record whole. The second fails while it
    // is being read, before the iterator becomes valid on it, so it isn't counted.
    const ReadResult cut = ReadAll(module.substr(0, module.size() - 3), nullptr);
    EXPECT_EQ(cut.records.size(), 1u);
    EXPECT_TRUE(cut.failed);

    // An unreadable DDR gives a reader whose iterators are done at once.
    const ReadResult noDDR = ReadAll(module.substr(0, 30), nullptr);
    // Thirty bytes hold the 24-byte leader and only the start of the directory. The loop in
    // ReadAll never runs, so the failure can be seen through Failed alone.
    EXPECT_TRUE(noDDR.records.empty());
    EXPECT_TRUE(noDDR.failed);
}

// The field is still delivered under its tag, but it is empty. Callers can't assume that a field
// has a first subfield.
TEST(Iso8211Reader, InvalidCodesGiveFieldsWithoutSubfields)
{
    const ReadResult result =
        ReadAll(Iso8211Module({{"ODD!", "9600;&", "ODD", "A", "(A)"}}, {{{"ODD!", "x"}}}), nullptr);
    ASSERT_EQ(result.records.size(), 1u);
    ASSERT_EQ(result.records[0].size(), 1u);
    EXPECT_TRUE(result.records[0].front().empty());
    EXPECT_EQ(result.records[0].front().Mnemonic(), "ODD!");
}

// With an 'R' leader and no directory entries, reading another record would consume no bytes, so
// the stream would never reach its end and the walk would go on for ever. The iterator has to stop
// by itself. The test accepts zero or one record before that.
TEST(Iso8211Reader, ReusedDirectoryWithoutEntriesEndsTheWalk)
{
    const std::vector<Iso8211Description> d = {{"WORD", "1600;&", "WORDS", "W", "(A)"}};
    std::string module = Iso8211DDR(d) + Iso8211Record(false, 'R', {});
    module += "trailing bytes";
    const ReadResult result = ReadAll(module, nullptr);
    EXPECT_LE(result.records.size(), 1u);
    EXPECT_TRUE(result.failed);
}
} // namespace

// Visiting by label walks a record as Get converts it: the same subfields,
// the same field starts, the same failures, whatever the module holds and
// whether or not the visitor takes runs of repeated values whole.
TEST(Iso8211Reader, VisitingByLabelSeesWhatGetConverts)
{
    // Twelve values fill the 3 by 4 grid; 7680 and 8191 bring terminator bytes into the cell data.
    const std::map<std::string, std::string> transfer =
        SdtsTransfer(3, 4, {1, -2, 7680, 8191, 5, 6, 7, 8, 9, 10, 11, 12});
    const std::string pairs = Iso8211Module({{"PAIR", "1600;&", "PAIRS", "A!B", "(A,I)"}},
                                            {{{"PAIR", std::string("x") + kUnitTerminator + "12"}},
                                             {{"PAIR", std::string("x") + kUnitTerminator + "3" + kUnitTerminator +
                                                           "y" + kUnitTerminator + "-4"}}});
    const std::string narrow =
        Iso8211Module({{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", "(B(8))"}}, {{{"CVLS", "ab"}}});
    const std::string cut = transfer.at("TESTCEL0.DDF").substr(0, transfer.at("TESTCEL0.DDF").size() - 3);
    // Values back to back in other widths and endings: three bytes each (the
    // third a terminator byte), a closing terminator, a stray last byte, a
    // width that reads a byte but decodes nothing.
    auto cells = [](const std::string& format, const std::vector<std::string>& fields) {
        std::vector<std::vector<Iso8211Field>> records;
        for (const std::string& field : fields)
            records.push_back({{"CVLS", field}});
        return Iso8211Module({{"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", format}}, records);
    };
    // Three bytes per value: 7935 becomes 1e ff 1f, so neither its first nor its last byte may be
    // taken for an ending.
    auto wide = [](int value) { return BigEndian16(value) + kUnitTerminator; };
    // The second and the last field are both seven bytes long, two values and one byte more. Just
    // the value of that byte tells a closing terminator from a stray "x", so the length alone
    // can't decide it.
    const std::string wider =
        cells("(B(24))", {wide(1) + wide(2) + wide(3), wide(4) + wide(7935) + kUnitTerminator, wide(5),
                          wide(6) + kUnitTerminator, wide(7) + wide(8) + "x"});
    const std::string closed = cells("(B(16))", {BigEndian16(1) + BigEndian16(7935) + BigEndian16(3) + kUnitTerminator,
                                                 BigEndian16(4) + kUnitTerminator, BigEndian16(5)});
    const std::string stray = cells("(B(16))", {BigEndian16(1) + BigEndian16(2) + "x", BigEndian16(3)});
    const std::string twelve = cells("(B(12))", {"abcd", "a"});
    // A label's position here is the number that visitors receive. Labels not listed, such as A of
    // the pairs module, are left out on both sides of the comparison.
    const std::vector<std::string> labels = {"ELEVATION", "NAME", "FILE", "B", "NROW"};

    // Writes down what a visitor is told: "|" at a field start, then the label number and the
    // printed subfield. An elevation of 1 gives "0\t :  = 1 (BI16)".
    struct Seen
    {
        // A pointer, because walk takes its visitor by value; the copy still appends to the
        // caller's vector.
        std::vector<std::string>* out;
        void Field() { out->push_back("|"); }
        void Subfield(int label, const sio_SubfieldBytes& bytes)
        {
            // Starts fresh for each call, so a width that decodes nothing can't show the value of
            // the subfield before it.
            sc_Subfield value;
            bytes.Decode(value);
            std::ostringstream text;
            text << label << value;
            out->push_back(text.str());
        }
    };
    // Handed runs whole, and seeing in them what Seen sees one by one.
    struct SeenInRuns : Seen
    {
        // Points to one counter shared by the walks of all modules.
        int* runs;
        void Run(int label, const sio_SubfieldRun& run)
        {
            ++*runs;
            for (long i = 0; i < run.Count(); ++i)
            {
                // Each value of a run is a repetition of the format and so starts its own field,
                // as it does in Get's list.
                Field();
                Subfield(label, run.At(i));
            }
        }
    };
    int runs = 0;
    for (const std::string& module : {transfer.at("TESTCEL0.DDF"), transfer.at("TESTCATD.DDF"),
                                      transfer.at("TESTLDEF.DDF"), pairs, narrow, cut, wider, closed, stray, twelve})
    {
        std::vector<std::string> got, visited, visitedInRuns;
        bool gotFailed = false;
        {
            std::istringstream in(module, std::ios::binary);
            sio_Reader reader(in, &elevations);
            sio_8211RecordIterator it(reader);
            sc_FieldList fields;
            for (; it.IsValid(); it.Next())
            {
                // The walk stops at the first record that fails, before anything of it is added to
                // got.
                if (!it.Get(fields))
                    break;
                for (const sc_Field& field : fields)
                {
                    got.push_back("|");
                    for (const sc_Subfield& s : field)
                    {
                        const auto found = std::find(labels.begin(), labels.end(), s.Mnemonic());
                        if (found == labels.end())
                            continue;
                        // A copy, since the original belongs to the list that the next Get reuses.
                        sc_Subfield value = s;
                        value.SetMnemonic("");  // the label is the number in front
                        // SetUnvalued drops the number and keeps the type, so these modules are
                        // compared without a leftover value. The module test compares contents,
                        // because the loop runs over copies of the strings.
                        if (value.Type() == sc_BI16 && s.Mnemonic() == "ELEVATION" &&
                            (module == narrow || module == twelve))
                            value.SetUnvalued();  // narrow widths decode nothing
                        std::ostringstream text;
                        text << (found - labels.begin()) << value;
                        got.push_back(text.str());
                    }
                }
            }
            gotFailed = it.Failed();
        }
        // A record that cannot be converted gives Get nothing; both visitors
        // see the same part of it.
        struct Walked
        {
            bool failed;
            std::size_t whole;  // what the visitor saw of records that converted
        };
        // Walks the module with one visitor. The vector passed as out must be the one that visitor
        // writes to, as its size marks how far the converted records reach. It is a reference
        // because it grows during the walk.
        auto walk = [&](auto seen, const std::vector<std::string>& out) {
            // The visitors read through a ByteStream, while Get above reads the same bytes through
            // a string stream.
            ByteStream in(module);
            sio_Reader reader(in, &elevations);
            const sio_LabelMap map(reader, labels);
            sio_8211RecordIterator it(reader);
            std::size_t whole = 0;
            for (; it.IsValid(); it.Next())
            {
                if (!it.Visit(map, seen))
                    break;
                // Moved on only after Visit succeeds, so the part seen of a failing record lies
                // behind this mark.
                whole = out.size();
            }
            return Walked{it.Failed(), whole};
        };
        const Walked visit = walk(Seen{&visited}, visited);
        const Walked inRuns = walk(SeenInRuns{{&visitedInRuns}, &runs}, visitedInRuns);
        // Compares everything, including the part of a record that failed: both visitors must stop
        // at the same subfield.
        EXPECT_EQ(visited, visitedInRuns);
        EXPECT_EQ(visit.whole, inRuns.whole);
        // Get added nothing for a failed record, so the visitor's list is cut at the mark before
        // comparing.
        EXPECT_EQ(got, std::vector<std::string>(visited.begin(), visited.begin() + visit.whole));
        EXPECT_EQ(gotFailed, visit.failed);
        EXPECT_EQ(gotFailed, inRuns.failed);
    }
    // Without this check the test would also pass if Run were never called and both visitors took
    // the values singly.
    EXPECT_GT(runs, 0);
}
