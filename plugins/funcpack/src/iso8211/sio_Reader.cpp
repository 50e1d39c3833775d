/*
 * Turns the field descriptions at the head of a stream into one format per tag, then steps through
 * the data records behind them by position. The reader leaves the offset of the first record; the
 * iterator seeks there, reads a record and remembers where the next one starts. Get runs the
 * shared walk with a sink that decodes into the caller's list. Reader, iterators and converters
 * share one stream, and its error state carries a failed conversion on to the following read,
 * which then ends the walk.
 */
#include "iso8211/sio_Reader.h"

#include <algorithm>
#include <istream>

#include "iso8211/sio_Utils.h"

bool sio_8211FieldFormat::Build(const sio_8211DDRField& description, const std::string& fieldTag,
                                const sio_ConverterDictionary* converters)
{
    tag = fieldTag;
    name = description.Name();
    attributeField = tag == "ATTP" || tag == "ATTS";
    const char structure = description.DataStructureCode();
    if (structure < '0' || structure > '3')
        return false;
    dataStructureCode = structure - '0';
    const char type = description.DataTypeCode();
    if (type < '0' || type > '6')
        return false;
    dataTypeCode = type - '0';

    const std::string& labels = description.ArrayDescriptor();
    // With structure code 2 a leading asterisk is a marker and not part of the first label: "*X!Y"
    // starts at index 1 and gives X and Y.
    std::size_t i = dataStructureCode == 2 && !labels.empty() && labels[0] == '*' ? 1 : 0;
    subfields.clear();
    while (i < labels.size())
    {
        const std::size_t bang = labels.find('!', i);
        const std::size_t end = bang == std::string::npos ? labels.size() : bang;
        // An empty label ends the list, so "X!!Y" gives X alone.
        if (end == i)
            break;
        subfields.emplace_back();
        subfields.back().SetLabel(labels.substr(i, end - i));
        i = end + 1;
    }
    ParseFormatControls(description.FormatControls(), subfields, converters);
    return true;
}

sio_Reader::sio_Reader(std::istream& stream, const sio_ConverterDictionary* converters) : in(stream)
{
    if (!in)
        return;
    ddr.Read(in);
    if (!in)
        return;
    // The data records start where the descriptions end, so this must be taken before anything
    // else moves the stream.
    firstRecord = static_cast<long long>(in.tellg());
    for (const sio_8211DirEntry& entry : ddr.Directory())
    {
        // Tags beginning with 000 get no format, so FormatOf answers null for them and the walk
        // passes over their fields.
        if (entry.Tag().compare(0, 3, "000") == 0)
            continue;
        const sio_8211DDRField description(ddr.DDRLeader(), *entry.Field());
        formats.emplace_back();
        formats.back().Build(description, entry.Tag(), converters);
    }
    good = true;
}

// A linear search in which the first format of a tag wins. The pointer leads into formats, which
// does not change after construction; LabelSink depends on that when it turns a format back into
// its index.
const sio_8211FieldFormat* sio_Reader::FormatOf(const std::string& tag) const
{
    for (const sio_8211FieldFormat& format : formats)
        if (format.Tag() == tag)
            return &format;
    return nullptr;
}

// Reads the first record at once, so IsValid and Get can be used before any call to Next.
sio_8211RecordIterator::sio_8211RecordIterator(sio_Reader& owner) : reader(owner)
{
    if (!reader.IsGood())
    {
        done = true;
        Fail("its leader and field descriptions cannot be read");
        return;
    }
    ReadAt(reader.FirstRecordPosition());
}

void sio_8211RecordIterator::Fail(std::string what)
{
    failed = true;
    // The first phrase stays. After a failed Get, Next finds the stream bad and reports again, but
    // the more exact phrase from FailField is kept.
    if (failure.empty())
        failure = std::move(what);
}

void sio_8211RecordIterator::FailField(const sio_8211FieldFormat& format)
{
    // A missing converter is named first, even where the walk stopped earlier at a width that
    // overran the data.
    for (const sio_8211SubfieldFormat& sub : format.Subfields())
        if (!sub.Converter())
        {
            untaken = true;
            // Letter() is used as an index here, so the string must keep the order of its values.
            const char letter = "AIRSCBX"[sub.Letter()];
            Fail("subfield " + sub.Label() + " of field " + format.Tag() + " is of type " + letter);
            return;
        }
    Fail("field " + format.Tag() + " of record " + std::to_string(recordNumber) +
         " does not match its format");
}

void sio_8211RecordIterator::Next()
{
    if (!done)
        ReadAt(nextRecord);
}

