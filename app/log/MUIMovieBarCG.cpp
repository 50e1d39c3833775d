/*
 * Connects the movie bar to the app's path playback: the marker seeks and interrupts playback, and
 * the range ends set the part played.
 */
#include "log/MUIMovieBarCG.h"

#include "VornUI/VornButtonToggle.h"
#include "log/VornMUIMovieEdit.h"
#include "shell/VornApp.h"

namespace
{
// The id the bar reports its position marker's press and release with.
constexpr unsigned MarkerId = 102;
} // namespace

MUIMovieBarCG::~MUIMovieBarCG() = default;

void MUIMovieBarCG::ControlSelected(unsigned id, VornControl*)
{
    VornApp* app = GetVornApp();
    if (id == MarkerId && app->IsPathPlaying())
        app->StopPathPlayback();
}

void MUIMovieBarCG::ControlUnSelected(unsigned id, VornControl*)
{
    // The press stops playback without touching the play toggle here, so a toggle still on means
    // playback is to go on after the release.
    const VornButtonToggle* play = owner->GetPlayToggle();
    if (id == MarkerId && play != nullptr && play->GetOn())
        GetVornApp()->StartPathPlayback();
}

void MUIMovieBarCG::TimeDrag(unsigned, VornControl*) { SeekToBar(); }

void MUIMovieBarCG::StartTimeDrag(unsigned, VornControl*)
{
    VornApp* app = GetVornApp();
    // The bar gives fractions: a duration of 40 with the start at 0.25 sets 10.
    app->SetPathRangeStart(app->GetPathDuration() * owner->GetMovieBar().GetStart());
    SeekToBar();
}

void MUIMovieBarCG::EndTimeDrag(unsigned, VornControl*)
{
    VornApp* app = GetVornApp();
    app->SetPathRangeEnd(app->GetPathDuration() * owner->GetMovieBar().GetEnd());
    SeekToBar();
}

void MUIMovieBarCG::SeekToBar() { GetVornApp()->SeekPathToFraction(owner->GetMovieBar().GetValue()); }
