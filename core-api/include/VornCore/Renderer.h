#pragma once

#include <memory>

#include "VornCore/Plugged.h"
#include "VornCore/TList.h"
#include "VornUtil/Color.h"

class Bitmap;
class Camera;
class RenderCallback;
class RenderObject;

// The ray tracer (object 0x30002). The program sets the public settings,
// then calls Prepare, optionally SetRegion, Render (once or more) and End.
// Render builds the terrain for the camera, then renders buckets on worker
// threads; only the calling thread talks to the callback.
class Renderer : public Plugged
{
public:
    static constexpr unsigned ID = 0x30002;
    // The largest image side the renderer takes.
    static constexpr int MaxImageSide = 65536;

    Renderer();
    ~Renderer() override;

    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;

    // Settings the program writes before Prepare.
    int bucketSize = 30;
    double geometryDetail = 0.25;
    double subPrimThreshold = 1.1;
    int shadows = 1;
    int redoBuckets = 1;
    int tileSize = 0;
    int borderSize = 0;
    int antialiasing = 1;   // level L: L x L samples a pixel; 0 is taken as 1
    int antialias = 1;      // switch; 1 when the level is non-zero
    int threads = 0;        // threads of the whole render, terrain included; 0 one per processor
    bool useBackgroundColour = false;   // space shows this colour
    Color backgroundColour;

    // Records the scene and the camera (both stay the caller's) and checks
    // them: 0 without a camera or a world planet, or when the camera's
    // image size is 0 or above MaxImageSide.
    int Prepare(TList<RenderObject*>* scene, Camera* camera, int, int);
    // Renders only a crop of a full image (crop y from the top); without it
    // the full image is the camera's image size. Bad values make Render
    // answer 0.
    void SetRegion(int fullWidth, int fullHeight, int cropX, int cropY, int cropWidth, int cropHeight);
    // Renders into a 3-channel buffer of the region's size, bottom-up.
    // 0 on failure or when the callback asked to stop.
    int Render(Bitmap* buffer, RenderCallback* callback);
    // Lets go of the terrain and the scene.
    void End();

private:
    struct Job;
    std::unique_ptr<Job> job;
};
