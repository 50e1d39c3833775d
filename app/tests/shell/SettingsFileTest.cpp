// The settings file: its byte layout, the start-up mode in both directions,
// render-setting ids, the older render-settings layouts, and damaged or
// newer files: what came before the damage is kept and the file set aside.
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "StoredBytes.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/FileBytes.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"

namespace
{
// A render-settings record of the written layout.
std::string Setting(const std::string& name, int width)
{
    // The damage cases rely on this layout: the first four bytes are the start tag 1025, the next
    // four belong to the name, and the last four are the end tag 1026.
    return StoredBytes()
        .U32(1025).S(name).I32(3).D(0.7).D(1.1).I32(30).I32(1).I32(1).I32(width).I32(300).I32(0).I32(0)
        .I32(-1).I32(-1).U32(1026)
        .Str();
}

// The record with its end tag damaged.
std::string DamagedEnd(std::string record)
{
    // Swaps the last four bytes for 1027 where 1026 belongs. The length stays the same, so
    // whatever follows the record is still at its right place.
    return record.replace(record.size() - 4, 4, StoredBytes().U32(1027).Str());
}

// A file starts with these four bytes; when they differ, nothing after them is read.
const std::string Magic = StoredBytes().U32(0x8a8b8c8d).Str();
// Closes a complete file. Cases that leave it out stand for a file that was cut off.
const std::string End = StoredBytes().U32(0xffff).Str();

// Settings as a user left them: one render setting, edit mode, a directory.
AppSettings Used(LastWorkingDirHolder& directories)
{
    AppSettings s;
    // The settings only point at the holder, so the caller's holder must outlive them, and the
    // directory set below lands in the caller's object.
    s.directories = &directories;
    s.renderSettings.push_back(std::make_unique<VornRenderEntry>());
    s.renderSettings[0]->SetName("Mine");
    s.startupMode = AM_MUI;
    s.directories->SetDirectory(3, "/home/a/terrain/");
    return s;
}

class Settings : public ::testing::Test
{
protected:
    // Reads bytes as the file's contents into s: the answer.
    bool Load(AppSettings& s, const std::string& bytes)
    {
        const std::string path = folder.Write(SettingsFile::FileName, bytes);
        return file.Load(s, 5);
    }

    // Must come before the settings file, which takes its path from this folder when it is
    // constructed.
    ScratchFolder folder;
    SettingsFile file{UserFileFolder(folder.Path(), std::string())};
    // Declared before the object that installs it, so it is still alive when that one is
    // destroyed.
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    LastWorkingDirHolder dirs;
};
} // namespace

TEST_F(Settings, TheFileIsMagicModeRenderSettingsDirectoriesAndEnd)
{
    // After the magic come three records. Tag 8 holds the start-up mode, 2 for AM_MUI. Tag 7 holds
    // a version, a count and the render settings. Tag 22 holds the directories: a start marker, a
    // count, a number and path for each, and an end marker.
    const std::string expected =
        Magic + StoredBytes()
                    .U32(8).I32(2)
                    .U32(7).U32(1).U32(1)
                    .U32(1025).S("Mine").I32(1).D(0.1).D(1.1).I32(30).I32(0).I32(1).I32(1024).I32(468)
                    .I32(0).I32(0).I32(-1).I32(-1).U32(1026)
                    .U32(22).U32(0x801003).I32(1).I32(3).S("/home/a/terrain/").U32(0x801004)
                    .Str() +
        End;
    EXPECT_EQ(SettingsFile::Bytes(Used(dirs), AM_MUI), expected);
    ASSERT_TRUE(file.Save(Used(dirs), AM_MUI));
    // The name is spelled out here instead of taken from the constant, so a changed file name
    // fails the test.
    EXPECT_EQ(FileBytes(folder.File("Arvelle.ini")), expected);

    // A holder of its own, so the directory found in it can only have come from the file.
    LastWorkingDirHolder loadedDirs;
    AppSettings loaded;
    loaded.directories = &loadedDirs;
    ASSERT_TRUE(file.Load(loaded, 5));
    EXPECT_EQ(loaded.startupMode, AM_MUI);
    ASSERT_EQ(loaded.renderSettings.size(), 1u);
    EXPECT_EQ(loaded.renderSettings[0]->Name(), "Mine");
    EXPECT_EQ(loadedDirs.Entries().at(3), "/home/a/terrain/");
    // Writing what was just read must give the same bytes, which covers the fields not compared
    // one by one above.
    EXPECT_EQ(SettingsFile::Bytes(loaded, AM_MUI), expected);
}

