#pragma once

#include <istream>
#include <string>

// Reads a DXF text file as the pairs of lines it is made of, a group code
// and its value, and checks that the codes the format gives 16-bit integer
// values hold one. The mesh library's reader sized its lists by such counts
// unchecked, and a damaged polyline asked for gigabytes.
class DxfCheck
{
public:
    // Empty when the file is sound as far as this looks, else
    // "The DXF file is damaged: <what> at line N".
    static std::string Damage(std::istream& in);
};
