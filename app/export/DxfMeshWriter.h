#pragma once

#include <string>

struct ExportMesh;

// ASCII DXF in the drawing's own z-up frame: either one 3DFACE entity per
// triangle, or polyface meshes (POLYLINE flag 64 with VERTEX entities).
// A polyface mesh counts and numbers its vertices and counts its faces in
// 16-bit signed fields, so a large mesh is split into several polyface
// meshes of at most MaxPolyfaceVertices vertices and MaxPolyfaceFaces faces.
class DxfMeshWriter
{
public:
    static constexpr int MaxPolyfaceVertices = 32767;
    static constexpr int MaxPolyfaceFaces = 32767;

    static bool WriteFaces(const ExportMesh& mesh, const std::string& path, std::string& error);
    static bool WritePolyface(const ExportMesh& mesh, const std::string& path, std::string& error);
};
