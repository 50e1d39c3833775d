// The core of the harnesses that read planets: the program's node factories
// registered by id, as its plug-in folder gives them, and the default world.
// Include it last: the fractal plug-in's Plugin export hides the class name.
#pragma once

#include <memory>
#include <string>

#include "FuncPlugTable.h"
#include "SilentUIServices.h"
#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "NewFractalPlugs.h"

inline Core& FuzzCore()
{
    static Core* core = [] {
        static SilentUIServices services;
        SetGlobalUIServices(&services);
        Core* made = VornInitialize(std::string());
        Devidarezid& registry = made->Registry();
        registry.Register(std::make_unique<FMonofractalPlug>());
        registry.Register(std::make_unique<FHeterofractalPlug>());
        registry.Register(std::make_unique<FMultifractalPlug>());
        registry.Register(std::make_unique<FMountainFracPlug>());
        registry.Register(std::make_unique<FNewMultiFracPlug>());
        for (int i = 0; i < NumFuncPlugs(); ++i)
            registry.Register(std::unique_ptr<class Plugin>(NewFuncPlug(i)));
        made->Initialize(nullptr);
        return made;
    }();
    return *core;
}
