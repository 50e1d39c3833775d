#pragma once

#include <string>

class HelperObject;

// Brings terrain from files onto the planet inside one Scatterfall area, in
// the core's world and without undo: a height file becomes the ground there
// (a texture tree over a bitmap height node, through a leaf mask of the
// area on the planet's height), an image the surface colour there (a
// material tree coloured by a texture tree over a bitmap node, through a
// masked material layer of the area). The mask and the layer are made once
// per area and reused; every import makes fresh trees and connects them.
class ScatterfallImport
{
public:
    // The full range of the heights spans half the area's mean side, its
    // lowest point at the mean height the ground had under the area. Data of
    // one height keeps a scale of 1. False without a planet, or when the
    // file cannot be read: then nothing is left changed and reason says
    // why, when the reader told.
    static bool Terrain(HelperObject* area, const std::string& fileName, std::string& reason);
    // False without a planet (the two trees made first stay in the world).
    static bool Texture(HelperObject* area, const std::string& fileName);
};
