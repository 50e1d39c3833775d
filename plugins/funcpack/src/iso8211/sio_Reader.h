#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "iso8211/FormatParser.h"
#include "iso8211/sc_Field.h"
#include "iso8211/sio_8211DDRField.h"
#include "iso8211/sio_8211Record.h"
#include "iso8211/sio_Converter.h"
#include "iso8211/sio_Utils.h"

// The description of one field tag, built from its DDR field.
class sio_8211FieldFormat
{
public:
    int DataStructureCode() const { return dataStructureCode; }
    int DataTypeCode() const { return dataTypeCode; }
    const std::string& Tag() const { return tag; }
    const std::string& Name() const { return name; }
    const std::vector<sio_8211SubfieldFormat>& Subfields() const { return subfields; }
    // Attribute fields (ATTP, ATTS) carry their labels as subfield names.
    bool IsAttributeField() const { return attributeField; }

    // Fills the format from a DDR field description; false (leaving what it
    // set) when the structure or type code is not a digit of its range.
    bool Build(const sio_8211DDRField& description, const std::string& fieldTag,
               const sio_ConverterDictionary* converters);

private:
    int dataStructureCode = 0;
    int dataTypeCode = 1;
    std::string tag;
    std::string name;
    bool attributeField = false;
    std::vector<sio_8211SubfieldFormat> subfields;
};

// Reads one ISO 8211 module: its DDR at construction, then its data records
// through iterators. The stream must be seekable, binary, and outlive the
// reader; the converters named by the dictionary must outlive it too.
class sio_Reader
{
public:
    sio_Reader(std::istream& in, const sio_ConverterDictionary* converters);

    std::istream& Stream() { return in; }
    const sio_8211DDR& DDR() const { return ddr; }
    const std::vector<sio_8211FieldFormat>& FieldFormats() const { return formats; }
    long long FirstRecordPosition() const { return firstRecord; }
    // False when the DDR could not be read.
    bool IsGood() const { return good; }
    // The format of a tag, or null.
    const sio_8211FieldFormat* FormatOf(const std::string& tag) const;

private:
    std::istream& in;
    sio_8211DDR ddr;
    std::vector<sio_8211FieldFormat> formats;
    long long firstRecord = 0;
    bool good = false;
};

// One subfield as it stands in a record, not yet decoded.
class sio_SubfieldBytes
{
public:
    sio_SubfieldBytes(const sio_8211SubfieldFormat& format, const char* data, long length)
        : format(format), data(data), length(length)
    {
    }
    const sio_8211SubfieldFormat& Format() const { return format; }
    const char* Data() const { return data; }
    // In the converter's units: characters, or bits for binary converters.
    long Length() const { return length; }
    // Decodes as Get does, except that what the converter leaves undecoded
    // (a binary width narrower than its integer) comes out unvalued rather
    // than as whatever out held.
    void Decode(sc_Subfield& out) const
    {
        if (format.Converter()->Decode(out, data, length) == 0)
            out.SetUnvalued();
    }

private:
    const sio_8211SubfieldFormat& format;
    const char* data;
    long length;
};

// Repetitions of a field whose one subfield has a fixed binary width, lying
// back to back: count values, stride bytes apart.
class sio_SubfieldRun
{
public:
    sio_SubfieldRun(const sio_8211SubfieldFormat& format, const char* data, long count, long stride)
        : format(format), data(data), count(count), stride(stride)
    {
    }
    const sio_8211SubfieldFormat& Format() const { return format; }
    const char* Data() const { return data; }
    long Count() const { return count; }
    long Stride() const { return stride; }
    // The value of repetition i as the walk would hand it out alone.
    sio_SubfieldBytes At(long i) const { return sio_SubfieldBytes(format, data + i * stride, format.Width()); }

private:
    const sio_8211SubfieldFormat& format;
    const char* data;
    long count;
    long stride;
};

// Which of a caller's labels each subfield of each field format of a reader
// carries, matched once per module so that walking its records compares no
// strings. Attribute fields carry their labels as names and match none.
class sio_LabelMap
{
public:
    sio_LabelMap(const sio_Reader& reader, const std::vector<std::string>& labels);
    // The labels of the subfields of the format at that index in the reader's
    // list: each an index into labels, or -1.
    const int* Row(std::size_t format) const { return rows[format].data(); }

private:
    std::vector<std::vector<int>> rows;
};