TEST_F(Settings, AFileOfOnlyTheMagicEmptiesTheRenderSettingsAndKeepsTheRest)
{
    // Starts from filled settings to tell the two effects apart: the render settings are cleared
    // even without a record for them, while the mode and the directory stay.
    AppSettings s = Used(dirs);
    ASSERT_TRUE(Load(s, Magic + End));
    EXPECT_TRUE(s.renderSettings.empty());
    EXPECT_EQ(s.startupMode, AM_MUI);
    EXPECT_EQ(dirs.Entries().size(), 1u);
    EXPECT_TRUE(ui.Dialogs().empty());

    AppSettings none = Used(dirs);
    ScratchFolder empty;
    // With no file Load also answers false, but here the render settings are not cleared.
    EXPECT_FALSE(SettingsFile(UserFileFolder(empty.Path(), std::string())).Load(none, 5));
    EXPECT_EQ(none.renderSettings.size(), 1u) << "no file changes nothing";
}

TEST_F(Settings, StartupModesReadAndWrite)
{
    // Only 2 and 3 select another mode; 1 and the unknown values 0 and 7 all give AM_BUI.
    const struct
    {
        int stored;
        int mode;
    } reads[] = {{1, AM_BUI}, {0, AM_BUI}, {7, AM_BUI}, {2, AM_MUI}, {3, AM_RENDERROOM}};
    for (const auto& r : reads)
    {
        AppSettings s;
        ASSERT_TRUE(Load(s, Magic + StoredBytes().U32(8).I32(r.stored).Str() + End));
        EXPECT_EQ(s.startupMode, r.mode) << r.stored;
    }
    // The current mode is stored if it is one of the three that can be started in. In the planet
    // wizard, at start-up or with AM_NONE the kept mode is stored instead: wizard with AM_MUI kept
    // gives 2. The plain values 0 and 7 give 1 even though AM_MUI is kept.
    const struct
    {
        int current;
        int kept;
        int stored;
    } writes[] = {{AM_BUI, AM_MUI, 1},         {AM_MUI, AM_BUI, 2},         {AM_RENDERROOM, AM_BUI, 3},
                  {AM_PLANETWIZARD, AM_MUI, 2}, {AM_STARTUP, AM_RENDERROOM, 3}, {AM_NONE, AM_BUI, 1},
                  {0, AM_MUI, 1},              {7, AM_MUI, 1}};
    for (const auto& w : writes)
    {
        AppSettings s;
        s.startupMode = w.kept;
        const std::string bytes = SettingsFile::Bytes(s, w.current);
        // Skips the four bytes of the magic and takes the eight of the mode record, its tag and
        // its value, which must come first.
        EXPECT_EQ(bytes.substr(4, 8), StoredBytes().U32(8).I32(w.stored).Str()) << w.current << " " << w.kept;
    }
}

