#include "renderroom/PlanetKeeper.h"

#include <algorithm>

#include "VornCore/Core.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/LoadingScope.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
std::size_t KeeperRenderedJobs()
{
    const auto& jobs = GetVornApp()->GetApplicationData().RenderJobs();
    return static_cast<std::size_t>(
        std::count_if(jobs.begin(), jobs.end(), [](const auto& job) { return job->IsRendered(); }));
}
} // namespace

PlanetKeeper::PlanetKeeper()
    : planet(globalCore->SaveSnapshot()), rotationPosition(globalCore->GetRelativeRotationPosition()),
      sunPosition(globalCore->GetBUISunPosition()), yearTime(globalCore->GetBUIYearTime()),
      modified(globalCore->IsModified()), renderedJobs(KeeperRenderedJobs())
{
}

void PlanetKeeper::Restore(MainWindow& main) const
{
    if (!planet.empty())
    {
        const LoadingScope loading;
        globalCore->LoadSnapshot(planet);
    }
    // The planet body holds no time: each job left its own.
    globalCore->SetRelativeRotationPosition(rotationPosition, false);
    globalCore->SetBUISunPosition(sunPosition);
    globalCore->SetBUIYearTime(yearTime);
    globalCore->UpdateForLightSourceChanges();
    main.SetRenderCamera(globalCore->GetCurrentCamera());
    globalCore->SetModified(modified || KeeperRenderedJobs() != renderedJobs);
}
