// Log entries and scene states made from the world, restored into it, and
// copied.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "browse/VornLogEntry.h"
#include "browse/VornStateEntry.h"
#include "view/AnimationCallBack.h"

namespace
{
// A core with its default world.
class WorldEntries : public ::testing::Test
{
protected:
    // The order is fixed: VornInitialize hands out the core, and Initialize then runs on it. This
    // happens before each test, so camera, rotation or scene states changed by one test do not
    // reach the next.
    void SetUp() override
    {
        core = VornInitialize(std::string());
        core->Initialize(nullptr);
    }
    void TearDown() override { VornUninitialize(core); }

    // The camera's position, which GetPosition writes into p. The camera is asked for anew on each
    // call instead of being kept, so the answer is also right after a restore that put another
    // camera object in place.
    Vec3d Eye() const
    {
        Vec3d p;
        core->GetCurrentCamera()->GetPosition(p, core->BaseFunContext());
        return p;
    }

    Core* core = nullptr;
};
} // namespace

// Minutes are padded with a blank to two places, seconds with a zero to two places and one
// decimal. 754.25 is 12 * 60 + 34.25, and the tie in the last digit goes down, to 34.2.
TEST(LogEntryText, DurationsReadAsMinutesAndSeconds)
{
    EXPECT_EQ(VornLogEntry::DurationText(65.5), " 1m 05.5s");
    EXPECT_EQ(VornLogEntry::DurationText(0.0), " 0m 00.0s");
    EXPECT_EQ(VornLogEntry::DurationText(754.25), "12m 34.2s");
}

TEST_F(WorldEntries, AnEntryKeepsTheWorldItsTimesAndPlace)
{
    // A quarter turn is shown as 0.25 * 360 = 90.00 degrees, and half a year as 180.00. The entry
    // keeps the fraction itself in rotationPosition beside the text.
    core->SetRelativeRotationPosition(0.25f, false);
    core->SetBUIYearTime(0.5f);
    core->GetCurrentCamera()->SetPosition(Vec3d(0.0, 7000000.0, 0.0), core->BaseFunContext());
    CameraPathRecorder path(33);
    // Kind 0 is a place: although it is given a recorder, it ends with no duration text and no
    // camera path.
    const VornLogEntry place(0, path);
    EXPECT_EQ(place.title, "Untitled");
    EXPECT_EQ(place.description, "Enter Description Here....");
    EXPECT_EQ(place.rotationText, "90.00");
    EXPECT_EQ(place.yearText, "180.00");
    EXPECT_FLOAT_EQ(place.rotationPosition, 0.25f);
    EXPECT_FALSE(place.snapshot.empty());
    EXPECT_FALSE(place.latitudeText.empty());
    EXPECT_FALSE(place.longitudeText.empty());
    EXPECT_TRUE(place.durationText.empty());
    EXPECT_FALSE(place.cameraPath.HasPath());

    // The flag is up only while the entry is made. It is down again before Restore is tried, so
    // the refusal below comes from the entry's empty snapshot and not from a core that is still
    // loading.
    core->SetLoading(1);
    const VornLogEntry whileLoading(0, path);
    core->SetLoading(0);
    EXPECT_TRUE(whileLoading.snapshot.empty()) << "no snapshot while the core loads a planet";
    EXPECT_FALSE(whileLoading.Restore());
}

