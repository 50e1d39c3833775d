/*
 * Fills the file type lists of six save dialogs by questioning the image-file handlers that the
 * plug-in factories create. Build clears the dialogs, handles the movie, panorama and still image
 * writers by their ids, and then goes through the remaining factories. The order of these steps is
 * the order of the types in each list. Handlers live only as long as the questions to them, while
 * the factories stay the caller's.
 */
#include "shell/ImageOutputTypes.h"

#include <memory>

#include "VornCore/Devidarezid.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/Plugin.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"

namespace
{
// A handler made for one question; deleted after it.
std::unique_ptr<ImageFileHandler> MakeHandler(Plugin* factory)
{
    // The type is checked before Create, so no object is made from other kinds of plug-in.
    if (factory == nullptr || factory->ObjectType() != OT_IMAGE_HANDLER)
        return nullptr;
    std::unique_ptr<Plugged> made(factory->Create());
    if (auto* handler = dynamic_cast<ImageFileHandler*>(made.get()))
    {
        // Ownership moves only after the cast has succeeded; an object that is no image handler is
        // still deleted by made.
        made.release();
        return std::unique_ptr<ImageFileHandler>(handler);
    }
    return nullptr;
}

Plugin* FindFactory(const std::vector<Plugin*>& factories, unsigned id)
{
    for (Plugin* factory : factories)
        if (factory != nullptr && factory->ObjectID() == id)
            return factory;
    return nullptr;
}

void Tell(UIServices* ui, const char* title, const char* message)
{
    if (ui != nullptr)
        ui->ShowDialog(UIDialogInfo::OkDialog(message, title), false, "");
}

void Append(UIFileDialogInfo& info, const std::vector<VornFileType>& types) { info.types = info.types + types; }
} // namespace

ImageOutputTypes::ImageOutputTypes() { Reset(); }

void ImageOutputTypes::Reset()
{
    UIFileDialogInfo plain;
    plain.title = "Please Select File For Saving";
    plain.saveMode = 1;
    plain.allSupportedEntry = false;
    plain.defaultFolder.clear();
    for (UIFileDialogInfo* pair : {image, movie, panorama})
    {
        // Index 0 is the plain dialog and index 1 the tiled one.
        pair[0] = plain;
        pair[1] = pair[0];
    }
    movieWriter = false;
}

std::vector<Plugin*> ImageOutputTypes::Factories(const Devidarezid& registry)
{
    std::vector<Plugin*> factories;
    for (int i = 0; i < registry.NumPlugins(); ++i)
        factories.push_back(registry.GetByIndex(i));
    return factories;
}

void ImageOutputTypes::Build(const std::vector<Plugin*>& factories, UIServices* ui)
{
    // Later steps append to the lists, so without this a second Build would list types twice.
    Reset();
    Plugin* const movieFactory = FindFactory(factories, MovieWriterID);
    const auto movieHandler = MakeHandler(movieFactory);
    // A factory alone is not enough: its handler must also be created and report itself usable.
    movieWriter = movieHandler != nullptr && movieHandler->IsUsable();
    if (movieFactory == nullptr)
        Tell(ui, "Error", "Unable to find QT Plugin for Arvelle");
    else if (!movieWriter)
        Tell(ui, "Warning", "Arvelle Requires QuickTime 5.0 or higher");

    // Panorama movies depend on the movie writer too, so the panorama writer is not even asked
    // when that one cannot work.
    if (movieWriter)
    {
        movie[0].types = movieHandler->GetFileTypes();
        if (movieHandler->WritesTiles())
            movie[1].types = movie[0].types;
        if (const auto writer = MakeHandler(FindFactory(factories, PanoramaWriterID)))
        {
            panorama[0].types = {VornFileType("mov", "QTVR files (*.mov)")};
            if (writer->WritesTiles())
                panorama[1].types = panorama[0].types;
        }
    }
    if (const auto writer = MakeHandler(FindFactory(factories, StillImageWriterID)))
    {
        const std::vector<VornFileType> types = writer->GetFileTypes();
        // Still types go into all three kinds of dialog. They are appended to movies and
        // panoramas, so movie types found above stay ahead of them.
        Append(movie[0], types);
        image[0].types = types;
        Append(panorama[0], types);
        if (writer->WritesTiles())
        {
            Append(movie[1], types);
            image[1].types = types;
            Append(panorama[1], types);
        }
    }
    for (Plugin* factory : factories)
    {
        if (factory == nullptr)
            continue;
        const unsigned id = factory->ObjectID();
        // These three were handled above; asking them again would duplicate their entries.
        if (id == StillImageWriterID || id == PanoramaWriterID || id == MovieWriterID)
            continue;
        const auto handler = MakeHandler(factory);
        if (handler == nullptr)
            continue;
        const std::vector<VornFileType> types = handler->GetFileTypes();
        const bool tiles = handler->WritesTiles() != 0;
        // Pairs each ability with its two dialogs, so a handler that writes both movies and stills
        // is added to both kinds.
        const std::pair<bool, UIFileDialogInfo*> kinds[] = {
            {handler->WritesMovies(), movie}, {handler->WritesStills(), image}, {handler->WritesPanoramas(), panorama}};
        for (const auto& [writes, pair] : kinds)
            if (writes)
            {
                Append(pair[0], types);
                if (tiles)
                    Append(pair[1], types);
            }
    }
}
