#include "renderroom/PlanetKeeper.h"

#include "VornCore/Core.h"
#include "services/LoadingScope.h"
#include "shell/MainWindow.h"

PlanetKeeper::PlanetKeeper()
    : planet(globalCore->SaveSnapshot()), rotationPosition(globalCore->GetRelativeRotationPosition()),
      sunPosition(globalCore->GetBUISunPosition()), yearTime(globalCore->GetBUIYearTime()),
      modified(globalCore->IsModified())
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
    globalCore->SetModified(modified);
}
