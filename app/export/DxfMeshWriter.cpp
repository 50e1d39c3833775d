#include "export/DxfMeshWriter.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "VornUtil/ReplacingFile.h"
#include "export/ExportMesh.h"
#include "export/ExportNumberText.h"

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

    std::string End()
    {
        Pair(0, "ENDSEC");
        Pair(0, "EOF");
        return std::move(text_);
    }

private:
    std::string text_;
};

bool WriteText(const std::string& path, const std::string& text, std::string& error)
{
    return WriteFileReplacing(path, text, error) == FileWriteStatus::Written;
}

// One polyface mesh: its own vertices and the faces numbering them from 1.
struct Polyface
{
    std::vector<int> vertices;
    std::vector<std::array<int, 3>> faces;
};

std::vector<Polyface> SplitPolyfaces(const ExportMesh& mesh)
{
    std::vector<Polyface> parts(1);
    std::unordered_map<int, int> local;
    for (const auto& triangle : mesh.triangles)
    {
        int fresh = 0;
        for (const int index : triangle)
            fresh += local.count(index) == 0 ? 1 : 0;
        if (static_cast<int>(parts.back().vertices.size()) + fresh > DxfMeshWriter::MaxPolyfaceVertices ||
            static_cast<int>(parts.back().faces.size()) == DxfMeshWriter::MaxPolyfaceFaces)
        {
            parts.emplace_back();
            local.clear();
        }
        Polyface& part = parts.back();
        std::array<int, 3> face{};
        for (std::size_t k = 0; k < 3; ++k)
        {
            const auto found = local.try_emplace(triangle[k], static_cast<int>(part.vertices.size()) + 1);
            if (found.second)
                part.vertices.push_back(triangle[k]);
            face[k] = found.first->second;
        }
        part.faces.push_back(face);
    }
    return parts;
}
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
    return WriteText(path, dxf.End(), error);
}

bool DxfMeshWriter::WritePolyface(const ExportMesh& mesh, const std::string& path, std::string& error)
{
    const Vec3d origin(0.0);
    DxfText dxf;
    dxf.Begin();
    for (const Polyface& part : SplitPolyfaces(mesh))
    {
        dxf.Pair(0, "POLYLINE");
        dxf.Pair(8, "0");
        dxf.Pair(66, 1);
        dxf.Point(10, origin);
        dxf.Pair(70, 64);
        dxf.Pair(71, static_cast<int>(part.vertices.size()));
        dxf.Pair(72, static_cast<int>(part.faces.size()));
        for (const int index : part.vertices)
        {
            dxf.Pair(0, "VERTEX");
            dxf.Pair(8, "0");
            dxf.Point(10, mesh.positions[static_cast<std::size_t>(index)]);
            dxf.Pair(70, 192);
        }
        for (const auto& face : part.faces)
        {
            dxf.Pair(0, "VERTEX");
            dxf.Pair(8, "0");
            dxf.Point(10, origin);
            dxf.Pair(70, 128);
            dxf.Pair(71, face[0]);
            dxf.Pair(72, face[1]);
            dxf.Pair(73, face[2]);
        }
        dxf.Pair(0, "SEQEND");
        dxf.Pair(8, "0");
    }
    return WriteText(path, dxf.End(), error);
}
