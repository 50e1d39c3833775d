#pragma once

#include <string>

struct ExportMesh;

// Writes an export mesh in one of the mesh formats the export dialogs
// list. The file is written beside its final name and renamed into place.
class MeshWriter
{
public:
    enum class Format
    {
        Obj,
        ThreeDs,
        Dxf,
        Lightwave,
        Vrml
    };

    // option, as the dialogs' option lists number them:
    //   Obj, ThreeDs: 0 with texture vertices, 1 raw vertices;
    //   Dxf: 0 3DFACE entities, 1 a polyface mesh of VERTEX entities;
    //   Lightwave: 0 the format before v6.0 (LWOB), 1 v6.0 (LWO2);
    //   Vrml: 0 VRML1 with texture coordinates, 1 VRML1 raw, 2 VRML2 with
    //   texture coordinates, 3 VRML2 raw.
    // textureName, when not empty, is the image file the mesh refers to
    // (formats that can name one). False with a message on failure, or for
    // a mesh the format cannot hold.
    static bool Write(const ExportMesh& mesh, Format format, int option, const std::string& path,
                      const std::string& textureName, std::string& error);
};
