// Stored fields one by one, as the file layouts list them: the tests build
// their byte fixtures with it.
#pragma once

#include <sstream>
#include <string>

#include "VornUtil/VornOutputStream.h"

class StoredBytes
{
public:
    StoredBytes() : out(bytes) {}
    StoredBytes& U32(unsigned v) { out.Write32(v); return *this; }
    StoredBytes& I32(int v) { out.Write32(static_cast<unsigned>(v)); return *this; }
    StoredBytes& D(double v) { out.WriteDouble(v); return *this; }
    StoredBytes& B(bool v) { out.Write8(v ? 1 : 0); return *this; }
    StoredBytes& U8(unsigned char v) { out.Write8(v); return *this; }
    // A tagged string.
    StoredBytes& S(const std::string& v)
    {
        U32(9321).U32(static_cast<unsigned>(v.size()));
        return Raw(v);
    }
    StoredBytes& Raw(const std::string& v)
    {
        out.write(v.data(), static_cast<unsigned>(v.size()));
        return *this;
    }
    std::string Str() const { return bytes.str(); }

private:
    std::ostringstream bytes{std::ios::binary};
    VornOutputStream out;
};
