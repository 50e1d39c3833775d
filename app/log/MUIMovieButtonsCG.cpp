#include "log/MUIMovieButtonsCG.h"

#include "log/VornMUIMovieEdit.h"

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
