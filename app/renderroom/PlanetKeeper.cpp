/*
 * Takes the planet, its times and the modified flag at construction and puts them back in Restore
 * once the queue has run. The queue is held by reference and its jobs are read at both ends, so it
 * must outlive the keeper.
 */
#include "renderroom/PlanetKeeper.h"

#include <tuple>

#include "VornCore/Core.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/LoadingScope.h"
#include "shell/MainWindow.h"

// JobStates reads the member jobs, so jobs has to stay declared before jobsBefore in the class.
PlanetKeeper::PlanetKeeper(const std::vector<std::unique_ptr<VornUplinkEntry>>& queue)
    : jobs(queue), jobsBefore(JobStates()), planet(globalCore->SaveSnapshot()),
      rotationPosition(globalCore->GetRelativeRotationPosition()), sunPosition(globalCore->GetBUISunPosition()),
      yearTime(globalCore->GetBUIYearTime()), modified(globalCore->IsModified())
{
}

void PlanetKeeper::Restore(MainWindow& main) const
{
    // An empty snapshot is not loaded; the times, the camera and the flag are still put back.
    if (!planet.empty())
    {
        const LoadingScope loading;
        globalCore->LoadSnapshot(planet);
    }
    // The planet body holds no time: each job left its own.
    globalCore->SetRelativeRotationPosition(rotationPosition, false);
    globalCore->SetBUISunPosition(sunPosition);
    globalCore->SetBUIYearTime(yearTime);
    // Comes after the sun position and times are back, so that the light is worked out from the
    // restored values.
    globalCore->UpdateForLightSourceChanges();
    main.SetRenderCamera(globalCore->GetCurrentCamera());
    // Set last, so that it overrides whatever the calls above did to the flag.
    globalCore->SetModified(modified || JobStates() != jobsBefore);
}

bool PlanetKeeper::JobRunState::operator==(const JobRunState& other) const
{
    return std::tie(job, rendered, queued, width, height) ==
           std::tie(other.job, other.rendered, other.queued, other.width, other.height);
}

std::vector<PlanetKeeper::JobRunState> PlanetKeeper::JobStates() const
{
    std::vector<JobRunState> states;
    states.reserve(jobs.size());
    // Jobs are compared by address and in queue order, so adding, removing or reordering jobs
    // counts as a change as well.
    for (const auto& job : jobs)
        states.push_back({job.get(), job->IsRendered(), job->IsQueued(), job->GetWidth(), job->GetHeight()});
    return states;
}
