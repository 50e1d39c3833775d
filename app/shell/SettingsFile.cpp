#include "shell/SettingsFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

constexpr const char* RenderSettingDamage = "Damaged settings file: a render setting cannot be read";

// A render setting's record starts with the tag of its layout (layout
// number times 256, plus 1); a later layout than today's may still follow.
bool IsRenderSettingStart(unsigned word)
{
    const unsigned layout = word >> 8;
    return (word & 0xff) == 1 && layout >= 1 && layout <= 16;
}

// Reads the records of a settings file held in memory. Records carry no
// length, so after damage the reader looks ahead for the next record the
// layout lets it recognise (a render setting of a tagged layout while the
// count says more follow, the last directories, or the end tag closing the
// file), keeps what reads whole there, and names what it had to leave out.
class SettingsRecords
{
public:
    SettingsRecords(const std::string& fileBytes, SettingsFile::Contents& read)
        : bytes(fileBytes), stream(fileBytes, std::ios::binary), in(stream), contents(read)
    {
    }

    void ReadAll()
    {
        const unsigned magic = in.Read32();
        if (!in.good() || magic != SettingsFile::Magic)
        {
            Damage("Old file format, or corrupt file", "");
            return;
        }
        contents.recognised = true;
        while (ReadRecord())
        {
        }
    }

    std::string title;
    std::string warning;
    // What could not be kept, in the file's order.
    std::vector<std::string> leftOut;

private:
    // False after the end tag or at damage nothing after can be read.
    bool ReadRecord()
    {
        const std::size_t start = Here();
        const unsigned tag = in.Read32();
        if (!in.good())
        {
            Damage("Damaged settings file: it ends before its last record", "");
            return false;
        }
        switch (tag)
        {
        case RenderSettingsTag:
            return ReadRenderSettings();
        case StartupModeTag:
        {
            int stored = 0;
            in >> stored;
            if (in.good())
                contents.startupMode = ModeFromStored(stored);
            return true;
        }
        case IgnoredByteTag1:
        case IgnoredByteTag2:
            in.Read8();
            return true;
        case DirectoriesTag:
            if (ReadDirectories())
                return true;
            Damage("Damaged settings file: the last directories cannot be read",
                   contents.directories->Entries().empty() ? "the last directories"
                                                           : "some of the last directories");
            return GoOnAfter(start, false);
        case EndTag:
            return false;
        default:
            // Past render settings of an unknown version the words of their
            // payload are passed over; anywhere else such a tag is damage.
            if (passingOverNewer)
                return true;
            Damage("Damaged settings file: a record is of no known kind", "a record of no known kind");
            return GoOnAfter(start, false);
        }
    }

    // The directories read before a damaged marker are kept.
    bool ReadDirectories()
    {
        LastWorkingDirHolder directories;
        bool whole = false;
        try
        {
            whole = directories.Read(in);
        }
        catch (const char*)
        {
        }
        contents.directories = std::move(directories);
        return whole;
    }

    bool ReadRenderSettings()
    {
        const std::size_t start = Here();
        contents.renderSettings.clear();
        const unsigned version = in.Read32();
        if (in.good() && version != 1)
        {
            if (warning.empty())
                title = warning = "Unknown Render Settings Chunk";
            leftOut.push_back("the render settings, of a newer kind");
            passingOverNewer = true;
            return true;
        }
        const unsigned count = in.Read32();
        if (!in.good())
        {
            Damage(RenderSettingDamage, "the render settings");
            return GoOnAfter(start, false);
        }
        try
        {
            CheckRecordCount(in, count, SettingsFile::MaxRenderSettings, VornRenderEntry::MinStoredBytes,
                             "Damaged settings file: more render settings than the file holds");
        }
        catch (const char* message)
        {
            Damage(message, "the render settings");
            return GoOnAfter(start, false);
        }
        for (unsigned i = 0; i < count; ++i)
        {
            const std::size_t entryStart = Here();
            auto entry = std::make_unique<VornRenderEntry>();
            if (ReadEntry(*entry))
            {
                contents.renderSettings.push_back(std::move(entry));
                continue;
            }
            Damage(RenderSettingDamage, "render setting " + std::to_string(i + 1));
            if (!GoOnAfter(entryStart, true))
                return false;
            if (!NextIsRenderSetting())
                return true;
        }
        return true;
    }