void sio_8211RecordIterator::ReadAt(long long position)
{
    std::istream& in = reader.Stream();
    if (!in)
    {
        // A failed conversion left the stream bad.
        done = true;
        Fail("a value of record " + std::to_string(recordNumber) + " cannot be converted");
        return;
    }
    // Seeking each time makes the walk independent of where other users of the shared stream left
    // it.
    in.seekg(position);
    if (!in)
    {
        done = true;
        Fail("record " + std::to_string(recordNumber + 1) + " cannot be reached");
        return;
    }
    // Peeking at the end sets eofbit, which is cleared to keep the stream usable. As failed stays
    // false, callers can tell this end from a broken record.
    if (in.peek() == std::char_traits<char>::eof())
    {
        // A clean end of the data.
        in.clear();
        done = true;
        return;
    }
    // Counted before the read, so that a failure names the record being read.
    ++recordNumber;
    record.Read(in);
    if (!in)
    {
        done = true;
        Fail("record " + std::to_string(recordNumber) + " is cut short or its leader or directory is broken");
        return;
    }
    const long long after = static_cast<long long>(in.tellg());
    // A reused directory without entries reads nothing: the walk would stand still.
    if (after <= position)
    {
        done = true;
        Fail("record " + std::to_string(recordNumber) + " reuses a directory that has no entries");
        return;
    }
    nextRecord = after;
    // An R in the leader means that its leader and directory also serve the records after it. The
    // flag is set only after the read, because the record carrying the R still has its own.
    if (!record.ReusesLeader() && record.Leader().LeaderIdentifier() == 'R')
        record.SetReuseLeader(true);
}

namespace
{
// Get's way through a record: each repetition into the next sc_Field of the
// list, each subfield into the next sc_Subfield of that field, reusing what
// the list holds and trimming the surplus.
class FieldListSink
{
public:
    // Every repetition is converted on its own.
    static constexpr bool takesRuns = false;

    explicit FieldListSink(sc_FieldList& out) : out(out), cursor(out.begin()) {}

    void Field(const sio_8211FieldFormat& value) { format = &value; }
    void Begin()
    {
        // Past the last reusable field the list grows by one, and the cursor then moves to the end
        // again.
        if (cursor == out.end())
            cursor = out.emplace(out.end());
        field = &*cursor;
        ++cursor;
        // Reused targets mostly hold these strings already; comparing is cheaper than copying.
        if (field->Mnemonic() != format->Tag())
            field->SetMnemonic(format->Tag());
        if (field->Name() != format->Name())
            field->SetName(format->Name());
        attributes = format->IsAttributeField();
        subfield = field->begin();
    }
    void Subfield(std::size_t, const sio_8211SubfieldFormat& sub, const char* data, long length)
    {
        if (subfield == field->end())
            subfield = field->emplace(field->end());
        if (attributes && subfield->Name() != sub.Label())
            subfield->SetName(sub.Label());
        else if (!attributes && subfield->Mnemonic() != sub.Label())
            subfield->SetMnemonic(sub.Label());
        // The converter is not null here: WalkRepetition gives up before handing over a subfield
        // without one.
        sub.Converter()->Decode(*subfield, data, length);
        ++subfield;
    }
    void End() { field->erase(subfield, field->end()); }
    // If the list held five fields and the record filled three, the cursor stands on the fourth
    // and the last two go.
    void Trim() { out.erase(cursor, out.end()); }

private:
    sc_FieldList& out;
    sc_FieldList::iterator cursor;
    const sio_8211FieldFormat* format = nullptr;
    sc_Field* field = nullptr;
    sc_Field::iterator subfield;
    bool attributes = false;
};
} // namespace

// On failure the list is left untrimmed: it may mix fields of this record with leftovers of an
// earlier one, so its content must not be used.
bool sio_8211RecordIterator::Get(sc_FieldList& out)
{
    FieldListSink sink(out);
    if (!Walk(sink))
        return false;
    sink.Trim();
    return true;
}

// Rows follow the order of the reader's formats, which is what lets Row take a format's index.
// With labels X, Y a format with subfields Y, Z, X gets the row 1, -1, 0.
sio_LabelMap::sio_LabelMap(const sio_Reader& reader, const std::vector<std::string>& labels)
{
    for (const sio_8211FieldFormat& format : reader.FieldFormats())
    {
        std::vector<int>& row = rows.emplace_back();
        for (const sio_8211SubfieldFormat& subfield : format.Subfields())
        {
            const auto found = std::find(labels.begin(), labels.end(), subfield.Label());
            row.push_back(format.IsAttributeField() || found == labels.end()
                              ? -1
                              : static_cast<int>(found - labels.begin()));
        }
    }
}
