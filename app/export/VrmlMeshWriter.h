#pragma once

#include <string>

struct ExportMesh;

// VRML worlds, in VRML's right-handed y-up frame: a z-up mesh point
// (x, y, z) is written as (x, z, -y). Version 1.0 is a Separator of
// Coordinate3 and IndexedFaceSet (with TextureCoordinate2, and Texture2
// naming the image, when with uvs); version 2.0 a Shape whose
// IndexedFaceSet holds coord and texCoord.
class VrmlMeshWriter
{
public:
    static bool WriteVrml1(const ExportMesh& mesh, bool withUvs, const std::string& path,
                           const std::string& textureName, std::string& error);
    static bool WriteVrml2(const ExportMesh& mesh, bool withUvs, const std::string& path,
                           const std::string& textureName, std::string& error);
};
