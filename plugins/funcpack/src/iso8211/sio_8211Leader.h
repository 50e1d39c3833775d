#pragma once

#include <iosfwd>

// The 24-byte leader that opens every ISO 8211 record. A short read leaves
// the stream with failbit alone; values read but invalid add badbit.
class sio_8211Leader
{
public:
    virtual ~sio_8211Leader();
    virtual bool IsValid() const;
    virtual std::istream& Read(std::istream& in) = 0;

    int RecordLength() const { return recordLength; }
    char LeaderIdentifier() const { return leaderIdentifier; }
    int BaseAddress() const { return baseAddress; }
    int SizeOfFieldLength() const { return sizeOfFieldLength; }
    int SizeOfFieldPosition() const { return sizeOfFieldPosition; }
    int SizeOfFieldTag() const { return sizeOfFieldTag; }
    void SetLeaderIdentifier(char value) { leaderIdentifier = value; }
    // Copies the members every leader has.
    void CopyCommon(const sio_8211Leader& other);

protected:
    static constexpr int leaderSize = 24;
    // Reads the 24 bytes; false (failbit set) when fewer arrive.
    static bool ReadBytes(std::istream& in, char (&bytes)[leaderSize]);
    void TakeCommon(const char (&bytes)[leaderSize]);

    int recordLength = 0;
    char leaderIdentifier = 'D';
    int baseAddress = 0;
    int sizeOfFieldLength = 0;
    int sizeOfFieldPosition = 0;
    int sizeOfFieldTag = 0;
};

class sio_8211DDRLeader : public sio_8211Leader
{
public:
    sio_8211DDRLeader() { leaderIdentifier = 'L'; }
    bool IsValid() const override;
    std::istream& Read(std::istream& in) override;

    char InterchangeLevel() const { return interchangeLevel; }
    char InlineCodeExtensionIndicator() const { return inlineCodeExtension; }
    char VersionNumber() const { return versionNumber; }
    char ApplicationIndicator() const { return applicationIndicator; }
    int FieldControlLength() const { return fieldControlLength; }

private:
    char interchangeLevel = '2';
    char inlineCodeExtension = ' ';
    char versionNumber = '1';
    char applicationIndicator = ' ';
    int fieldControlLength = 6;
};

class sio_8211DRLeader : public sio_8211Leader
{
public:
    std::istream& Read(std::istream& in) override;
};