TEST_F(Settings, RenderSettingsFollowTheFivePresetsAndOlderLayoutsRead)
{
    // The oldest layout has no tags and starts directly with the name. The later ones are framed
    // by a tag pair of their own, 257 and 258 or 769 and 770, and the last of these adds tile size
    // and border size.
    const std::string v0 = StoredBytes().S("Zero").I32(2).D(5.0).D(1.2).I32(16).I32(1).I32(0).I32(320).I32(200).Str();
    const std::string v1 =
        StoredBytes().U32(257).S("One").I32(2).D(0.5).D(1.2).I32(16).I32(1).I32(0).I32(320).I32(200).U32(258).Str();
    const std::string v3 = StoredBytes()
                               .U32(769).S("Three").I32(2).D(0.5).D(1.2).I32(16).I32(1).I32(0).I32(320).I32(200)
                               .I32(64).I32(4).U32(770)
                               .Str();
    AppSettings s;
    // The four layouts are mixed in one record, so the reader has to pick the layout for each
    // entry by itself, and each must end exactly where the next begins.
    ASSERT_TRUE(Load(s, Magic + StoredBytes().U32(7).U32(1).U32(4).Raw(Setting("Four", 640)).Raw(v0).Raw(v1).Raw(v3).Str() +
                            End));
    ASSERT_EQ(s.renderSettings.size(), 4u);
    // With five presets the first setting read gets id 7; four settings take 7 to 10, which leaves
    // 11 as the next.
    EXPECT_EQ(s.renderSettings[0]->GetId(), 7);
    EXPECT_EQ(s.renderSettings[1]->GetId(), 8);
    EXPECT_EQ(s.nextRenderSettingId, 11);
    EXPECT_EQ(s.renderSettings[0]->GetWidth(), 640);
    const VornRenderEntry& zero = *s.renderSettings[1];
    EXPECT_EQ(zero.Name(), "Zero");
    // The stored 5.0 is converted: 5.0 * 0.19 + 0.1 = 1.05. The later layouts store the detail
    // itself.
    EXPECT_DOUBLE_EQ(zero.GetGeometryDetail(), 5.0 * 0.19 + 0.1) << "version 0 stores the slider value";
    // The stored word is 0, so a 1 here shows that it was not used.
    EXPECT_EQ(zero.GetRedoBuckets(), 1) << "versions 0 and 1 ignore the stored word";
    EXPECT_EQ(zero.GetBucketSize(), 16);
    EXPECT_EQ(zero.GetWidth(), 320);
    EXPECT_EQ(s.renderSettings[2]->GetRedoBuckets(), 1);
    // This layout has no tile words, so the size falls back to 0.
    EXPECT_EQ(s.renderSettings[2]->GetTileSize(), 0);
    EXPECT_EQ(s.renderSettings[3]->GetTileSize(), 64);
    EXPECT_EQ(s.renderSettings[3]->GetBorderSize(), 4);
    // From this layout on the stored 0 counts. The end tile is not part of it and stays at -1.
    EXPECT_EQ(s.renderSettings[3]->GetRedoBuckets(), 0);
    EXPECT_EQ(s.renderSettings[3]->GetEndTile(), -1);
}

namespace
{
// Names in list order, so a comparison also shows that the kept settings did not change places.
std::vector<std::string> Names(const AppSettings& s)
{
    std::vector<std::string> names;
    for (const auto& entry : s.renderSettings)
        names.push_back(entry->Name());
    return names;
}
} // namespace