// Walks the data records of a reader, one at a time.
class sio_8211RecordIterator
{
public:
    explicit sio_8211RecordIterator(sio_Reader& reader);

    bool IsValid() const { return !done; }
    // Converts the current record into out, reusing its fields and subfields;
    // false (and the reader's stream made bad) when a field cannot be converted.
    bool Get(sc_FieldList& out);
    // Walks the current record as Get converts it, without building fields:
    // visitor.Field() where each sc_Field would begin, and
    // visitor.Subfield(label, sio_SubfieldBytes) for each subfield whose label
    // the map knows, left to the visitor to decode. Other subfields are
    // stepped over undecoded. False, as Get, when a field cannot be
    // converted; the visitor may by then have seen part of the record.
    // A visitor with visitor.Run(label, sio_SubfieldRun) is handed runs of
    // repetitions of a single fixed binary subfield whole, in place of a
    // Field() and a Subfield() for each; without it the run is stepped
    // through one repetition at a time.
    template <class Visitor>
    bool Visit(const sio_LabelMap& labels, Visitor& visitor);
    void Next();
    // True when the walk ended on something other than the end of the data:
    // an unreadable DDR or record, or a record that could not be converted.
    bool Failed() const { return failed; }
    // After a failure, what could not be read, as a phrase ("record 3 is cut
    // short ..."); and whether the file may be sound but has a subfield of a
    // type this reader does not take (the phrase then names it).
    const std::string& Failure() const { return failure; }
    bool Untaken() const { return untaken; }

private:
    template <class Visitor>
    class LabelSink;

    void ReadAt(long long position);
    void Fail(std::string what);
    // Why a field of the current record could not be walked.
    void FailField(const sio_8211FieldFormat& format);
    // Every field of the current record that has a format: sink.Field(format)
    // once, then repetition by repetition sink.Begin() before each,
    // sink.Subfield(index, format, bytes, length) for each subfield, and
    // sink.End() after each that converts. A sink whose takesRuns is true is
    // handed the runs WalkRun finds as sink.Run(sio_SubfieldRun) instead.
    template <class Sink>
    bool Walk(Sink& sink);
    // A field of one fixed binary subfield holds its values back to back:
    // every repetition that cannot be the field's last goes to the sink as
    // one run, the rest take the general way. Answers where that way starts.
    template <class Sink>
    static long WalkRun(const sio_8211Field& field, const sio_8211FieldFormat& format, Sink& sink);
    // One repetition from start: the next start, 0 when the field's data is
    // used up, -1 when the field cannot be converted.
    template <class Sink>
    static long WalkRepetition(const sio_8211Field& field, const sio_8211FieldFormat& format, long start, Sink& sink);

    sio_Reader& reader;
    bool done = false;
    bool failed = false;
    bool untaken = false;
    std::string failure;
    // The current data record, counted from 1.
    long recordNumber = 0;
    long long nextRecord = 0;
    sio_8211DR record;
};

template <class Sink>
bool sio_8211RecordIterator::Walk(Sink& sink)
{
    if (done)
        return false;
    for (const sio_8211DirEntry& entry : record.Directory())
    {
        const sio_8211FieldFormat* format = reader.FormatOf(entry.Tag());
        if (!format || !entry.Field())
            continue;
        sink.Field(*format);
        long p = 0;
        if constexpr (Sink::takesRuns)
            p = WalkRun(*entry.Field(), *format, sink);
        do
        {
            p = WalkRepetition(*entry.Field(), *format, p, sink);
            if (p < 0)
            {
                reader.Stream().setstate(std::ios::badbit);
                FailField(*format);
                return false;
            }
        } while (p != 0);
    }
    return true;
}

