#pragma once

#include <memory>
#include <string>
#include <vector>

class RandomQueueNode;

// The history of a randomise strip: entry 0 stands for what the user started
// from, later entries for rolled states; the last entry is always the empty
// one of the state on show until the user moves away from it. At most
// MaxEntries entries; the oldest rolled state gives way first.
class RandomiseHistory
{
public:
    static constexpr int MaxEntries = 10;

    RandomiseHistory();
    ~RandomiseHistory();
    RandomiseHistory(const RandomiseHistory&) = delete;
    RandomiseHistory& operator=(const RandomiseHistory&) = delete;

    bool IsActive() const { return position >= 0; }
    // Position 0 with one empty entry; nothing when already active.
    void Enter();
    // After a roll: drops the redo states, makes room by dropping entry 1
    // when full, moves on and appends the empty entry of the new state.
    void AddRolledState();
    bool CanUndo() const { return position > 0; }
    bool CanRedo() const { return IsActive() && position + 1 < Count(); }
    // Moves the position by step (-1 or +1) when allowed; false otherwise.
    bool Move(int step);
    // Deletes every entry, last first; position -1.
    void Leave();

    int Position() const { return position; }
    int Count() const { return static_cast<int>(entries.size()); }
    RandomQueueNode& Current() { return *entries[static_cast<std::size_t>(position)]; }
    RandomQueueNode& At(int index) { return *entries[static_cast<std::size_t>(index)]; }

    // "Origional Texture" at entry 0, else "Random Texture", as
    // "%s [%d:%d]" with the position + 1 and the number of entries.
    std::string Label() const;

private:
    std::vector<std::unique_ptr<RandomQueueNode>> entries;
    int position = -1;
};
