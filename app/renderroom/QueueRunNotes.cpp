/*
 * Stores the first notes in full but counts each one, so Text can still say how many were left
 * out.
 */
#include "renderroom/QueueRunNotes.h"

void QueueRunNotes::Clear()
{
    notes.clear();
    count = 0;
}

void QueueRunNotes::Add(const std::string& note)
{
    if (notes.size() < Kept)
        notes.push_back(note);
    ++count;
}

std::string QueueRunNotes::Text() const
{
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? "" : "\n") + note;
    // After 12 notes, 10 are listed and the last line reads "... and 2 more jobs."
    if (count > notes.size())
    {
        const std::size_t more = count - notes.size();
        text += "\n... and " + std::to_string(more) + (more == 1 ? " more job." : " more jobs.");
    }
    return text;
}
