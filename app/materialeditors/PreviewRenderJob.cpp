/*
 * Runs preview passes on one worker thread and hands finished stages back by copy. Start leaves a
 * request in a single waiting slot, Run takes it, and Paint publishes the picture stage by stage
 * until it is done or abandoned; Take fetches the newest stage. The mutex guards all shared state,
 * and the generation number tells current work from stale work.
 */
#include "materialeditors/PreviewRenderJob.h"

#include <utility>

#include "VornCore/EvaluationSnapshot.h"
#include "materialeditors/PreviewSample.h"

// Defined here because destroying the snapshot pointer needs the complete EvaluationSnapshot type.
PreviewRequest::PreviewRequest() = default;
PreviewRequest::PreviewRequest(PreviewRequest&&) noexcept = default;
PreviewRequest& PreviewRequest::operator=(PreviewRequest&&) noexcept = default;
PreviewRequest::~PreviewRequest() = default;

// The worker is the last member declared, so the mutex, condition and flags exist before the
// thread starts using them.
PreviewRenderJob::PreviewRenderJob() : worker([this] { Run(); }) {}

PreviewRenderJob::~PreviewRenderJob()
{
    std::unique_ptr<PreviewRequest> unstarted;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        unstarted = std::move(waiting);
    }
    wake.notify_all();
    worker.join();
}

unsigned PreviewRenderJob::Start(PreviewRequest request)
{
    auto next = std::make_unique<PreviewRequest>(std::move(request));
    unsigned started = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Raised under the same lock that stores the request, so the worker pairs them correctly
        // and a running pass sees it is out of date.
        started = ++generation;
        // A request the worker never took is dropped here, outside the lock.
        std::swap(waiting, next);
    }
    wake.notify_all();
    return started;
}

void PreviewRenderJob::Stop()
{
    std::unique_ptr<PreviewRequest> unstarted;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // With no new request, raising the generation is enough to end the running pass. A stage
        // already published can still be taken under its old number.
        ++generation;
        unstarted = std::move(waiting);
    }
    wake.notify_all();
}

void PreviewRenderJob::SetHeld(bool on)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        held = on;
    }
    wake.notify_all();
}

bool PreviewRenderJob::Take(unsigned wanted, PreviewPicture& picture) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    if (published.generation != wanted || !published.coarse)
        return false;
    // Copies only progress: a picture at strip 3 is left alone until strip 4 is published, while
    // one of another generation is replaced.
    if (picture.generation == wanted && picture.coarse && picture.strips >= published.strips)
        return false;
    picture = published;
    return true;
}

bool PreviewRenderJob::IsIdle() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return !waiting && !painting;
}

void PreviewRenderJob::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;)
    {
        wake.wait(lock, [this] { return stopping || waiting != nullptr; });
        if (stopping)
            return;
        std::unique_ptr<PreviewRequest> request = std::move(waiting);
        const unsigned current = generation;
        // Set before the lock is released, so IsIdle never sees a gap between taking a request and
        // painting it.
        painting = true;
        lock.unlock();
        Paint(*request, current);
        // The snapshot goes here, once nothing evaluates it any more.
        request.reset();
        lock.lock();
        painting = false;
    }
}

// A request without a snapshot is painted with a null subject, but the sample must be set. The
// coarse picture is published before the first hold check, so it appears even while held.
void PreviewRenderJob::Paint(PreviewRequest& request, unsigned current)
{
    ParamObj* subject = request.snapshot ? request.snapshot->Root() : nullptr;
    MaterialPreviewPass pass(subject, request.kind, *request.sample, request.zoom, request.context, request.lights);
    PreviewPicture picture;
    picture.generation = current;
    pass.DrawCoarse(picture);
    Publish(picture);
    for (int row = 0; row < PreviewPicture::Blocks; ++row)
    {
        if (Abandoned(current))
            return;
        pass.RefineStrip(picture, row);
        Publish(picture);
    }
}

bool PreviewRenderJob::Abandoned(unsigned current)
{
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait(lock, [this, current] { return stopping || generation != current || !held; });
    // Tested again because the wait also ends when the hold is lifted, and then painting goes on.
    return stopping || generation != current;
}

void PreviewRenderJob::Publish(const PreviewPicture& picture)
{
    const std::lock_guard<std::mutex> lock(mutex);
    // Checked under the lock, so a strip finished after Start or Stop is dropped.
    if (picture.generation == generation && !stopping)
        published = picture;
}
