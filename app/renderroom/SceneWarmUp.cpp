/*
 * Brings the scene's objects up to date for a camera one after another, reporting progress before
 * each.
 */
#include "renderroom/SceneWarmUp.h"

#include <wx/app.h>

#include "VornCore/Core.h"
#include "VornCore/RenderObject.h"
#include "shell/VornApp.h"

void ReportRestoreStep(const std::string& status, float progress)
{
    if (VornApp* app = dynamic_cast<VornApp*>(wxTheApp))
    {
        if (!status.empty())
            app->SetStatusText(status, false);
        app->SetProgress(progress, false);
    }
}

void WarmUpSceneForCamera(Camera* camera)
{
    if (globalCore == nullptr || camera == nullptr)
        return;
    FunContext* ctx = globalCore->BaseFunContext();
    auto& scene = globalCore->SceneObjects();
    const int n = scene.Count();
    for (int i = 0; i < n; ++i)
    {
        // With four objects this reports 0, 25, 50 and 75; an empty scene never reaches the
        // division.
        ReportRestoreStep(std::string(), static_cast<float>(i * (1.0 / n) * 100.0));
        RenderObject* object = scene.GetAt(i);
        // Round 0 is the first call, so an object that keeps answering 0 gets 21 calls before the
        // loop moves on.
        for (int round = 0; round <= 20 && object->UpdateForCamera(camera, ctx) == 0; ++round)
        {
        }
    }
}
