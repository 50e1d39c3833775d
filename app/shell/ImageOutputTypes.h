#pragma once

#include <vector>

#include "VornOhNo/UIFileDialogInfo.h"

class Devidarezid;
class Plugin;
class UIServices;

// The save dialogs of rendered stills, movies and cubic panoramas, each in a
// plain and a tiled form, with the file types the registered image-file
// handlers write, and whether the movie writer can work. Built once at
// start-up.
class ImageOutputTypes
{
public:
    ImageOutputTypes();

    // Asks every image-file handler among the factories (registry order);
    // the missing or unusable movie writer is reported through ui when it is
    // not null.
    void Build(const std::vector<Plugin*>& factories, UIServices* ui);
    // Every factory of the registry in index order.
    static std::vector<Plugin*> Factories(const Devidarezid& registry);

    bool HasMovieWriter() const { return movieWriter; }
    UIFileDialogInfo& Image(bool tiled) { return image[tiled]; }
    UIFileDialogInfo& Movie(bool tiled) { return movie[tiled]; }
    UIFileDialogInfo& Panorama(bool tiled) { return panorama[tiled]; }

private:
    void Reset();

    bool movieWriter = false;
    UIFileDialogInfo image[2];
    UIFileDialogInfo movie[2];
    UIFileDialogInfo panorama[2];
};
