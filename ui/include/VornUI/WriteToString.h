#pragma once

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

// Lets code that writes to a std::ostream write into a string instead:
// Start, write to GetOStream, Stop, then GetString. The bytes are kept
// exactly (binary, zero bytes and line ends included).
class WriteToString
{
public:
    WriteToString();
    WriteToString(const WriteToString&) = delete;
    WriteToString& operator=(const WriteToString&) = delete;
    virtual ~WriteToString();

    // A fresh, empty stream; a stream still open is dropped.
    void Start();
    // The stream opened by Start; valid until Stop.
    std::ostream& GetOStream();
    // Captures what was written and closes the stream; after a stream
    // failure the capture is empty.
    void Stop();
    std::string GetString() const;

private:
    std::unique_ptr<std::ostringstream> stream;
    std::string captured;
};
