#pragma once

#include <string>

#include "VornOhNo/UIFileDialogInfo.h"

class VornUplinkEntry;

// Binds a render job to the image-file handler that will write its output,
// chosen by the extension of its output path ("mov" of a cubic panorama is
// looked up as "qtvr"), and lets the user choose the output file. The render
// room and the render-queue editor name their new jobs' outputs here too.
class JobOutputBinding
{
public:
    // "Untitled<id>" (or the next number no other job of the queue writes
    // to) with ".png" for a still, ".mov" for a movie or panorama when the
    // movie writer is available (else ".png"): the job's file name, in the
    // user's output folder.
    static void NameAsNew(VornUplinkEntry& job);
    // The extension of path and file name becomes "mov" for a cubic
    // panorama, "png" otherwise; the path is made from the job's output
    // target, so a job read from a planet file stays in the output folder.
    static void RenameForKind(VornUplinkEntry& job);
    // The application's save-dialog description for the job's kind, the
    // tiled variant when the job renders in tiles.
    static UIFileDialogInfo SaveDialogInfo(const VornUplinkEntry& job);
    // The handler for the job's extension; without one the PNG writer after
    // "Image Save Error", with ".png" appended to path and file name.
    // False when the output names no file or even PNG has no writer (the job
    // then keeps no handler).
    static bool Bind(VornUplinkEntry& job);
    // The same with the user's output folder found already (see
    // VornUplinkEntry::GetOutputTarget), for a whole queue.
    static bool Bind(VornUplinkEntry& job, const std::string& outputFolder);
    // After the "Cubic VR" box changed the kind: the extension of path and
    // file name becomes "mov" (panorama) or "png" (still) and the job is
    // bound again. Only when the movie writer is available.
    static bool FollowKind(VornUplinkEntry& job);
    // The save dialog for the job's kind; on OK the job takes the chosen
    // path (and its handler, falling back to PNG after "File Format
    // Error"). False when the user cancelled.
    static bool ChooseOutputFile(VornUplinkEntry& job);
    // The extension a job's output path is looked up with.
    static std::string LookupExtension(const VornUplinkEntry& job);
};