// A file that cannot be read whole keeps every record that reads whole:
// what came before the damage and, where the next record can be found (a
// render setting by its start tag, the directories, the end), what follows
// it. The user is told what was left out, and the file is set aside under a
// name of its own, so neither the save that follows at start-up nor the
// next damaged start writes over an earlier copy.
TEST_F(Settings, DamagedAndNewerFilesKeepWhatReadsWholeAndAreSetAsideEachApart)
{
    // The mode records in the cases differ from the AM_MUI that Used sets, so the mode afterwards
    // tells whether the record before the damage was read.
    const std::string browse = StoredBytes().U32(8).I32(1).Str();
    const std::string renderRoom = StoredBytes().U32(8).I32(3).Str();
    const std::string kept = StoredBytes().U32(22).U32(0x801003).I32(1).I32(5).S("/kept/").U32(0x801004).Str();
    // What Used puts in the holder; expected wherever the file has no directories record that
    // could be reached.
    const std::map<int, std::string> before{{3, "/home/a/terrain/"}};
    // Settings are numbered in the messages by their place in the file, not among those kept: with
    // w, x, y, z and the end tags of w and y damaged, x and z stay and 1 and 3 are reported. When
    // the tag of the whole record is damaged, the settings inside are lost even if they are
    // intact, but the directories after it are still found.
    const struct
    {
        const char* what;
        std::string bytes;
        std::string title;
        std::string warning;
        int mode;
        std::vector<std::string> names;
        // A directories record replaces the old entries: reading "/kept/" leaves number 5 only.
        // With a wrong start marker none remain, and with a wrong end marker the entries already
        // read are kept.
        std::map<int, std::string> directories;
        // The message's last line; empty when it names nothing.
        std::string leftOut;
    } cases[] = {
        {"no magic", StoredBytes().U32(0x01020304).Str() + browse + End, "File Load", "Old file format, or corrupt file",
         AM_MUI, {"Mine"}, before, ""},
        {"newer render settings", Magic + renderRoom + StoredBytes().U32(7).U32(2).U32(0x12345).Str() + kept + End,
         "Unknown Render Settings Chunk", "Unknown Render Settings Chunk", AM_RENDERROOM, {}, {{5, "/kept/"}},
         "Left out: the render settings, of a newer kind."},
        {"a billion render settings", Magic + browse + StoredBytes().U32(7).U32(1).U32(1000000000).Str() + kept + End,
         "File Load", "Damaged settings file: more render settings than the file holds", AM_BUI, {}, {{5, "/kept/"}},
         "Left out: the render settings."},
        {"a render setting of no layout", Magic + browse + StoredBytes().U32(7).U32(1).U32(1).U32(5000).Str() + End,
         "File Load", "Damaged settings file: a render setting cannot be read", AM_BUI, {}, before,
         "Left out: render setting 1."},
        {"a render setting cut short", Magic + browse + StoredBytes().U32(7).U32(1).U32(2).Str() + Setting("x", 1),
         "File Load", "Damaged settings file: a render setting cannot be read", AM_BUI, {"x"}, before,
         "Left out: render setting 2 and everything after it."},
        {"the render-settings tag damaged",
         Magic + browse + StoredBytes().U32(0x107).U32(1).U32(1).Str() + Setting("Mine", 640) + kept + End,
         "File Load", "Damaged settings file: a record is of no known kind", AM_BUI, {}, {{5, "/kept/"}},
         "Left out: a record of no known kind."},
        {"a render setting whose end tag is damaged",
         Magic + browse + StoredBytes().U32(7).U32(1).U32(3).Str() + Setting("x", 1) + DamagedEnd(Setting("y", 2)) +
             Setting("z", 3) + kept + End,
         "File Load", "Damaged settings file: a render setting cannot be read", AM_BUI, {"x", "z"}, {{5, "/kept/"}},
         "Left out: render setting 2."},
        {"two render settings damaged",
         Magic + browse + StoredBytes().U32(7).U32(1).U32(4).Str() + DamagedEnd(Setting("w", 1)) + Setting("x", 1) +
             DamagedEnd(Setting("y", 2)) + Setting("z", 3) + kept + End,
         "File Load", "Damaged settings file: a render setting cannot be read", AM_BUI, {"x", "z"}, {{5, "/kept/"}},
         "Left out: render setting 1, render setting 3."},
        {"a render setting whose name tag is damaged",
         Magic + browse + StoredBytes().U32(7).U32(1).U32(1).Str() + Setting("y", 2).replace(4, 4, "\x2a\x24\0\0") +
             kept + End,
         "File Load", "Damaged settings file: a render setting cannot be read", AM_BUI, {}, {{5, "/kept/"}},
         "Left out: render setting 1."},
        {"a file cut after a record", Magic + renderRoom + StoredBytes().U32(20).U8(9).Str(), "File Load",
         "Damaged settings file: it ends before its last record", AM_RENDERROOM, {}, before, ""},
        {"directories with a wrong marker",
         Magic + browse + StoredBytes().U32(22).U32(0x801005).I32(0).U32(0x801004).Str() + End, "File Load",
         "Damaged settings file: the last directories cannot be read", AM_BUI, {}, {},
         "Left out: the last directories."},
        {"directories without an end marker",
         Magic + browse + StoredBytes().U32(22).U32(0x801003).I32(1).I32(3).S("/x/").U32(0x801003).Str() + End,
         "File Load", "Damaged settings file: the last directories cannot be read", AM_BUI, {}, {{3, "/x/"}},
         "Left out: some of the last directories."},
    };
    const std::string path = folder.File(SettingsFile::FileName);
    std::vector<std::pair<std::string, std::string>> copies;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The expected name for this case: the first copy gets ".bad", the second ".bad2", the
        // third ".bad3", because the copies of earlier cases stay in the folder.
        const std::string aside = path + ".bad" + (copies.empty() ? "" : std::to_string(copies.size() + 1));
        // Emptied for each case, or a directory read in an earlier one would still be there.
        dirs = LastWorkingDirHolder();
        AppSettings s = Used(dirs);
        // The recorder is shared by all cases, so only the increase by one can be checked.
        const std::size_t dialogs = ui.Dialogs().size();
        EXPECT_FALSE(Load(s, c.bytes));
        EXPECT_EQ(s.startupMode, c.mode);
        EXPECT_EQ(Names(s), c.names);
        EXPECT_EQ(dirs.Entries(), c.directories);
        ASSERT_EQ(ui.Dialogs().size(), dialogs + 1);
        EXPECT_EQ(ui.Dialogs().back().info.title, c.title);
        const std::string& message = ui.Dialogs().back().info.message;
        // Finding the text at position 0 means that the message starts with it.
        EXPECT_EQ(message.rfind(c.warning, 0), 0u) << message;
        // The line must be there exactly when the case names something left out, so a message that
        // claims a loss without one fails too.
        EXPECT_EQ(message.find("Left out:") != std::string::npos, !c.leftOut.empty()) << message;
        // The line breaks on both sides make this match the whole line, so an extra item in the
        // list would fail.
        if (!c.leftOut.empty())
            EXPECT_NE(message.find("\n" + c.leftOut + "\n"), std::string::npos) << message;
        EXPECT_NE(message.find("kept as \"" + aside + "\""), std::string::npos) << message;
        EXPECT_EQ(FileBytes(aside), c.bytes);
        // The damaged file was moved, not copied, which leaves the name free for the save below.
        EXPECT_FALSE(FileExist(path));
        ASSERT_TRUE(file.Save(s, AM_MUI));
        EXPECT_EQ(FileBytes(path), SettingsFile::Bytes(s, AM_MUI));
        copies.emplace_back(aside, c.bytes);
        // Every copy so far is read again after each save, so overwriting any of the earlier ones
        // shows at once.
        for (const auto& [name, bytes] : copies)
            EXPECT_EQ(FileBytes(name), bytes) << "neither the save nor a later damaged start writes over " << name;
    }
}

