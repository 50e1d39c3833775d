/*
 * Parses stored records one by one, checking tag and type before building a temporary parameter to
 * read the value. The first damaged record ends the run through Fail, which names it and drops
 * those already parsed, so Records holds results only after success.
 */
#include "ParamRecordReader.h"

#include "ValueIO.h"
#include "VornCore/Param.h"
#include "VornUtil/VornInputStream.h"

bool ParamRecordReader::Fail(unsigned index, const std::string& what)
{
    error = "Parameter record " + std::to_string(index) + ": " + what;
    records.clear();
    return false;
}

bool ParamRecordReader::Read(VornInputStream& in, unsigned count, const std::function<int(int)>& slotOf)
{
    records.clear();
    error.clear();
    if (count > MaxRecords)
    {
        error = "Parameter count " + std::to_string(count) + " is beyond " + std::to_string(MaxRecords);
        return false;
    }
    for (unsigned k = 0; k < count; ++k)
    {
        const unsigned tag = in.Read32();
        const unsigned type = in.Read32();
        if (!in.good())
            return Fail(k, "the data ends early");
        if (tag != ParamRecordTag)
            return Fail(k, "tag " + std::to_string(tag) + " where 14 was expected");
        // An empty record has no value to read but still uses up its number: with record 1 of 3
        // empty, slotOf sees 0 and 2.
        if (type == ParamEmptyType)
            continue;
        if (!IsValueType(type))
            return Fail(k, "unknown type " + std::to_string(type));
        std::unique_ptr<Param> value(NewDefaultParameter(nullptr, static_cast<PTYPE>(type), 1, std::string()));
        if (!value->LoadValue(in))
            return Fail(k, "the value is damaged or ends early");
        records.push_back(Record{slotOf(static_cast<int>(k)), static_cast<PTYPE>(type), std::move(value)});
    }
    return true;
}

bool ParamRecordReader::Skip(VornInputStream& in, unsigned count)
{
    // The values are really parsed, as that is how their length is found; the slot -1 is a filler,
    // dropped with the records.
    const bool ok = Read(in, count, [](int) { return -1; });
    records.clear();
    return ok;
}
