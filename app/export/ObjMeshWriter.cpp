/*
 * Builds the whole OBJ text in memory and passes it to WriteExportText in one call, preceded by a
 * material library when there are both uvs and a texture name. MeshText writes vertices, then
 * texture vertices, then the faces that refer to them by number. The usemtl line and the material
 * definition share ObjMaterialName, which ties the mesh to its texture.
 */
#include "export/ObjMeshWriter.h"

#include <charconv>

#include "export/ExportMesh.h"
#include "export/ExportNumberText.h"
#include "export/ExportText.h"

namespace
{
const char* const ObjMaterialName = "terrain";

void AppendIndex(std::string& out, std::size_t index)
{
    // A 64-bit value has at most 20 digits, so 24 characters are enough. to_chars adds no
    // terminator, so the end is taken from result.ptr.
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, index);
    out.append(text, result.ptr);
}

// A face corner: the vertex, and its texture vertex of the same number.
void AppendCorner(std::string& out, int index, bool withUvs)
{
    // OBJ numbers from 1, so triangle (0, 1, 2) becomes "f 1/1 2/2 3/3" with uvs and "f 1 2 3"
    // without.
    const std::size_t number = static_cast<std::size_t>(index) + 1;
    out += ' ';
    AppendIndex(out, number);
    if (!withUvs)
        return;
    out += '/';
    AppendIndex(out, number);
}

std::string MeshText(const ExportMesh& mesh, bool withUvs, const std::string& library)
{
    std::string text;
    // About what a vertex, its texture vertex and two faces take.
    text.reserve(mesh.positions.size() * (withUvs ? 120 : 80) + 256);
    text += "# Arvelle terrain export\n";
    if (!library.empty())
    {
        text += "mtllib ";
        text += library;
        text += '\n';
    }
    text += "o land\n";
    for (const Vec3d& p : mesh.positions)
    {
        text += "v ";
        ExportNumberText::AppendDouble(text, p.x);
        text += ' ';
        ExportNumberText::AppendDouble(text, p.y);
        text += ' ';
        ExportNumberText::AppendDouble(text, p.z);
        text += '\n';
    }
    if (withUvs)
        for (const Vec2d& uv : mesh.uvs)
        {
            text += "vt ";
            ExportNumberText::AppendFloat(text, uv.x);
            text += ' ';
            ExportNumberText::AppendFloat(text, uv.y);
            text += '\n';
        }
    // usemtl applies to the faces after it, so it must stand before the first f line.
    if (!library.empty())
    {
        text += "usemtl ";
        text += ObjMaterialName;
        text += '\n';
    }
    for (const auto& triangle : mesh.triangles)
    {
        text += 'f';
        for (const int index : triangle)
            AppendCorner(text, index, withUvs);
        text += '\n';
    }
    return text;
}

std::string MaterialText(const std::string& textureName)
{
    // White diffuse with no ambient or specular part leaves the image's colours untinted.
    return std::string("newmtl ") + ObjMaterialName + "\nKa 0 0 0\nKd 1 1 1\nKs 0 0 0\nmap_Kd " + textureName +
           "\n";
}

} // namespace

bool ObjMeshWriter::WritesMaterialLibrary(bool withUvs, const std::string& textureName)
{
    return withUvs && !textureName.empty();
}

std::string ObjMeshWriter::MaterialLibraryPath(const std::string& path)
{
    // The mesh's name with its extension, if any, replaced by .mtl.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash: "out.d/land" gives "out.d/land.mtl", and
    // "out/land.obj" gives "out/land.mtl".
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (extension ? path.substr(0, dot) : path) + ".mtl";
}

bool ObjMeshWriter::Write(const ExportMesh& mesh, bool withUvs, const std::string& path,
                          const std::string& textureName, std::string& error)
{
    if (!WritesMaterialLibrary(withUvs, textureName))
        return WriteExportText(path, MeshText(mesh, withUvs, std::string()), error);
    // The library first, so the mesh never names a missing one.
    const std::string library = MaterialLibraryPath(path);
    const std::size_t slash = library.find_last_of('/');
    // The mesh names the library without its folder, so the two still match when moved together.
    const std::string libraryName = slash == std::string::npos ? library : library.substr(slash + 1);
    // When the library cannot be written the mesh is not attempted, and error keeps the library's
    // message.
    return WriteExportText(library, MaterialText(textureName), error) &&
           WriteExportText(path, MeshText(mesh, true, libraryName), error);
}
