#pragma once

#include "VornCore/Core.h"
#include "VornCore/Satellite.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

// What the planet wizard's files share: the places both the controls and
// the previews use, and the ways to the main window and the sun.
namespace planetwizard
{
constexpr int ReadoutY = 255;
constexpr int StatusWidth = 180;

inline MainWindow* TheMainWindow()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

// The world's sun: the first satellite of the sun type.
inline Sun* FindSun(Core& core)
{
    TList<Satellite*>& satellites = core.Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (auto* sun = dynamic_cast<Sun*>(satellites.GetAt(i)))
            return sun;
    return nullptr;
}
} // namespace planetwizard
