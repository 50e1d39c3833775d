#pragma once

#include <cstddef>
#include <string>

class MainWindow;

// The user's planet, time of day and year as they were before a queue run,
// and the modified flag: rendering jobs, each in its own planet and time, is
// no change to the planet. A job the run rendered is saved as rendered
// though: quitting unasked would lose that, and the job would render again.
// Made and restored with a core present.
class PlanetKeeper
{
public:
    PlanetKeeper();
    PlanetKeeper(const PlanetKeeper&) = delete;
    PlanetKeeper& operator=(const PlanetKeeper&) = delete;

    // The planet back, its time and light, and the main window's render camera.
    void Restore(MainWindow& main) const;

private:
    const std::string planet;
    const float rotationPosition;
    const float sunPosition;
    const float yearTime;
    const bool modified;
    const std::size_t renderedJobs;
};
