#pragma once

#include <string>

class VornUplinkEntry;

// Binds a render job to the image-file handler that will write its output,
// chosen by the extension of its output path ("mov" of a cubic panorama is
// looked up as "qtvr"), and lets the user choose the output file.
class JobOutputBinding
{
public:
    // The handler for the job's extension; without one the PNG writer after
    // "Image Save Error", with ".png" appended to path and file name.
    // False when the output names no file or even PNG has no writer (the job
    // then keeps no handler).
    static bool Bind(VornUplinkEntry& job);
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
