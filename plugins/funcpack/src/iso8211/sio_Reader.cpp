#include "iso8211/sio_Reader.h"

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
    std::size_t i = dataStructureCode == 2 && !labels.empty() && labels[0] == '*' ? 1 : 0;
    subfields.clear();
    while (i < labels.size())
    {
        const std::size_t bang = labels.find('!', i);
        const std::size_t end = bang == std::string::npos ? labels.size() : bang;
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
    firstRecord = static_cast<long long>(in.tellg());
    for (const sio_8211DirEntry& entry : ddr.Directory())
    {
        if (entry.Tag().compare(0, 3, "000") == 0)
            continue;
        const sio_8211DDRField description(ddr.DDRLeader(), *entry.Field());
        formats.emplace_back();
        formats.back().Build(description, entry.Tag(), converters);
    }
    good = true;
}

const sio_8211FieldFormat* sio_Reader::FormatOf(const std::string& tag) const
{
    for (const sio_8211FieldFormat& format : formats)
        if (format.Tag() == tag)
            return &format;
    return nullptr;
}

sio_8211RecordIterator::sio_8211RecordIterator(sio_Reader& owner) : reader(owner)
{
    if (!reader.IsGood())
    {
        done = true;
        failed = true;
        return;
    }
    ReadAt(reader.FirstRecordPosition());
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
        failed = true;
        return;
    }
    in.seekg(position);
    if (!in)
    {
        done = failed = true;
        return;
    }
    if (in.peek() == std::char_traits<char>::eof())
    {
        // A clean end of the data.
        in.clear();
        done = true;
        return;
    }
    record.Read(in);
    if (!in)
    {
        done = failed = true;
        return;
    }
    const long long after = static_cast<long long>(in.tellg());
    // A reused directory without entries reads nothing: the walk would stand still.
    if (after <= position)
    {
        done = failed = true;
        return;
    }
    nextRecord = after;
    if (!record.ReusesLeader() && record.Leader().LeaderIdentifier() == 'R')
        record.SetReuseLeader(true);
}

bool sio_8211RecordIterator::Get(sc_FieldList& out)
{
    if (done)
        return false;
    auto cursor = out.begin();
    for (const sio_8211DirEntry& entry : record.Directory())
    {
        const sio_8211FieldFormat* format = reader.FormatOf(entry.Tag());
        if (!format || !entry.Field())
            continue;
        long p = 0;
        do
        {
            if (cursor == out.end())
                cursor = out.emplace(out.end());
            p = ConvertField(*entry.Field(), *format, *cursor, p);
            if (p < 0)
            {
                reader.Stream().setstate(std::ios::badbit);
                failed = true;
                return false;
            }
            ++cursor;
        } while (p != 0);
    }
    out.erase(cursor, out.end());
    return true;
}

long sio_8211RecordIterator::ConvertField(const sio_8211Field& field, const sio_8211FieldFormat& format,
                                          sc_Field& target, long start) const
{
    // Reused targets mostly hold these strings already; comparing is cheaper than copying.
    if (target.Mnemonic() != format.Tag())
        target.SetMnemonic(format.Tag());
    if (target.Name() != format.Name())
        target.SetName(format.Name());
    const bool attributes = format.IsAttributeField();
    const long length = field.Length();
    const char* data = field.Data();
    long p = start;
    auto subfield = target.begin();
    bool binaryLast = false;
    for (const sio_8211SubfieldFormat& sub : format.Subfields())
    {
        if (subfield == target.end())
            subfield = target.emplace(target.end());
        if (attributes && subfield->Name() != sub.Label())
            subfield->SetName(sub.Label());
        else if (!attributes && subfield->Mnemonic() != sub.Label())
            subfield->SetMnemonic(sub.Label());
        const sio_8211Converter* converter = sub.Converter();
        if (!converter)
            return -1;
        const long left = p < length ? length - p : 0;
        if (sub.Kind() == sio_8211SubfieldFormat::Fixed)
        {
            // A width reaching past the field's data makes the record unreadable.
            if (converter->ByteWidth(sub.Width()) > left)
                return -1;
            p += converter->Decode(*subfield, data + p, sub.Width());
        }
        else
        {
            p += converter->DecodeDelimited(*subfield, data + (p < length ? p : length), left, sub.Delimiter()) + 1;
        }
        binaryLast = sub.Letter() == sio_8211SubfieldFormat::B && sub.Kind() == sio_8211SubfieldFormat::Fixed;
        ++subfield;
    }
    target.erase(subfield, target.end());
    // A terminator after a repetition is stepped over; after fixed binary data
    // it can only stand as the field's last byte, elsewhere it is data.
    if (p < length && (data[p] == sio_FieldTerminator || data[p] == sio_UnitTerminator) &&
        (!binaryLast || p == length - 1))
        ++p;
    if (p >= length)
        return 0;
    // A repetition that used no bytes would repeat for ever.
    if (p <= start)
        return start == 0 ? 0 : -1;
    return p;
}
