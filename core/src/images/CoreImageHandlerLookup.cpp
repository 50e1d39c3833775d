/*
 * Turns a file extension into a newly made writer that the caller owns, or null. The registry
 * makes the object from the id the extension selects; extensions without a case of their own go to
 * the still writer, whose SetFormat accepts or refuses them.
 */
#include <memory>

#include "VornCore/Core.h"
#include "images/CoreImageWriters.h"
#include "VornUtil/NameHelpers.h"

ImageFileHandler* Core::GetImageHandler(std::string extension) const
{
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    extension = ToLower(extension);
    unsigned id = StillImageWriterID;
    if (extension == "qtvr")
        id = PanoramaWriterID;
    else if (extension == "mov" || extension == "frames")
        id = MovieWriterID;
    std::unique_ptr<Plugged> made(registry.Create(id));
    auto* handler = dynamic_cast<ImageFileHandler*>(made.get());
    if (handler == nullptr)
        return nullptr;
    if (id == StillImageWriterID)
    {
        auto* still = dynamic_cast<StillImageWriter*>(handler);
        if (still == nullptr || !still->SetFormat(extension))
            return nullptr;
    }
    // Ownership passes to the caller only here; on the earlier returns made destroys the object.
    made.release();
    return handler;
}
