/*
 * Keeps an undo list as a vector of entries and a position, with -1 for inactive. Enter must come
 * first; each roll then cuts off whatever follows the position and appends one entry, so the
 * position ends on the last one.
 */
#include "random/RandomiseHistory.h"

#include <cstdio>

#include "random/RandomQueueNode.h"

RandomiseHistory::RandomiseHistory() = default;

RandomiseHistory::~RandomiseHistory()
{
    Leave();
}

void RandomiseHistory::Enter()
{
    if (IsActive())
        return;
    position = 0;
    entries.push_back(std::make_unique<RandomQueueNode>());
}

void RandomiseHistory::AddRolledState()
{
    if (!IsActive())
        return;
    while (position < Count() - 1)
        entries.pop_back();
    if (Count() >= MaxEntries)
    {
        // Entry 0 is spared because it stands for the starting object. With 10 entries and
        // position 9, this leaves 9 entries and position 8, and the lines below bring back 10 and
        // 9.
        entries.erase(entries.begin() + 1);
        --position;
    }
    ++position;
    entries.push_back(std::make_unique<RandomQueueNode>());
}

bool RandomiseHistory::Move(int step)
{
    if (step == 0 || (step < 0 ? !CanUndo() : !CanRedo()))
        return false;
    position += step < 0 ? -1 : 1;
    return true;
}

void RandomiseHistory::Leave()
{
    // Popping one by one fixes the order of destruction, which clear() would not promise.
    while (!entries.empty())
        entries.pop_back();
    position = -1;
}

std::string RandomiseHistory::Label() const
{
    const char* text = position == 0 ? "Origional Texture" : "Random Texture";
    char label[64];
    std::snprintf(label, sizeof label, "%s [%d:%d]", text, position + 1, Count());
    return label;
}
