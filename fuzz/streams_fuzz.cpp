// Feeds arbitrary bytes to the binary stream readers: strings in all three
// forms, doubles, gradients and enumeration strings. Damage must end in a
// thrown const char* or a false result, never a crash, a hang or a huge
// allocation, and whatever is accepted must survive a write and re-read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "VornUtil/EnumStringParser.h"
#include "VornUtil/Extended80.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
// Hides the size of the data, as an inflating stream would.
class UnsizedStream : public VornInputStream
{
public:
    explicit UnsizedStream(std::istream& s) : VornInputStream(s) {}
    bool read(char* buffer, unsigned n) override { return VornInputStream::read(buffer, n); }
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string Saved(const Gradient& g)
{
    std::ostringstream data;
    VornOutputStream out(data);
    out << g;
    return data.str();
}

Gradient Loaded(const std::string& bytes)
{
    std::istringstream data(bytes);
    VornInputStream in(data);
    Gradient g;
    in >> g;
    return g;
}

void ReadStrings(VornInputStream& in)
{
    try
    {
        std::string s;
        while (in.good())
            in >> s;
    }
    catch (const char*)
    {
    }
}

void ReadGradient(VornInputStream& in)
{
    Gradient g;
    try
    {
        if (!Gradient::LoadFromStream(in, g))
            return;
    }
    catch (const char*)
    {
        Check(g.GetName() == "Gradient" && g.GetSortedPoints().size() == 2);
        return;
    }
    Color c;
    Gradient::CONTROL_POINT p{};
    for (double x : {-1.0, 0.0, 0.3, 0.5, 1.0, 2.0})
    {
        g.GetColour(x, c);
        g.GetClosest(x, p);
    }
    g.Flip();
    g.AddSpuriousPoint(0.5);

    // Positions and flags survive a save and load; colours may not, as a
    // NaN made from infinities is saved as 0. After that the bytes are stable.
    const std::string first = Saved(g);
    const Gradient again = Loaded(first);
    const auto& a = again.GetSortedPoints();
    const auto& b = g.GetSortedPoints();
    Check(a.size() == b.size() && again.GetName() == g.GetName());
    for (std::size_t i = 0; i < a.size(); ++i)
        Check(a[i]->position == b[i]->position && a[i]->inRed == b[i]->inRed && a[i]->inGreen == b[i]->inGreen &&
              a[i]->inBlue == b[i]->inBlue);
    const std::string second = Saved(again);
    Check(Saved(Loaded(second)) == second);
}

void ReadEnumeration(const std::string& text)
{
    EnumStringParser p;
    try
    {
        if (!p.Initialize(text))
            return;
    }
    catch (const char*)
    {
        return;
    }
    EnumStringParser q;
    Check(q.Initialize(p.GetEnumString()));
    Check(q.GetEnumString() == p.GetEnumString());
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    {
        std::istringstream s(text);
        VornInputStream in(s);
        ReadStrings(in);
    }
    {
        std::istringstream s(text);
        UnsizedStream in(s);
        ReadStrings(in);
    }
    {
        std::istringstream s(text);
        VornInputStream in(s);
        try
        {
            std::string old;
            while (in.good())
                LoadwxString(in, old);
        }
        catch (const char*)
        {
        }
    }
    {
        std::istringstream s(text);
        VornInputStream in(s);
        ReadGradient(in);
    }
    {
        std::istringstream s(text);
        UnsizedStream in(s);
        ReadGradient(in);
    }
    ReadEnumeration(text);

    // Any ten bytes decode to a double that then round-trips exactly.
    for (std::size_t at = 0; at + 10 <= size && at < 200; at += 10)
    {
        Extended80::Bytes b;
        for (int i = 0; i < 10; ++i)
            b[i] = data[at + i];
        const double x = Extended80::Decode(b);
        const double y = Extended80::Decode(Extended80::Encode(x));
        Check(x == y || (x == 0 && y == 0));
    }
    {
        std::istringstream s(text);
        VornInputStream in(s);
        Vec3d v(0.0);
        while (in.good())
            in >> v;
    }
    return 0;
}
