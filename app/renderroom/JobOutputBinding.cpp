/*
 * Works out where a render job writes and gives the job an image handler picked by the extension
 * of that path. NameAsNew and RenameForKind set only path and file name and bind nothing, so a
 * handler matching the new name needs a Bind afterwards. Bind and ChooseOutputFile look the
 * handler up, give it the path without its extension and hand its ownership to the job. When the
 * lookup finds nothing, both tell the user and turn to PngFallback, which moves path and file name
 * along with the handler.
 */
#include "renderroom/JobOutputBinding.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>

#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/UserFileFolder.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/VornApp.h"

namespace
{
std::unique_ptr<ImageFileHandler> HandlerFor(const std::string& extension)
{
    if (globalCore == nullptr)
        return nullptr;
    // The core returns a bare pointer; from here on it is owned, and deleted unless it is moved
    // into a job.
    return std::unique_ptr<ImageFileHandler>(globalCore->GetImageHandler(extension));
}

void TellUser(const std::string& text, const std::string& title)
{
    // Without UI services the message is dropped and the caller carries on with its fallback.
    if (UIServices* services = GetGlobalUIServices())
        services->ShowDialog(UIDialogInfo::OkDialog(text, title), true, "");
}

std::string Extension(std::string path)
{
    // StripToExtension rewrites its argument, which is why the path comes in by value.
    StripToExtension(path);
    return path;
}

std::string WithoutExtension(const std::string& path)
{
    std::string extension = path;
    const int dot = StripToExtension(extension);
    // A negative result means there is no extension and the path stays whole. Otherwise it is the
    // index of the dot: 4 for "shot.png", which leaves "shot".
    return dot < 0 ? path : path.substr(0, static_cast<size_t>(dot));
}

std::string WithExtension(const std::string& path, const std::string& extension)
{
    return WithoutExtension(path) + "." + extension;
}

std::string LookupName(int kind, std::string extension)
{
    // Only a panorama is redirected. A movie's "mov" goes through unchanged, so one file extension
    // leads to two different lookups.
    if (kind == VornUplinkEntry::CubicPanorama && extension == "mov")
        return "qtvr";
    return extension;
}

// The PNG writer for a job whose extension no writer knows: it writes beside
// the old name, which path and file name then show with ".png" appended.
std::unique_ptr<ImageFileHandler> PngFallback(VornUplinkEntry& job, const std::string& target)
{
    std::unique_ptr<ImageFileHandler> handler = HandlerFor("png");
    // Tested before the job is touched: without a PNG writer, path and file name keep their old
    // values.
    if (!handler)
        return nullptr;
    handler->SetOutputName(target);
    job.SetOutputPath(target + ".png");
    job.SetFileName(job.GetFileName() + ".png");
    return handler;
}

// "Untitled<id>", or the first "Untitled<n>" above the id that no other job
// of the queue writes to (whatever its extension): ids start at 1 again
// when a planet is opened, so its jobs may hold the names of new ids.
std::string UnusedUntitledName(const VornUplinkEntry& job, VornApp* app, const std::string& outputFolder)
{
    std::unordered_set<std::string> taken;
    if (app != nullptr)
        for (const auto& other : app->GetApplicationData().RenderJobs())
            if (other.get() != &job)
            {
                // File name and output path are set separately and may name different files, so
                // both names count as taken.
                taken.insert(WithoutExtension(other->GetFileName()));
                taken.insert(WithoutExtension(VornUplinkEntry::OutputFileName(other->GetOutputTarget(outputFolder))));
            }
    // Ids below 1 start at 1. With id 2 and other jobs on "Untitled2.png" and "Untitled3.mov", the
    // result is "Untitled4". The set is finite, so the loop ends, and the wide counter can step
    // past the largest int id without overflowing.
    for (long long number = std::max(job.GetId(), 1);; ++number)
        if (const std::string name = "Untitled" + std::to_string(number); taken.count(name) == 0)
            return name;
}
} // namespace

void JobOutputBinding::NameAsNew(VornUplinkEntry& job)
{
    VornApp* app = GetVornApp();
    const bool moving = job.GetKind() != VornUplinkEntry::Still && app != nullptr && app->HasMovieWriter();
    // Finding the folder makes and removes a file: once for the whole queue.
    const std::string folder = UserFileFolder::ForProgram().OutputFolder();
    const std::string name = UnusedUntitledName(job, app, folder) + (moving ? ".mov" : ".png");
    job.SetFileName(name);
    // Folder and name are joined with nothing between them, so the folder has to end in a
    // separator.
    job.SetOutputPath(folder + name);
}

