#include "shell/SettingsFile.h"

#include <sstream>

#include "VornOhNo/ErrorReports.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/MainWindow.h"
#include "shell/RecordFields.h"

namespace
{
constexpr unsigned RenderSettingsTag = 7;
constexpr unsigned StartupModeTag = 8;
constexpr unsigned IgnoredByteTag1 = 20;
constexpr unsigned IgnoredByteTag2 = 21;
constexpr unsigned DirectoriesTag = 22;
constexpr unsigned EndTag = 0xffff;

// Stored mode numbers.
constexpr int StoredBrowse = 1;
constexpr int StoredEdit = 2;
constexpr int StoredRenderRoom = 3;

constexpr const char* LoadTitle = "File Load";

int ModeFromStored(int stored)
{
    switch (stored)
    {
    case StoredEdit:
        return AM_MUI;
    case StoredRenderRoom:
        return AM_RENDERROOM;
    default:
        return AM_BUI;
    }
}

int StoredFromMode(int mode)
{
    switch (mode)
    {
    case AM_MUI:
        return StoredEdit;
    case AM_RENDERROOM:
        return StoredRenderRoom;
    default:
        return StoredBrowse;
    }
}

// False with a warning; true after reading the whole payload.
bool ReadRenderSettings(VornInputStream& in, SettingsFile::Contents& contents, std::string& title,
                        std::string& warning)
{
    const unsigned version = in.Read32();
    if (!in.good())
        return false;
    if (version != 1)
    {
        // A newer file: its payload is unknown, so nothing behind it is read.
        title = warning = "Unknown Render Settings Chunk";
        return false;
    }
    const unsigned count = in.Read32();
    if (!in.good())
        return false;
    CheckRecordCount(in, count, SettingsFile::MaxRenderSettings, RenderSettingsRecord::MinStoredBytes,
                     "Damaged settings file: more render settings than the file holds");
    contents.renderSettings.clear();
    for (unsigned i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<RenderSettingsRecord>();
        if (!entry->Read(in))
            throw "Damaged settings file: a render setting cannot be read";
        contents.renderSettings.push_back(std::move(entry));
    }
    return true;
}
} // namespace

SettingsFile::SettingsFile(UserFileFolder f) : folder(std::move(f)) {}

bool SettingsFile::Read(VornInputStream& in, Contents& contents, std::string& title, std::string& warning)
{
    title.clear();
    warning.clear();
    Contents read;
    try
    {
        const unsigned magic = in.Read32();
        if (!in.good() || magic != Magic)
        {
            title = LoadTitle;
            warning = "Old file format, or corrupt file";
            return false;
        }
        // A file that ends between records keeps what came before.
        for (unsigned tag = 0; tag != EndTag;)
        {
            tag = in.Read32();
            if (!in.good())
                break;
            switch (tag)
            {
            case RenderSettingsTag:
                if (!ReadRenderSettings(in, read, title, warning))
                    return false;
                break;
            case StartupModeTag:
            {
                int stored = 0;
                in >> stored;
                if (in.good())
                    read.startupMode = ModeFromStored(stored);
                break;
            }
            case IgnoredByteTag1:
            case IgnoredByteTag2:
                in.Read8();
                break;
            case DirectoriesTag:
            {
                LastWorkingDirHolder directories;
                if (!directories.Read(in))
                    throw "Damaged settings file: the last directories cannot be read";
                read.directories = std::move(directories);
                break;
            }
            default:
                break;
            }
        }
    }
    catch (const char* message)
    {
        title = LoadTitle;
        warning = message;
        return false;
    }
    contents = std::move(read);
    return true;
}

bool SettingsFile::Load(AppSettings& settings, int presetCount) const
{
    std::string bytes;
    if (!folder.ReadText(FileName, bytes, MaxFileBytes))
        return false;
    std::istringstream stream(bytes, std::ios::binary);
    VornInputStream in(stream);
    Contents contents;
    std::string title, warning;
    if (!Read(in, contents, title, warning))
    {
        if (!warning.empty())
            WarningMessage(title, warning);
        return false;
    }
    settings.renderSettings = std::move(contents.renderSettings);
    settings.nextRenderSettingId = presetCount + 2;
    for (auto& entry : settings.renderSettings)
        entry->id = settings.nextRenderSettingId++;
    if (contents.startupMode)
        settings.startupMode = *contents.startupMode;
    if (contents.directories && settings.directories != nullptr)
        *settings.directories = *contents.directories;
    return true;
}

std::string SettingsFile::Bytes(const AppSettings& settings, int currentMode)
{
    // Modes without a screen of their own (start-up, none, the wizard) keep
    // the mode the program started in.
    int stored = StoredBrowse;
    if (currentMode >= AM_BUI && currentMode <= AM_RENDERROOM)
        stored = StoredFromMode(currentMode);
    else if (currentMode == AM_STARTUP || currentMode == AM_NONE || currentMode == AM_PLANETWIZARD)
        stored = StoredFromMode(settings.startupMode);

    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    out << Magic << StartupModeTag << stored;
    out << RenderSettingsTag << 1u << static_cast<unsigned>(settings.renderSettings.size());
    for (const auto& entry : settings.renderSettings)
        entry->Write(out);
    out << DirectoriesTag;
    (settings.directories != nullptr ? *settings.directories : LastWorkingDirHolder()).Write(out);
    out << EndTag;
    return bytes.str();
}

bool SettingsFile::Save(const AppSettings& settings, int currentMode) const
{
    std::string written, error;
    if (folder.WriteText(FileName, Bytes(settings, currentMode), written, error))
        return true;
    if (!toldCannotWrite && folder.HomeDataFolder().empty())
    {
        toldCannotWrite = true;
        WarningMessage("Settings", error);
    }
    return false;
}