template <class Sink>
long sio_8211RecordIterator::WalkRun(const sio_8211Field& field, const sio_8211FieldFormat& format, Sink& sink)
{
    const std::vector<sio_8211SubfieldFormat>& subfields = format.Subfields();
    if (subfields.size() != 1)
        return 0;
    const sio_8211SubfieldFormat& sub = subfields[0];
    const long step = sub.DecodedLength();
    // Only binary data keeps terminator bytes out of the way until the field's
    // last byte; a width wider than its step would reach into the next value.
    if (!sub.Converter() || sub.Kind() != sio_8211SubfieldFormat::Fixed || sub.Letter() != sio_8211SubfieldFormat::B ||
        step <= 0 || sub.ByteWidth() > step || field.Length() < 2)
        return 0;
    // Repetitions ending two bytes or more before the field does: each is
    // followed by a whole value that is not the field's last byte.
    const long count = (field.Length() - 2) / step;
    if (count == 0)
        return 0;
    sink.Run(sio_SubfieldRun(sub, field.Data(), count, step));
    return count * step;
}

template <class Sink>
long sio_8211RecordIterator::WalkRepetition(const sio_8211Field& field, const sio_8211FieldFormat& format, long start,
                                            Sink& sink)
{
    const long length = field.Length();
    const char* const data = field.Data();
    long p = start;
    bool binaryLast = false;
    sink.Begin();
    const std::vector<sio_8211SubfieldFormat>& subfields = format.Subfields();
    for (std::size_t i = 0; i < subfields.size(); ++i)
    {
        const sio_8211SubfieldFormat& sub = subfields[i];
        const sio_8211Converter* converter = sub.Converter();
        if (!converter)
            return -1;
        const long left = p < length ? length - p : 0;
        if (sub.Kind() == sio_8211SubfieldFormat::Fixed)
        {
            // A width reaching past the field's data makes the record unreadable.
            if (sub.ByteWidth() > left)
                return -1;
            sink.Subfield(i, sub, data + p, sub.Width());
            p += sub.DecodedLength();
        }
        else
        {
            const char* const at = data + (p < length ? p : length);
            const long n = converter->DelimitedLength(at, left, sub.Delimiter());
            sink.Subfield(i, sub, at, n);
            p += converter->DecodedLength(n) + 1;
        }
        binaryLast = sub.Letter() == sio_8211SubfieldFormat::B && sub.Kind() == sio_8211SubfieldFormat::Fixed;
    }
    sink.End();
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

template <class Visitor>
class sio_8211RecordIterator::LabelSink
{
public:
    static constexpr bool takesRuns = true;

    LabelSink(const sio_LabelMap& labels, const sio_Reader& reader, Visitor& visitor)
        : labels(labels), formats(reader.FieldFormats().data()), visitor(visitor)
    {
    }
    void Field(const sio_8211FieldFormat& format) { row = labels.Row(static_cast<std::size_t>(&format - formats)); }
    void Begin() { visitor.Field(); }
    void Subfield(std::size_t index, const sio_8211SubfieldFormat& format, const char* data, long length)
    {
        const int label = row[index];
        if (label >= 0)
            visitor.Subfield(label, sio_SubfieldBytes(format, data, length));
    }
    void End() {}
    void Run(const sio_SubfieldRun& run)
    {
        const int label = row[0];
        if constexpr (TakesRuns<Visitor>::value)
        {
            if (label >= 0)
            {
                visitor.Run(label, run);
                return;
            }
        }
        for (long i = 0; i < run.Count(); ++i)
        {
            visitor.Field();
            if (label >= 0)
                visitor.Subfield(label, run.At(i));
        }
    }

private:
    template <class V, class = void>
    struct TakesRuns : std::false_type
    {
    };
    template <class V>
    struct TakesRuns<V, std::void_t<decltype(std::declval<V&>().Run(0, std::declval<const sio_SubfieldRun&>()))>>
        : std::true_type
    {
    };

    const sio_LabelMap& labels;
    const sio_8211FieldFormat* formats;
    Visitor& visitor;
    const int* row = nullptr;
};

template <class Visitor>
bool sio_8211RecordIterator::Visit(const sio_LabelMap& labels, Visitor& visitor)
{
    LabelSink<Visitor> sink(labels, reader, visitor);
    return Walk(sink);
}