    bool ReadEntry(VornRenderEntry& entry)
    {
        try
        {
            return entry.Read(in);
        }
        catch (const char*)
        {
            return false;
        }
    }

    // The first damage gives the message; every one names what it cost.
    void Damage(const std::string& message, const std::string& lost)
    {
        if (warning.empty())
        {
            title = LoadTitle;
            warning = message;
        }
        if (!lost.empty())
            leftOut.push_back(lost);
    }

    // Looks ahead from just after start for the next record that can be
    // recognised (render settings only inside their chunk) and goes on
    // there; false, with the loss named, when none is found.
    bool GoOnAfter(std::size_t start, bool inRenderSettings)
    {
        for (std::size_t at = start + 1; at + 4 <= bytes.size(); ++at)
        {
            const unsigned word = WordAt(at);
            if (word == EndTag && at + 4 == bytes.size())
                return SeekTo(at);
            if (word == DirectoriesTag && ReadsWhole(at, [this] {
                    LastWorkingDirHolder probe;
                    return in.Read32() == DirectoriesTag && probe.Read(in);
                }))
                return SeekTo(at);
            if (inRenderSettings && IsRenderSettingStart(word) && ReadsWhole(at, [this] {
                    VornRenderEntry probe;
                    return ReadEntry(probe);
                }))
                return SeekTo(at);
        }
        leftOut.back() += " and everything after it";
        return false;
    }

    template <class Probe>
    bool ReadsWhole(std::size_t at, const Probe& probe)
    {
        SeekTo(at);
        try
        {
            return probe();
        }
        catch (const char*)
        {
            return false;
        }
    }

    // After a search inside render settings: the next record is one of
    // theirs rather than the directories or the end.
    bool NextIsRenderSetting() { return IsRenderSettingStart(WordAt(Here())); }

    bool SeekTo(std::size_t at)
    {
        stream.clear();
        stream.seekg(static_cast<std::streamoff>(at));
        return true;
    }

    std::size_t Here()
    {
        const std::streamoff at = stream.tellg();
        return at < 0 ? bytes.size() : static_cast<std::size_t>(at);
    }

    unsigned WordAt(std::size_t at) const
    {
        if (at + 4 > bytes.size())
            return 0;
        const auto byte = [this, at](std::size_t i) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i]));
        };
        return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    }

    const std::string& bytes;
    std::istringstream stream;
    VornInputStream in;
    SettingsFile::Contents& contents;
    bool passingOverNewer = false;
};

// What is left of the stream, whole.
std::string RemainingBytes(VornInputStream& in)
{
    std::string bytes;
    if (const std::optional<std::uint64_t> left = in.BytesLeft(); left && *left <= SettingsFile::MaxFileBytes)
    {
        bytes.resize(static_cast<std::size_t>(*left));
        if (!bytes.empty() && !in.read(bytes.data(), static_cast<unsigned>(bytes.size())))
            bytes.clear();
        return bytes;
    }
    for (unsigned char c = in.Read8(); in.good() && bytes.size() < SettingsFile::MaxFileBytes; c = in.Read8())
        bytes.push_back(static_cast<char>(c));
    return bytes;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}
} // namespace

bool IsStartableMode(int mode) { return mode >= AM_BUI && mode <= AM_RENDERROOM; }

SettingsFile::SettingsFile(UserFileFolder f) : folder(std::move(f)) {}

bool SettingsFile::Read(VornInputStream& in, Contents& contents, std::string& title, std::string& warning)
{
    contents = Contents();
    const std::string bytes = RemainingBytes(in);
    SettingsRecords records(bytes, contents);
    records.ReadAll();
    title = records.title;
    warning = records.warning;
    if (!records.leftOut.empty())
        warning += "\nLeft out: " + Joined(records.leftOut) + ".";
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

// The first free name of "<path>.bad", "<path>.bad2", ...: an earlier
// set-aside copy is never written over. Empty when none could be taken.
std::string SettingsFile::MoveAside(const std::string& path)
{
    for (int n = 1; n <= MaxSetAsideCopies; ++n)
    {
        const std::string aside = path + SetAsideSuffix + (n == 1 ? std::string() : std::to_string(n));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST)
            return std::string();
    }
    return std::string();
}

void SettingsFile::SetAside(const std::string& title, const std::string& warning) const
{
    const std::string path = folder.ReadPath(FileName);
    const std::string aside = MoveAside(path);
    std::string kept;
    if (!aside.empty())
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
