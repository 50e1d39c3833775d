#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VornUtil/PTYPE.h"

class Param;
class VornInputStream;

// Reads a run of stored parameter records (tag 14, type, value) into
// temporary parameters without touching any object, so a damaged run
// changes nothing. Each record k goes to the slot that slotOf(k) names.
class ParamRecordReader
{
public:
    struct Record
    {
        int slot;
        PTYPE type;
        std::unique_ptr<Param> value;
    };

    // Larger counts are damage.
    static constexpr unsigned MaxRecords = 4096;

    // False with a message when a record is damaged; empty-slot records
    // (type 9999999) give no entry.
    bool Read(VornInputStream& in, unsigned count, const std::function<int(int)>& slotOf);
    // Reads past count records, checking them as Read does.
    bool Skip(VornInputStream& in, unsigned count);

    std::vector<Record>& Records() { return records; }
    const std::string& Error() const { return error; }

private:
    bool Fail(unsigned index, const std::string& what);

    std::vector<Record> records;
    std::string error;
};
