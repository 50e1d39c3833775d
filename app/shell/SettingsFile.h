#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VornUtil/UserFileFolder.h"
#include "files/LastWorkingDirHolder.h"
#include "render/RenderSettingsRecord.h"

class VornInputStream;

// What the application keeps between runs in "Arvelle.ini": the user's
// render settings, the mode to start in and the last directory of each
// library type.
struct AppSettings
{
    std::vector<std::unique_ptr<RenderSettingsRecord>> renderSettings;
    int nextRenderSettingId = 1;
    // Mode number: 2 browse mode, 3 edit mode, 4 render room.
    int startupMode = 2;
    // The program's holder unless a test gives its own.
    LastWorkingDirHolder* directories = GetLastWorkingDirHolder();
};

// The settings file: binary and tagged. Layout: u32 magic 0x8a8b8c8d;
// records, each a u32 tag and its payload; u32 0xffff. Tags: 7 render
// settings (u32 version 1, u32 count, records); 8 start-up mode (i32: 1
// browse, 2 edit, 3 render room); 20 and 21 (one byte, ignored, never
// written); 22 last directories (the directory holder's record). Other tags
// have no payload. Writers write the magic, 8, 7, 22 and the end tag.
//
// It lives in the program folder when a file can be made there, else in
// "$HOME/.vorndata/"; it is written beside and renamed into place.
class SettingsFile
{
public:
    static constexpr const char* FileName = "Arvelle.ini";
    static constexpr unsigned Magic = 0x8a8b8c8d;
    static constexpr std::size_t MaxFileBytes = 16 << 20;
    static constexpr std::int64_t MaxRenderSettings = 10000;

    explicit SettingsFile(UserFileFolder folder);

    // Reads the file into settings. False when there is none, or (with a
    // warning) when it is damaged or of a newer kind; settings are then
    // unchanged. A file read whole replaces the render settings (ids from
    // presetCount + 2 on) and, where it has them, the start-up mode and the
    // directories.
    bool Load(AppSettings& settings, int presetCount) const;
    // currentMode: the main window's mode, 0 without one. False when no file
    // could be written (the user is told once when there is nowhere to write).
    bool Save(const AppSettings& settings, int currentMode) const;

    // What a file holds, read from a stream: nothing changes on false, and
    // warningTitle and warning say why (both empty for data that simply
    // ends early).
    struct Contents
    {
        std::vector<std::unique_ptr<RenderSettingsRecord>> renderSettings;
        std::optional<int> startupMode;
        std::optional<LastWorkingDirHolder> directories;
    };
    static bool Read(VornInputStream& in, Contents& contents, std::string& warningTitle, std::string& warning);
    static std::string Bytes(const AppSettings& settings, int currentMode);

private:
    UserFileFolder folder;
    mutable bool toldCannotWrite = false;
};
