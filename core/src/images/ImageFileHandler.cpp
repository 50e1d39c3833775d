/*
 * Supplies the defaults a writer starts from: it claims no kind of output, counts as usable, and
 * refuses images and frames with 0 and a reason. Only the output name and frame count are stored,
 * so a concrete writer overrides the queries and write methods it supports.
 */
#include "VornCore/ImageFileHandler.h"

ImageFileHandler::~ImageFileHandler() = default;

OTYPE ImageFileHandler::ObjectType() const { return OT_IMAGE_HANDLER; }

bool ImageFileHandler::WritesPanoramas() const { return false; }

bool ImageFileHandler::WritesMovies() const { return false; }

bool ImageFileHandler::WritesStills() const { return false; }

int ImageFileHandler::WritesTiles() const { return 0; }

bool ImageFileHandler::IsUsable() const { return true; }

void ImageFileHandler::SetOutputName(const std::string& pathWithoutExtension) { outputName = pathWithoutExtension; }

void ImageFileHandler::SetFrameCount(int count) { frameCount = count; }

// The rate is dropped and GetFrameRate answers 0; a writer with a rate must override both.
void ImageFileHandler::SetFrameRate(int) {}

int ImageFileHandler::GetFrameRate() const { return 0; }

int ImageFileHandler::WriteImage(Bitmap*)
{
    SetLastError("This writer does not write single images.");
    return 0;
}

int ImageFileHandler::WriteFrame(Bitmap*, int)
{
    SetLastError("This writer does not write frames.");
    return 0;
}

void ImageFileHandler::EndFrames(bool) {}
