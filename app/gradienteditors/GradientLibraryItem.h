#pragma once

#include <string>

class Gradient;
class VornInputStream;

// A gradient as a library item of the gradient kind: the library file
// header (gradient tag, the gradient's name as description) followed by the
// gradient stream, the whole compressed like every library file. The
// library browser reads the header and hands out the body.
class GradientLibraryItem
{
public:
    // Header and body, uncompressed.
    static std::string Contents(const Gradient& g);
    // "" on success, else why it failed; an existing file stays as it was
    // on a failure.
    static std::string Save(const std::string& path, const Gradient& g);
    // Reads the body into g; false, with g as it was, when the stream holds
    // no gradient, a damaged one or one
    // without any point.
    static bool Read(VornInputStream& body, Gradient& g);
};
