#include "log/MUIMovieButtonsCG.h"

#include "log/VornMUIMovieEdit.h"
#include "shell/VornApp.h"

namespace
{
bool IsJump(unsigned id)
{
    return id == VornMUIMovieEdit::GoToStartId || id == VornMUIMovieEdit::GoToEndId;
}
} // namespace

MUIMovieButtonsCG::~MUIMovieButtonsCG() = default;

void MUIMovieButtonsCG::ControlSelected(unsigned id, VornControl*)
{
    ForgetEndedActivity();
    if (recording)
    {
        SetOnControl(VornMUIMovieEdit::RecordId, false, nullptr);
        recording = false;
        owner->Stop();
        if (id == VornMUIMovieEdit::PlayId)
            SetOnControl(VornMUIMovieEdit::PlayId, false, nullptr);
        if (!IsJump(id))
            return;
    }
    if (playing)
    {
        SetOnControl(VornMUIMovieEdit::PlayId, false, nullptr);
        if (id == VornMUIMovieEdit::RecordId)
            SetOnControl(VornMUIMovieEdit::RecordId, false, nullptr);
        playing = false;
        owner->Stop();
        if (!IsJump(id))
            return;
    }
    switch (id)
    {
    case VornMUIMovieEdit::GoToStartId:
        owner->GoToStart();
        break;
    case VornMUIMovieEdit::PlayId:
        owner->Play();
        playing = true;
        break;
    case VornMUIMovieEdit::RecordId:
        owner->Record();
        recording = true;
        break;
    case VornMUIMovieEdit::GoToEndId:
        owner->GoToEnd();
        break;
    default:
        break;
    }
}

void MUIMovieButtonsCG::ControlUnSelected(unsigned id, VornControl*)
{
    if (!recording && !playing)
        return;
    if (id == VornMUIMovieEdit::PlayId || id == VornMUIMovieEdit::RecordId)
    {
        owner->Stop();
        recording = playing = false;
    }
}

// A playback that ran to its end, a stop by key or the reset tool end what
// the buttons started without a press here; a flag left for it would make
// the next press only "end" what no longer runs.
void MUIMovieButtonsCG::ForgetEndedActivity()
{
    const VornApp* app = GetVornApp();
    if (recording && !app->GetShowRecording())
        recording = false;
    if (playing && !app->IsPathPlaying())
        playing = false;
}
