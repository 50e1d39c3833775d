#pragma once

#include <string>

class VornUplinkEntry;

// Marks the planet changed when an edit of a render job changed what a save
// writes of it. The job tables and panels reach a job through many boxes,
// toggles and buttons; each such edit is bracketed by one of these, so none
// can change the file's jobs unasked.
class JobEditMark
{
public:
    explicit JobEditMark(const VornUplinkEntry* job);
    JobEditMark(const JobEditMark&) = delete;
    JobEditMark& operator=(const JobEditMark&) = delete;
    ~JobEditMark();

private:
    static std::string Saved(const VornUplinkEntry& job);

    const VornUplinkEntry* job;
    const std::string before;
};
