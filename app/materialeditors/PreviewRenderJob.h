#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "VornCore/FunContext.h"
#include "VornCore/TList.h"
#include "materialeditors/MaterialPreviewPass.h"
#include "materialeditors/PreviewPicture.h"

class EvaluationSnapshot;
class Light;
struct PreviewSample;

// Everything a preview pass needs, made on the GUI thread: a private copy
// of the object shown, the sample, the zoom, a copy of the base evaluation
// context and the preview's lights (which must outlive the job).
struct PreviewRequest
{
    PreviewRequest();
    PreviewRequest(PreviewRequest&&) noexcept;
    PreviewRequest& operator=(PreviewRequest&&) noexcept;
    ~PreviewRequest();

    std::unique_ptr<EvaluationSnapshot> snapshot;
    PreviewKind kind = PreviewKind::Material;
    std::shared_ptr<const PreviewSample> sample;
    double zoom = 1.0;
    FunContext context;
    TList<Light*>* lights = nullptr;
};

// The preview's worker thread. Each Start gives a new generation: the worker
// paints the coarse picture, then strip after strip, and publishes every
// finished stage; a newer generation (or Stop) abandons the old one at the
// next strip. While held, the worker waits before each strip. The snapshot
// of a request is destroyed by the worker once it is done with it, or by
// the job when the request was never started. The destructor stops and
// joins the worker.
class PreviewRenderJob
{
public:
    PreviewRenderJob();
    ~PreviewRenderJob();
    PreviewRenderJob(const PreviewRenderJob&) = delete;
    PreviewRenderJob& operator=(const PreviewRenderJob&) = delete;

    // Answers the new generation.
    unsigned Start(PreviewRequest request);
    // Abandons any work; nothing more is published.
    void Stop();
    void SetHeld(bool held);

    // Copies the newest stage of the given generation into picture when it
    // is further on than picture; answers whether it did.
    bool Take(unsigned generation, PreviewPicture& picture) const;
    // No request waiting and none being painted (held work counts as busy).
    bool IsIdle() const;

private:
    void Run();
    // The worker's work on one request, until done or abandoned.
    void Paint(PreviewRequest& request, unsigned generation);
    // Waits while held; true when the generation is no longer wanted.
    bool Abandoned(unsigned generation);
    void Publish(const PreviewPicture& picture);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::unique_ptr<PreviewRequest> waiting;
    unsigned generation = 0;
    bool held = false;
    bool stopping = false;
    bool painting = false;
    PreviewPicture published;
    std::thread worker;
};
