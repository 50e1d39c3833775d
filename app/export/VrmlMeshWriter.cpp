/*
 * Builds a VRML world as one string and hands it to WriteExportText in a single call. Both
 * versions share the helpers for points, uvs and indices and differ in the nodes put round them.
 * Uvs are written in vertex order, one per vertex, so a corner's vertex number picks its uv as
 * well. The image is named only when there are uvs to place it with.
 */
#include "export/VrmlMeshWriter.h"

#include "export/ExportMesh.h"
#include "export/ExportNumberText.h"
#include "export/ExportText.h"

namespace
{
// A file name as a VRML string: quotes and backslashes escaped.
std::string Quoted(const std::string& text)
{
    // A name such as a"b becomes "a\"b"; unescaped, its quote would end the string early.
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Writing z second and -y third turns the mesh rather than mirroring it, so triangles keep their
// winding and AppendIndices can leave the corner order alone. The point (1, 2, 3) becomes 1 3 -2.
void AppendPoints(std::string& out, const ExportMesh& mesh, const std::string& indent)
{
    out += indent + "point [\n";
    for (const Vec3d& p : mesh.positions)
    {
        out += indent + "  ";
        ExportNumberText::AppendFloat(out, p.x);
        out += ' ';
        ExportNumberText::AppendFloat(out, p.z);
        out += ' ';
        ExportNumberText::AppendFloat(out, -p.y);
        out += ",\n";
    }
    out += indent + "]\n";
}

void AppendUvs(std::string& out, const ExportMesh& mesh, const std::string& indent)
{
    out += indent + "point [\n";
    for (const Vec2d& uv : mesh.uvs)
    {
        out += indent + "  ";
        ExportNumberText::AppendFloat(out, uv.x);
        out += ' ';
        ExportNumberText::AppendFloat(out, uv.y);
        out += ",\n";
    }
    out += indent + "]\n";
}

// Each face is closed by -1, so triangle (0, 1, 2) is written as 0, 1, 2, -1.
void AppendIndices(std::string& out, const char* field, const ExportMesh& mesh, const std::string& indent)
{
    out += indent + field + " [\n";
    for (const auto& triangle : mesh.triangles)
        out += indent + "  " + std::to_string(triangle[0]) + ", " + std::to_string(triangle[1]) + ", " +
               std::to_string(triangle[2]) + ", -1,\n";
    out += indent + "]\n";
}

}

bool VrmlMeshWriter::WriteVrml1(const ExportMesh& mesh, bool withUvs, const std::string& path,
                                const std::string& textureName, std::string& error)
{
    std::string out = "#VRML V1.0 ascii\n\nSeparator {\n";
    // Without this hint VRML 1.0 takes the winding as unknown, and a viewer cannot tell a face's
    // front from its back.
    out += "  ShapeHints {\n    vertexOrdering COUNTERCLOCKWISE\n  }\n";
    if (withUvs && !textureName.empty())
        out += "  Texture2 {\n    filename " + Quoted(textureName) + "\n  }\n";
    out += "  Coordinate3 {\n";
    AppendPoints(out, mesh, "    ");
    out += "  }\n";
    if (withUvs)
    {
        out += "  TextureCoordinate2 {\n";
        AppendUvs(out, mesh, "    ");
        out += "  }\n";
    }
    out += "  IndexedFaceSet {\n";
    AppendIndices(out, "coordIndex", mesh, "    ");
    // The same numbers serve again as uv indices, because uvs and points share one order.
    if (withUvs)
        AppendIndices(out, "textureCoordIndex", mesh, "    ");
    out += "  }\n}\n";
    return WriteExportText(path, out, error);
}

bool VrmlMeshWriter::WriteVrml2(const ExportMesh& mesh, bool withUvs, const std::string& path,
                                const std::string& textureName, std::string& error)
{
    std::string out = "#VRML V2.0 utf8\n\nShape {\n";
    out += "  appearance Appearance {\n    material Material {}\n";
    if (withUvs && !textureName.empty())
        out += "    texture ImageTexture {\n      url " + Quoted(textureName) + "\n    }\n";
    // solid FALSE turns off back-face culling, so the surface can also be seen from behind.
    out += "  }\n  geometry IndexedFaceSet {\n    solid FALSE\n    coord Coordinate {\n";
    AppendPoints(out, mesh, "      ");
    out += "    }\n";
    if (withUvs)
    {
        out += "    texCoord TextureCoordinate {\n";
        AppendUvs(out, mesh, "      ");
        out += "    }\n";
    }
    // No texCoordIndex is written: VRML 2.0 then applies coordIndex to the uvs too, which holds
    // only while there is one uv per vertex.
    AppendIndices(out, "coordIndex", mesh, "    ");
    out += "  }\n}\n";
    return WriteExportText(path, out, error);
}
