#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VornUtil/UserFileFolder.h"
#include "libraryfiles/LastWorkingDirHolder.h"
#include "renderroom/VornRenderEntry.h"

class VornInputStream;

// The modes a program can start in, and the only ones a settings file
// stores: browse mode, edit mode and the render room.
bool IsStartableMode(int mode);

// What the application keeps between runs in "Arvelle.ini": the user's
// render settings, the mode to start in and the last directory of each
// library type.
struct AppSettings
{
    std::vector<std::unique_ptr<VornRenderEntry>> renderSettings;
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
// written); 22 last directories (the directory holder's record). Writers
// write the magic, 8, 7, 22 and the end tag. Records carry no length, so
// after damage (a tag of no known kind, say) the reader looks for the next
// record it can recognise: a render setting by its layout's start tag, the
// last directories by their tag and marker, the end tag at the file's end.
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

    // Reads the file into settings: the render settings (ids from
    // presetCount + 2 on) and, where it has them, the start-up mode and the
    // directories. True when the file was read whole; false when there is
    // none (nothing changes) or when it could not be read whole: then what
    // could be read is kept, the file is set aside under a name of its own
    // ("Arvelle.ini.bad", then "Arvelle.ini.bad2", ...) so neither the next
    // save nor a later damaged start can write over it, and the user is told
    // what was left out.
    bool Load(AppSettings& settings, int presetCount) const;
    // currentMode: the main window's mode, 0 without one. False when no file
    // could be written (the user is told once when there is nowhere to
    // write), or when a file that could not be read whole could not be set
    // aside either.
    bool Save(const AppSettings& settings, int currentMode) const;

    // What a file holds, read from a stream. False, with warningTitle and
    // warning saying why and naming what was left out, when it was not read
    // whole: contents then hold every record that reads whole, before the
    // damage and after it where the next record can be found (reading goes
    // on past render settings of an unknown version); recognised is false
    // when the file is none of ours.
    struct Contents
    {
        bool recognised = false;
        std::vector<std::unique_ptr<VornRenderEntry>> renderSettings;
        std::optional<int> startupMode;
        std::optional<LastWorkingDirHolder> directories;
    };
    static bool Read(VornInputStream& in, Contents& contents, std::string& warningTitle, std::string& warning);
    static std::string Bytes(const AppSettings& settings, int currentMode);

    static constexpr const char* SetAsideSuffix = ".bad";
    // Set-aside copies beyond this many are not made: the file is left alone.
    static constexpr int MaxSetAsideCopies = 100;

private:
    static std::string MoveAside(const std::string& path);
    void SetAside(const std::string& title, const std::string& warning) const;

    UserFileFolder folder;
    mutable bool toldCannotWrite = false;
    // A file not read whole that could not be set aside: never written over.
    mutable bool leftAlone = false;
};
