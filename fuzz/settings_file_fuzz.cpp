// Settings files. Damage never crashes; a file read whole, written back,
// reads to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "SilentUIServices.h"
#include "VornUtil/VornInputStream.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"

namespace
{
bool Read(const std::string& bytes, SettingsFile::Contents& contents)
{
    std::istringstream s(bytes, std::ios::binary);
    VornInputStream in(s);
    std::string title, warning;
    return SettingsFile::Read(in, contents, title, warning);
}

// Moves the render settings out of contents, so contents serves for one call only. A start-up mode
// or directory list missing from the file leaves the default in place. The result points at the
// caller's directories, which must outlive it.
AppSettings Applied(SettingsFile::Contents& contents, LastWorkingDirHolder& directories)
{
    AppSettings settings;
    settings.renderSettings = std::move(contents.renderSettings);
    if (contents.startupMode)
        settings.startupMode = *contents.startupMode;
    if (contents.directories)
        directories = *contents.directories;
    settings.directories = &directories;
    return settings;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilentUIServices ui;
    SetGlobalUIServices(&ui);
    SettingsFile::Contents contents;
    if (Read(std::string(reinterpret_cast<const char*>(data), size), contents))
    {
        LastWorkingDirHolder directories, directoriesAgain;
        // The first writing, not the input, is the reference, because items absent from the input
        // are written with their defaults.
        const std::string first = SettingsFile::Bytes(Applied(contents, directories), AM_STARTUP);
        SettingsFile::Contents again;
        // The second pass gets its own directory holder, so nothing carried over from the first
        // can hide a directory lost in writing.
        if (!Read(first, again) || SettingsFile::Bytes(Applied(again, directoriesAgain), AM_STARTUP) != first)
            std::abort();
    }
    // The services object lives on this stack frame, so the global pointer is cleared before it
    // goes.
    SetGlobalUIServices(nullptr);
    return 0;
}