// Something that is no file at all is set aside the same way; a damaged
// file that cannot be set aside is never written over.
TEST_F(Settings, UnreadableFilesAreSetAsideOrLeftAlone)
{
    const std::string path = folder.File(SettingsFile::FileName);
    // A folder under the settings file's name stands for something that cannot be read as a file.
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    AppSettings s = Used(dirs);
    EXPECT_FALSE(file.Load(s, 5));
    // Nothing could be read, so the settings stay as they were, render settings included.
    EXPECT_EQ(s.startupMode, AM_MUI);
    EXPECT_EQ(Names(s), std::vector<std::string>{"Mine"});
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_NE(ui.Dialogs()[0].info.message.find("is not a regular file"), std::string::npos);
    EXPECT_TRUE(VornDirExist(path + ".bad"));
    // Works only because the folder was moved out of the way first.
    ASSERT_TRUE(file.Save(s, AM_MUI));
    EXPECT_EQ(FileBytes(path), SettingsFile::Bytes(s, AM_MUI));

    // The first place is taken by that folder, with something in it: the
    // next name is taken instead.
    ASSERT_FALSE(folder.Write("Arvelle.ini.bad/taken", "x").empty());
    // Four bytes that are not the magic are enough to make the file count as damaged.
    const std::string damaged = StoredBytes().U32(0x01020304).Str();
    folder.Write(SettingsFile::FileName, damaged);
    EXPECT_FALSE(SettingsFile(UserFileFolder(folder.Path(), std::string())).Load(s, 5));
    EXPECT_EQ(FileBytes(path + ".bad2"), damaged);
    EXPECT_EQ(FileBytes(path + ".bad/taken"), "x");

    // With every name taken, the damaged file cannot be set aside: it is
    // never written over.
    for (int n = 3; n <= SettingsFile::MaxSetAsideCopies; ++n)
        folder.Write("Arvelle.ini.bad" + std::to_string(n), "earlier");
    // Load and the Save after it go to the same object here. Both names used above and the ones
    // just written fill every place up to the limit, so the load finds no free name and the save
    // has to refuse.
    const SettingsFile fresh{UserFileFolder(folder.Path(), std::string())};
    folder.Write(SettingsFile::FileName, damaged);
    EXPECT_FALSE(fresh.Load(s, 5));
    EXPECT_NE(ui.Dialogs().back().info.message.find("leaves it as it is"), std::string::npos);
    EXPECT_FALSE(fresh.Save(s, AM_MUI));
    EXPECT_EQ(FileBytes(path), damaged);
    // The last possible copy must also be intact: running out of names is no reason to reuse one.
    EXPECT_EQ(FileBytes(path + ".bad" + std::to_string(SettingsFile::MaxSetAsideCopies)), "earlier");
}

TEST_F(Settings, AFileEndingBetweenRecordsKeepsWhatCameBefore)
{
    AppSettings s;
    // The mode record is whole; after it come a tag 20, a single byte and no end. The mode must
    // survive although Load answers false.
    EXPECT_FALSE(Load(s, Magic + StoredBytes().U32(8).I32(3).U32(20).U8(9).Str()));
    EXPECT_EQ(s.startupMode, AM_RENDERROOM);
    ASSERT_EQ(ui.Dialogs().size(), 1u) << "a file not read whole is told";
    EXPECT_EQ(ui.Dialogs()[0].info.message.rfind("Damaged settings file: it ends before its last record", 0), 0u);
}
