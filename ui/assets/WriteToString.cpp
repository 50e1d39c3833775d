/*
 * Captures stream output as a string: GetOStream starts a capture if none is running, and
 * GetString returns what the last effective Stop took.
 */
#include "VornUI/WriteToString.h"

#include <ios>

WriteToString::WriteToString() = default;

WriteToString::~WriteToString() = default;

void WriteToString::Start()
{
    stream = std::make_unique<std::ostringstream>(std::ios::out | std::ios::binary);
}

std::ostream& WriteToString::GetOStream()
{
    if (!stream)
        Start();
    return *stream;
}

void WriteToString::Stop()
{
    if (!stream)
        return;
    stream->flush();
    // A stream that failed yields an empty string, not partial text.
    captured = stream->fail() ? std::string() : stream->str();
    stream.reset();
}

std::string WriteToString::GetString() const
{
    return captured;
}