TEST_F(WorldEntries, AMovieEntryCopiesThePathWithoutItsListener)
{
    // The recorder's clock. The lambda holds this variable by reference, so adding to it moves the
    // recorder's time on without any waiting.
    long now = 0;
    CameraPathRecorder path(33, [&] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now)); });
    // Adds nothing to its base class: only its address counts, which the recorder holds and the
    // entry's copy of the path must not.
    struct : AnimationCallBack
    {
    } listener;
    path.SetListener(&listener);
    path.StartRecording();
    for (int i = 0; i < 10; ++i)
    {
        now += 40;
        path.RecordSample(core->GetCurrentCamera());
    }
    path.StopRecording();
    path.SetPlaybackDuration(65.5);
    VornLogEntry movie(VornLogEntry::MovieKind, path);
    EXPECT_EQ(movie.durationText, " 1m 05.5s");
    // Eleven samples from ten RecordSample calls: the total is not simply the number of calls in
    // the loop.
    EXPECT_EQ(movie.cameraPath.TotalSamples(), 11);
    EXPECT_EQ(movie.cameraPath.GetListener(), nullptr);

    // Set so that the copy has something to drop: copying an entry clears this flag, while the
    // snapshot, the thumbnail and the path come along.
    movie.rotationFlag = true;
    movie.thumbnail = std::make_unique<wxImage>(2, 2);
    const VornLogEntry copy(movie);
    EXPECT_FALSE(copy.rotationFlag);
    ASSERT_TRUE(copy.thumbnail);
    // Compares the pixel buffers, not the wxImage objects: a plain wxImage copy shares its
    // reference-counted pixels, so two separate objects alone would prove nothing.
    EXPECT_NE(copy.thumbnail->GetData(), movie.thumbnail->GetData()) << "the copy has its own thumbnail";
    EXPECT_EQ(copy.snapshot, movie.snapshot);
    EXPECT_EQ(copy.cameraPath.TotalSamples(), 11);
}

TEST_F(WorldEntries, RestoringBringsThePlanetBackAndKeepsTheFraming)
{
    const Vec3d there(0.0, 0.0, 7000000.0);
    core->GetCurrentCamera()->SetPosition(there, core->BaseFunContext());
    core->SetRelativeRotationPosition(0.75f, false);
    CameraPathRecorder path(33);
    // The entry takes its snapshot here. Everything changed after this line must be undone by
    // Restore, except the framing.
    VornLogEntry entry(0, path);
    entry.rotationFlag = true;

    core->GetCurrentCamera()->SetPosition(Vec3d(7000000.0, 0.0, 0.0), core->BaseFunContext());
    // Changed after the snapshot was taken, so a width brought back from the snapshot would show
    // up as something other than 321.
    core->GetCurrentCamera()->imageWidth = 321;
    core->SetRelativeRotationPosition(0.1f, false);
    core->SetBUIYearTime(0.9f);
    ASSERT_TRUE(entry.Restore()) << core->FileError();
    EXPECT_NEAR((Eye() - there).Length(), 0.0, 1e-6);
    EXPECT_EQ(core->GetCurrentCamera()->imageWidth, 321) << "the view's framing stays";
    EXPECT_FLOAT_EQ(core->GetRelativeRotationPosition(), 0.75f);
    EXPECT_FLOAT_EQ(core->GetBUIYearTime(), entry.yearPosition);

    entry.snapshot = "not a planet";
    // Stands for the whole world: had the failed load begun to replace it, the core would hold
    // another camera.
    Camera* before = core->GetCurrentCamera();
    EXPECT_FALSE(entry.Restore());
    EXPECT_EQ(core->GetCurrentCamera(), before) << "a snapshot that cannot load leaves the world";
}

TEST_F(WorldEntries, StateEntriesTakeTheWorldsWeightsAndRename)
{
    // The entry reads the core's states as it is constructed. They are then removed from the core,
    // so the names and weights checked below can only come from the entry's own values.
    core->AppendSceneState({"Dawn", 0, 0.5});
    core->AppendSceneState({"Storm", 0, 1.0});
    VornStateEntry state;
    core->RemoveSceneState("Dawn");
    core->RemoveSceneState("Storm");
    EXPECT_EQ(state.title, "Untitled");
    ASSERT_EQ(state.values.size(), 2u);
    EXPECT_DOUBLE_EQ(state.values[1].weight, 1.0);
    state.RenameState("Storm", "Gale");
    // No state is called Fog, so this rename changes nothing and adds nothing.
    state.RenameState("Fog", "Mist");
    EXPECT_EQ(state.values[0].name, "Dawn");
    EXPECT_EQ(state.values[1].name, "Gale");
}
