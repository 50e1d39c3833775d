/*
 * Passes player button events to the log editor: play starts on the press, everything else,
 * including stopping, happens on release.
 */
#include "log/MUILogMoviePlayerCG.h"

#include "log/VornMUILogEdit.h"

MUILogMoviePlayerCG::~MUILogMoviePlayerCG() = default;

void MUILogMoviePlayerCG::ControlSelected(unsigned id, VornControl*)
{
    if (id == VornMUILogEdit::PlayId)
        editor->PlayMovie();
}

void MUILogMoviePlayerCG::ControlUnSelected(unsigned id, VornControl*)
{
    switch (id)
    {
    case VornMUILogEdit::StartId:
        editor->GoToMovieStart();
        break;
    // Play is a toggle, so this event means it was turned off, not that a click ended.
    case VornMUILogEdit::PlayId:
        editor->StopMovie();
        break;
    case VornMUILogEdit::EndId:
        editor->GoToMovieEnd();
        break;
    case VornMUILogEdit::JumpId:
        editor->JumpToEntry();
        break;
    default:
        break;
    }
}
