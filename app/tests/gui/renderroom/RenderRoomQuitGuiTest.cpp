// Quitting the program with Ctrl+Q pressed in the render room's job table
// while a job's settings editor is open: the room lets go of its windows and
// the program ends cleanly. It ends the process's program, so it runs alone.
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "QuitWithCtrlQ.h"
#include "RealPointer.h"
#include "RenderRoomTest.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornMonsterBox.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornMUIUplinkSettingsEdit.h"
#include "shell/MainAppWindow.h"

namespace
{
class RenderRoomQuit : public RenderRoomTest
{
protected:
    void TearDown() override
    {
        if (app == nullptr || !app->HasQuit())
        {
            RenderRoomTest::TearDown();
            return;
        }
        // Nothing of the program is left to put back.
        scoped.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};
} // namespace

TEST_F(RenderRoomQuit, CtrlQInTheRoomQuitsCleanly)
{
    if (::testing::UnitTest::GetInstance()->test_to_run_count() > 1)
        GTEST_SKIP() << "quits the program, so it runs alone";
    AddJob(VornUplinkEntry::Still, "still.png");
    AddJob(VornUplinkEntry::Movie, "movie.mov");
    room->RebuildList();
    EmbeddedArvelle::Pump(30);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] {
        room->OpenJobSettings(0, 2);
        return room->GetJobEditor() != nullptr && room->GetJobEditor()->IsShown();
    }, EffectWaitMs));
    main->GetFrame()->Raise();
    // The key is pressed where the user left the keyboard: in the job
    // table, clicked with the real pointer.
    VornControl* cell = room->GetTable()->GetRowColumn(1, UplinkJobTable::NameColumn);
    ASSERT_NE(cell, nullptr);
    realpointer::ClickAt(realpointer::ScreenCentre(cell));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return room->GetSelectedRow() == 1; }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    EXPECT_TRUE(QuitWithCtrlQ()) << "Ctrl+Q did not reach the frame";
    EXPECT_TRUE(app->HasQuit());
    EXPECT_EQ(app->GetMainWindow(), nullptr);
    EXPECT_EQ(globalCore, nullptr);
}
