/*
 * Reads elevation files whole under the size cap, and words and shows load failures.
 * ReadRegularFile only fills in its error text; displaying a message is left to
 * ReportElevationFailure.
 */
#include "ElevationFiles.h"

#include "VornCore/Core.h"
#include "VornOhNo/ErrorReports.h"
#include "VornUtil/FileBytes.h"

bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& error)
{
    FileReadFailure failure = FileReadFailure::None;
    std::string why;
    if (ReadFileBytes(path, kMaxElevationFileBytes, bytes, why, &failure))
        return true;
    // The reader's own text in why is dropped; error is written only on failure.
    switch (failure)
    {
    case FileReadFailure::CannotOpen:
    case FileReadFailure::NotRegular:
        error = "Unable to open the file " + path;
        break;
    case FileReadFailure::TooLarge:
        error = "The file " + path + " is too large to be an elevation file";
        break;
    default:
        error = "Unable to read the file " + path;
        break;
    }
    return false;
}

void ReportElevationFailure(const std::string& message)
{
    // Without a core the message is still shown.
    if (globalCore)
        globalCore->SetStableState(0);
    WarningMessage("Couldn't load file", message);
    if (globalCore)
        globalCore->SetStableState(1);
}
