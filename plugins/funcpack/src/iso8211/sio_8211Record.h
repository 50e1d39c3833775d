#pragma once

#include <iosfwd>

#include "iso8211/sio_8211Directory.h"
#include "iso8211/sio_8211Field.h"
#include "iso8211/sio_8211Leader.h"

// A leader, its directory and the field area the directory describes.
class sio_8211Record
{
public:
    sio_8211Record(const sio_8211Record&) = delete;
    sio_8211Record& operator=(const sio_8211Record&) = delete;
    virtual ~sio_8211Record();
    virtual const sio_8211Leader& Leader() const = 0;
    virtual std::istream& Read(std::istream& in) = 0;
    // Copies the members every leader has into this record's own leader.
    void SetLeader(const sio_8211Leader& leader) { Leader().CopyCommon(leader); }
    virtual sio_8211Leader& Leader() = 0;

    const sio_8211Directory& Directory() const { return directory; }
    const sio_8211FieldArea& FieldArea() const { return fieldArea; }

protected:
    explicit sio_8211Record(const sio_8211Leader& leader) : directory(leader) {}
    // Reads each entry's field from base + its position. Entries of length
    // below 1, at a negative position or reaching past the end of the stream
    // make the stream bad before anything is allocated for them.
    void ReadFields(std::istream& in, long long base);

    sio_8211Directory directory;
    sio_8211FieldArea fieldArea;
};

// The data descriptive record; its field positions are absolute, so it must
// open the stream.
class sio_8211DDR : public sio_8211Record
{
public:
    sio_8211DDR() : sio_8211Record(leader) {}
    const sio_8211Leader& Leader() const override { return leader; }
    sio_8211Leader& Leader() override { return leader; }
    const sio_8211DDRLeader& DDRLeader() const { return leader; }
    std::istream& Read(std::istream& in) override;

private:
    sio_8211DDRLeader leader;
};

// A data record. Once it reuses its leader (after an 'R' leader), each read
// takes a field area alone, described by the directory already held.
class sio_8211DR : public sio_8211Record
{
public:
    sio_8211DR() : sio_8211Record(leader) {}
    const sio_8211Leader& Leader() const override { return leader; }
    sio_8211Leader& Leader() override { return leader; }
    std::istream& Read(std::istream& in) override;

    void SetReuseLeader(bool reuse);
    bool ReusesLeader() const { return reuseLeader; }

private:
    sio_8211DRLeader leader;
    bool reuseLeader = false;
};
