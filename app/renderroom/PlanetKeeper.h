#pragma once

#include <memory>
#include <string>
#include <vector>

class MainWindow;
class VornUplinkEntry;

// The user's planet, time of day and year as they were before a queue run,
// and the modified flag: rendering jobs, each in its own planet and time, is
// no change to the planet. What the run changed of the jobs themselves (a
// job rendered and no longer queued, a panorama's faces made square) is
// saved with the planet, so such a change marks it. Made and restored with a
// core present.
class PlanetKeeper
{
public:
    explicit PlanetKeeper(const std::vector<std::unique_ptr<VornUplinkEntry>>& jobs);
    PlanetKeeper(const PlanetKeeper&) = delete;
    PlanetKeeper& operator=(const PlanetKeeper&) = delete;

    // The planet back, its time and light, and the main window's render camera.
    void Restore(MainWindow& main) const;

private:
    // What a run may change of a job.
    struct JobRunState
    {
        const VornUplinkEntry* job;
        bool rendered;
        bool queued;
        int width;
        int height;

        bool operator==(const JobRunState& other) const;
    };

    std::vector<JobRunState> JobStates() const;

    const std::vector<std::unique_ptr<VornUplinkEntry>>& jobs;
    const std::vector<JobRunState> jobsBefore;
    const std::string planet;
    const float rotationPosition;
    const float sunPosition;
    const float yearTime;
    const bool modified;
};
