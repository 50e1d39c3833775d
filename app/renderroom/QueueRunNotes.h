#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Why jobs of a queue run were left as they were, told once when the run
// ends rather than one question per job: a queue of many jobs that cannot
// run would otherwise hold the user at each. Only the first few reasons are
// kept; the rest are counted.
class QueueRunNotes
{
public:
    static constexpr std::size_t Kept = 10;

    void Clear();
    void Add(const std::string& note);
    bool Empty() const { return count == 0; }
    std::size_t Count() const { return count; }
    const std::string& First() const { return notes.front(); }
    // The kept reasons, one a line, and how many more there were.
    std::string Text() const;

private:
    std::vector<std::string> notes;
    std::size_t count = 0;
};
