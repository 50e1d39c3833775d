#pragma once

#include <memory>
#include <vector>

#include "VornCore/TList.h"

class Core;
class Light;

// The lights every material preview is shaded by, the same in the editors
// and in the pictures of shipped library items: a warm distant light from
// above and a faint blue ambient one. They belong to no world.
class PreviewLights
{
public:
    // No lights when the core cannot make them.
    explicit PreviewLights(Core* core);
    ~PreviewLights();
    PreviewLights(const PreviewLights&) = delete;
    PreviewLights& operator=(const PreviewLights&) = delete;

    // The list a preview pass takes as its context's lights.
    TList<Light*>* List() { return &lights; }

private:
    Light* Make(Core& core, unsigned id);

    std::vector<std::unique_ptr<Light>> owned;
    TList<Light*> lights;
};
