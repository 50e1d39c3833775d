/*
 * Writes a mesh as DXF text, either as separate 3DFACE entities that repeat their corner
 * coordinates or as polyface meshes whose faces index a shared vertex list. Both methods collect
 * the whole text in a DxfText, between Begin and End, and then pass it on to be written in one go.
 */
#include "export/DxfMeshWriter.h"

#include <cstdio>
#include <vector>

#include "export/ExportMesh.h"
#include "export/ExportNumberText.h"
#include "export/ExportText.h"
#include "export/MeshSplitter.h"

namespace
{
// Group code / value pairs, each on its own line, codes right-aligned in
// three columns as drawing programs write them.
class DxfText
{
public:
    void Code(int code)
    {
        char text[16];
        // Pads to three columns: code 8 gets two leading spaces, code 66 gets one.
        std::snprintf(text, sizeof text, "%3d\n", code);
        text_ += text;
    }

    void Pair(int code, const char* value)
    {
        Code(code);
        text_ += value;
        text_ += '\n';
    }

    void Pair(int code, int value) { Pair(code, std::to_string(value).c_str()); }

    void Number(int code, double value)
    {
        Code(code);
        ExportNumberText::AppendDouble(text_, value);
        text_ += '\n';
    }

    // A point's x, y and z under codes base, base + 10, base + 20.
    void Point(int base, const Vec3d& p)
    {
        Number(base, p.x);
        Number(base + 10, p.y);
        Number(base + 20, p.z);
    }

    void Begin()
    {
        Pair(0, "SECTION");
        Pair(2, "ENTITIES");
    }

    // Moves the text out, so it must be the last call on the object.
    std::string End()
    {
        Pair(0, "ENDSEC");
        Pair(0, "EOF");
        return std::move(text_);
    }

private:
    std::string text_;
};

}

bool DxfMeshWriter::WriteFaces(const ExportMesh& mesh, const std::string& path, std::string& error)
{
    DxfText dxf;
    dxf.Begin();
    for (const auto& triangle : mesh.triangles)
    {
        dxf.Pair(0, "3DFACE");
        dxf.Pair(8, "0");
        // A triangle repeats its third corner as the fourth.
        dxf.Point(10, mesh.positions[static_cast<std::size_t>(triangle[0])]);
        dxf.Point(11, mesh.positions[static_cast<std::size_t>(triangle[1])]);
        dxf.Point(12, mesh.positions[static_cast<std::size_t>(triangle[2])]);
        dxf.Point(13, mesh.positions[static_cast<std::size_t>(triangle[2])]);
    }
    return WriteExportText(path, dxf.End(), error);
}

bool DxfMeshWriter::WritePolyface(const ExportMesh& mesh, const std::string& path, std::string& error)
{
    const Vec3d origin(0.0);
    DxfText dxf;
    dxf.Begin();
    // Each part becomes a polyline of its own within the two limits, and its faces index the
    // part's vertices, not the mesh's.
    for (const MeshPart& part :
         MeshSplitter::Split(mesh, DxfMeshWriter::MaxPolyfaceVertices, DxfMeshWriter::MaxPolyfaceFaces))
    {
        dxf.Pair(0, "POLYLINE");
        dxf.Pair(8, "0");
        dxf.Pair(66, 1);
        dxf.Point(10, origin);
        // Flag 64 makes the polyline a polyface mesh; the vertex and face counts follow.
        dxf.Pair(70, 64);
        dxf.Pair(71, static_cast<int>(part.vertices.size()));
        dxf.Pair(72, static_cast<int>(part.faces.size()));
        for (const int index : part.vertices)
        {
            dxf.Pair(0, "VERTEX");
            dxf.Pair(8, "0");
            dxf.Point(10, mesh.positions[static_cast<std::size_t>(index)]);
            // 192 is 128 + 64 and marks a position; the face records below carry 128 alone.
            dxf.Pair(70, 192);
        }
        // Faces come after all of the part's vertices. A face (0, 1, 2) is written as 1, 2, 3.
        for (const auto& face : part.faces)
        {
            dxf.Pair(0, "VERTEX");
            dxf.Pair(8, "0");
            dxf.Point(10, origin);
            dxf.Pair(70, 128);
            // Polyface vertices count from 1.
            dxf.Pair(71, face[0] + 1);
            dxf.Pair(72, face[1] + 1);
            dxf.Pair(73, face[2] + 1);
        }
        // Closes this part's vertex sequence before the next polyline begins.
        dxf.Pair(0, "SEQEND");
        dxf.Pair(8, "0");
    }
    return WriteExportText(path, dxf.End(), error);
}