void JobOutputBinding::RenameForKind(VornUplinkEntry& job)
{
    const std::string extension = job.GetKind() == VornUplinkEntry::CubicPanorama ? "mov" : "png";
    job.SetOutputPath(WithExtension(job.GetOutputTarget(), extension));
    job.SetFileName(WithExtension(job.GetFileName(), extension));
}

UIFileDialogInfo JobOutputBinding::SaveDialogInfo(const VornUplinkEntry& job)
{
    // Used without a null test, so an application must exist; ChooseOutputFile makes sure of that
    // before it calls.
    VornApp* app = GetVornApp();
    const bool tiled = job.GetTileSize() > 0;
    switch (job.GetKind())
    {
    case VornUplinkEntry::Movie:
        return app->GetMovieSaveDialogInfo(tiled);
    case VornUplinkEntry::CubicPanorama:
        return app->GetPanoramaSaveDialogInfo(tiled);
    default:
        return app->GetImageSaveDialogInfo(tiled);
    }
}

std::string JobOutputBinding::LookupExtension(const VornUplinkEntry& job)
{
    return LookupName(job.GetKind(), Extension(job.GetOutputTarget()));
}

bool JobOutputBinding::Bind(VornUplinkEntry& job)
{
    return Bind(job, UserFileFolder::ForProgram().OutputFolder());
}

bool JobOutputBinding::Bind(VornUplinkEntry& job, const std::string& outputFolder)
{
    // A job read from a planet file writes into the user's output folder.
    const std::string target = job.GetOutputTarget(outputFolder);
    // Without a file name there is nothing to write to; the queue says so.
    if (VornUplinkEntry::OutputFileName(target).empty())
    {
        // Drops a handler from an earlier binding, which would otherwise stay with a job that no
        // longer names a file.
        job.SetImageHandler(nullptr);
        return false;
    }
    // For a panorama writing to "tour.mov" this asks for "qtvr", while the handler is then given
    // "tour" as its base name.
    std::unique_ptr<ImageFileHandler> handler = HandlerFor(LookupName(job.GetKind(), Extension(target)));
    if (handler)
        handler->SetOutputName(WithoutExtension(target));
    else
    {
        TellUser("Couldn't get a file handler for saving images\nUsing *.png instead", "Image Save Error");
        handler = PngFallback(job, target);
    }
    // Has to be read before the move below, which leaves the local pointer null.
    const bool bound = handler != nullptr;
    job.SetImageHandler(std::move(handler));
    return bound;
}

bool JobOutputBinding::FollowKind(VornUplinkEntry& job)
{
    VornApp* app = GetVornApp();
    // Leaving here changes neither the names nor the handler, even though the job's kind has
    // changed already.
    if (app == nullptr || !app->HasMovieWriter())
        return false;
    // The rename comes first because Bind picks the handler by the extension it finds in the path.
    RenameForKind(job);
    return Bind(job);
}

bool JobOutputBinding::ChooseOutputFile(VornUplinkEntry& job)
{
    VornApp* app = GetVornApp();
    UIServices* services = GetGlobalUIServices();
    if (app == nullptr || services == nullptr)
        return false;
    UIFileDialogInfo info = SaveDialogInfo(job);
    info.defaultFile = job.GetFileName();
    // Paired with EndBusy at the end. There is no return in between, and adding one would leave
    // the application busy.
    app->BeginBusy();
    std::string chosen;
    const bool accepted = services->FileDialog(info, chosen, false);
    std::string name = chosen;
    // The name is cut down in a copy, as the full path is still needed for the output path and the
    // handler. On cancel, or when no file name can be taken from the choice, the job stays as it
    // was.
    if (accepted && ToFileNameOnly(name))
    {
        job.SetFileName(name);
        job.SetOutputPath(chosen);
        const std::string extension = LookupName(job.GetKind(), Extension(chosen));
        std::unique_ptr<ImageFileHandler> handler = HandlerFor(extension);
        if (handler)
            handler->SetOutputName(WithoutExtension(chosen));
        else
        {
            TellUser("Couldn't identify format \"" + extension + "\". Saving to PNG format instead",
                     "File Format Error");
            // Written where path and name say: "shot.xyz.png", not "shot.png".
            handler = PngFallback(job, chosen);
        }
        job.SetImageHandler(std::move(handler));
    }
    app->EndBusy();
    // Reports that a file was chosen, not that it can be written: it is true even when PNG had no
    // writer either and the job now holds a null handler.
    return accepted && !name.empty();
}
