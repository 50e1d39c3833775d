#include "shell/SettingsFile.h"

#include <cstdio>
#include <sstream>

#include "VornOhNo/ErrorReports.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "services/RecordFields.h"
#include "shell/MainWindow.h"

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

// Render settings of an unknown version set the warning and leave their
// payload unread; reading goes on with the next u32 as a tag.
void ReadRenderSettings(VornInputStream& in, SettingsFile::Contents& contents, std::string& title,
                        std::string& warning)
{
    constexpr const char* Damage = "Damaged settings file: a render setting cannot be read";
    contents.renderSettings.clear();
    const unsigned version = in.Read32();
    if (!in.good())
        throw Damage;
    if (version != 1)
    {
        title = warning = "Unknown Render Settings Chunk";
        return;
    }
    const unsigned count = in.Read32();
    if (!in.good())
        throw Damage;
    CheckRecordCount(in, count, SettingsFile::MaxRenderSettings, VornRenderEntry::MinStoredBytes,
                     "Damaged settings file: more render settings than the file holds");
    for (unsigned i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<VornRenderEntry>();
        if (!entry->Read(in))
            throw Damage;
        contents.renderSettings.push_back(std::move(entry));
    }
}
} // namespace

bool IsStartableMode(int mode) { return mode >= AM_BUI && mode <= AM_RENDERROOM; }

SettingsFile::SettingsFile(UserFileFolder f) : folder(std::move(f)) {}

bool SettingsFile::Read(VornInputStream& in, Contents& contents, std::string& title, std::string& warning)
{
    title.clear();
    warning.clear();
    contents = Contents();
    try
    {
        const unsigned magic = in.Read32();
        if (!in.good() || magic != Magic)
            throw "Old file format, or corrupt file";
        contents.recognised = true;
        // Records carry no length: after a tag of no known kind, or data
        // that ends before the end tag, nothing more can be read, and what
        // came before is kept.
        for (unsigned tag = 0; tag != EndTag;)
        {
            tag = in.Read32();
            if (!in.good())
                throw "Damaged settings file: it ends before its last record";
            switch (tag)
            {
            case RenderSettingsTag:
                ReadRenderSettings(in, contents, title, warning);
                break;
            case StartupModeTag:
            {
                int stored = 0;
                in >> stored;
                if (in.good())
                    contents.startupMode = ModeFromStored(stored);
                break;
            }
            case IgnoredByteTag1:
            case IgnoredByteTag2:
                in.Read8();
                break;
            case DirectoriesTag:
            {
                // The pairs before a damaged marker are kept.
                LastWorkingDirHolder directories;
                const bool whole = directories.Read(in);
                contents.directories = std::move(directories);
                if (!whole)
                    throw "Damaged settings file: the last directories cannot be read";
                break;
            }
            case EndTag:
                break;
            default:
                // Past render settings of an unknown version the words of
                // their payload are passed over; anywhere else such a tag
                // is damage.
                if (warning.empty())
                    throw "Damaged settings file: a record is of no known kind";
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
    return warning.empty();
}

bool SettingsFile::Load(AppSettings& settings, int presetCount) const
{
    std::string bytes, title, warning;
    Contents contents;
    switch (folder.Read(FileName, bytes, MaxFileBytes, warning))
    {
    case UserFileFolder::Found::Missing:
        return false;
    case UserFileFolder::Found::Unreadable:
        title = LoadTitle;
        break;
    case UserFileFolder::Found::Read:
    {
        std::istringstream stream(bytes, std::ios::binary);
        VornInputStream in(stream);
        Read(in, contents, title, warning);
        break;
    }
    }
    if (contents.recognised)
    {
        settings.renderSettings = std::move(contents.renderSettings);
        settings.nextRenderSettingId = presetCount + 2;
        for (auto& entry : settings.renderSettings)
            entry->SetId(settings.nextRenderSettingId++);
        if (contents.startupMode)
            settings.startupMode = *contents.startupMode;
        if (contents.directories && settings.directories != nullptr)
            *settings.directories = *contents.directories;
    }
    if (warning.empty())
        return true;
    SetAside(title, warning);
    return false;
}

void SettingsFile::SetAside(const std::string& title, const std::string& warning) const
{
    const std::string path = folder.ReadPath(FileName);
    const std::string aside = path + SetAsideSuffix;
    std::string kept;
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        kept = "It is kept as \"" + aside + "\", and a new settings file is written with what could be read.";
    else
    {
        leftAlone = true;
        kept = "It could not be set aside, so Arvelle leaves it as it is and keeps this run's settings to itself.";
    }
    WarningMessage(title, warning + "\n\"" + path + "\" could not be read whole. " + kept);
}

std::string SettingsFile::Bytes(const AppSettings& settings, int currentMode)
{
    // Modes without a screen of their own (start-up, none, the wizard) keep
    // the mode the program started in.
    int stored = StoredBrowse;
    if (IsStartableMode(currentMode))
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
    if (leftAlone)
        return false;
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
