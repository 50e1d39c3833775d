// A preview object that counts what the program asks of its preview, and a
// kind that makes such objects, so that they come back from a planet file.
#pragma once

#include <string>

#include "VornCore/Plugin.h"
#include "VornCore/PreviewObject.h"

class Camera;
class FunContext;

struct PreviewCalls
{
    int setUps = 0;
    int steps = 0;
    int releases = 0;
    Camera* camera = nullptr;
    FunContext* context = nullptr;
};

// Its preview is done at step stepsToFinish; never when that is 0.
class CountingPreview : public PreviewObject
{
public:
    CountingPreview(unsigned id, PreviewCalls& calls, int stepsToFinish)
        : id(id), calls(calls), stepsToFinish(stepsToFinish)
    {
    }

    unsigned ObjectID() const override { return id; }
    std::string TypeName() const override { return "Counting preview"; }

    void SetUpPreview(Camera* camera, FunContext* ctx) override
    {
        ++calls.setUps;
        calls.camera = camera;
        calls.context = ctx;
    }

    bool StepPreview(Camera*, FunContext*) override { return ++calls.steps == stepsToFinish; }

    void ReleasePreview() override { ++calls.releases; }

private:
    unsigned id;
    PreviewCalls& calls;
    int stepsToFinish;
};

// The registry keeps the kind for the rest of the process, and with it the
// counts of every object it made.
class CountingPreviewKind : public Plugin
{
public:
    CountingPreviewKind(unsigned id, int stepsToFinish) : id(id), stepsToFinish(stepsToFinish) {}

    unsigned ObjectID() override { return id; }
    OTYPE ObjectType() override { return OT_RENDER_OBJECT; }
    unsigned ObjectTypeFamily() override { return 0; }
    Plugged* Create() override { return new CountingPreview(id, calls, stepsToFinish); }
    std::string Name() override { return "Counting preview"; }

    PreviewCalls calls;

private:
    unsigned id;
    int stepsToFinish;
};
