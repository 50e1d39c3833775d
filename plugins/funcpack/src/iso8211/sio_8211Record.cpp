/*
 * Reads whole records in the order leader, directory, fields, and links each directory entry to
 * its field. A failure stops the sequence and is left in the stream state.
 */
#include "iso8211/sio_8211Record.h"

#include <climits>
#include <istream>

#include "iso8211/sio_Utils.h"

sio_8211Record::~sio_8211Record() = default;

void sio_8211Record::ReadFields(std::istream& in, long long base)
{
    fieldArea.clear();
    // A data record that reuses its leader keeps its directory, whose entries still point at the
    // fields just freed.
    for (sio_8211DirEntry& entry : directory)
        entry.SetField(nullptr);
    const long long size = sio_StreamSize(in);
    for (sio_8211DirEntry& entry : directory)
    {
        const long long start = base + entry.FieldPosition();
        // Comparing with size - start avoids a sum that could overflow: in a stream of 100 bytes,
        // start 90 allows length 10 but not 11.
        if (size < 0 || entry.FieldLength() < 1 || entry.FieldLength() > INT_MAX || entry.FieldPosition() < 0 || start > size ||
            entry.FieldLength() > size - start)
        {
            in.setstate(std::ios::badbit);
            return;
        }
        in.seekg(start);
        fieldArea.emplace_back(static_cast<int>(entry.FieldLength() - 1));
        fieldArea.back().Read(in);
        if (!in)
            return;
        // List nodes do not move, so the pointer stays valid while later fields are added.
        entry.SetField(&fieldArea.back());
    }
}

std::istream& sio_8211DDR::Read(std::istream& in)
{
    leader.Read(in);
    if (!in)
        return in;
    directory.Read(in);
    if (!in)
        return in;
    ReadFields(in, leader.BaseAddress());
    return in;
}

std::istream& sio_8211DR::Read(std::istream& in)
{
    if (!in)
        return in;
    sio_8211DRLeader read;
    if (!reuseLeader)
    {
        read.Read(in);
        if (!in)
            return in;
        // The directory takes its entry widths from this record's own leader, which must be set
        // before the directory is read.
        SetLeader(read);
        directory.Read(in);
        if (!in)
            return in;
    }
    const std::streampos start = in.tellg();
    ReadFields(in, static_cast<long long>(start));
    if (in && !reuseLeader)
        SetLeader(read);
    return in;
}

void sio_8211DR::SetReuseLeader(bool reuse)
{
    reuseLeader = reuse;
    if (reuse)
        leader.SetLeaderIdentifier('R');
}
