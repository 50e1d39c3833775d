// Preferences files: any text loads and rewrites without harm, and the
// next run writes the rewritten text back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "VornUI/VornMUIControl.h"
#include "services/DontShowMeAgainReg.h"
#include "services/VornUserPreferences.h"

namespace
{
// The text as one run leaves it: loaded at start-up, rewritten at quit.
std::string Rewritten(const std::string& text)
{
    VornMUIControl::SetGlobalPrecisionString("%.6f");
    VornUserPreferences preferences;
    preferences.LoadFromText(text);
    std::string rewritten = text;
    if (!preferences.RewriteText(rewritten))
        std::abort();
    return rewritten;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string first = Rewritten(std::string(reinterpret_cast<const char*>(data), size));
    if (Rewritten(first) != first)
        std::abort();
    GlobalDontShowMeAgainReg.Clear();
    return 0;
}
