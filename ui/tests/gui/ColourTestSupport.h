#pragma once

#include "ValueTestSupport.h"

#include "VornTesting/ImagePixels.h"
#include "VornUI/MessageReceiver.h"
#include "VornUI/VornControlHint.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// Helpers of the colour picker and gradient control tests: a receiver that
// writes down the class of every hint broadcast in a group, with its
// sender.
namespace colourtest
{
class HintLog : public MessageReceiver
{
public:
    struct Entry
    {
        std::string hint;
        const void* source;
    };

    void OnUpdate(unsigned, VornControl* source, VornControlHint* hint) override
    {
        entries.push_back({hint == nullptr ? std::string("null") : Name(*hint), source});
    }

    // How many hints of the class arrived.
    int Count(const std::string& hint) const
    {
        int n = 0;
        for (const Entry& entry : entries)
            n += entry.hint == hint ? 1 : 0;
        return n;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Entry& entry : entries)
            names.push_back(entry.hint);
        return names;
    }
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;

private:
    static std::string Name(const VornControlHint& hint)
    {
        int status = 0;
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(hint).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(hint).name());
    }
};
} // namespace colourtest

namespace colourtest
{
using controltest::Painted;

using imagepixels::PixelOf;

// The largest difference of one channel between the two colours.
inline int LevelDifference(const wxColour& a, const wxColour& b)
{
    return std::max({std::abs(a.Red() - b.Red()), std::abs(a.Green() - b.Green()), std::abs(a.Blue() - b.Blue())});
}
} // namespace colourtest
