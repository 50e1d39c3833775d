#pragma once

#include <string>
#include <vector>

#include "VornUtil/Vec2d.h"

class HelperObject;

// What the planet export dialog hands to the planet exporter after OK.
struct PlanetExportRequest
{
    // The dialog's format codes.
    enum
    {
        Png = 0,
        Pgm = 1,
        Bt = 2,
        Dem = 3,
        Obj = 4,
        Dxf = 5,
        ThreeDs = 7,
        Lightwave = 8
    };
    // Texture image codes.
    enum
    {
        TexturePng = 0,
        TextureBmp = 9,
        TextureTga = 10,
        TextureJpeg = 11,
        TextureTiff = 12
    };

    std::string fileName;
    int format = -1;
    // Index into optionTexts, -1 when the format has no options.
    int option = -1;
    std::vector<std::string> optionTexts;
    // Whole samples, each at least 2 and within the format's limit.
    Vec2d resolution;
    bool writeTexture = false;
    std::string textureName;
    int textureFormat = -1;
    Vec2d textureResolution;
};

// What the terrain export dialog hands to the terrain exporter after OK:
// the terrain inside one Scatterfall area.
struct TerrainExportRequest
{
    // The dialog's format codes (they differ from the planet dialog's).
    enum
    {
        Png = 0,
        Dxf = 1,
        Obj = 2,
        Dem = 3,
        Lightwave = 4,
        Vrml = 5,
        Bt = 6,
        Terragen = 7,
        Pgm = 8,
        ThreeDs = 9
    };
    // Any writable image type.
    static constexpr int TextureImage = 11;

    HelperObject* area = nullptr;
    std::string fileName;
    int format = -1;
    int option = -1;
    std::vector<std::string> optionTexts;
    Vec2d resolution;
    bool preserveAspect = true;
    bool writeTexture = false;
    std::string textureName;
    Vec2d textureResolution;
    bool texturePreserveAspect = true;
};
