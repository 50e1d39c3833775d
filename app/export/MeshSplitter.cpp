/*
 * Fills one part at a time with whole triangles and opens the next when a limit would be passed,
 * so a vertex used on both sides of a cut appears in both parts.
 */
#include "export/MeshSplitter.h"

#include <unordered_map>

#include "export/ExportMesh.h"

std::vector<MeshPart> MeshSplitter::Split(const ExportMesh& mesh, int maxVertices, int maxFaces)
{
    std::vector<MeshPart> parts(1);
    std::unordered_map<int, int> local;
    for (const auto& triangle : mesh.triangles)
    {
        int fresh = 0;
        for (const int index : triangle)
            fresh += local.count(index) == 0 ? 1 : 0;
        // Both limits are tested before anything is added: with maxVertices 4 and 3 taken, a
        // triangle bringing 2 fresh vertices goes whole into a new part.
        if (static_cast<int>(parts.back().vertices.size()) + fresh > maxVertices ||
            static_cast<int>(parts.back().faces.size()) == maxFaces)
        {
            parts.emplace_back();
            local.clear();
        }
        MeshPart& part = parts.back();
        std::array<int, 3> face{};
        for (std::size_t k = 0; k < 3; ++k)
        {
            // try_emplace keeps a number already given, so a vertex is stored once per part.
            const auto found = local.try_emplace(triangle[k], static_cast<int>(part.vertices.size()));
            if (found.second)
                part.vertices.push_back(triangle[k]);
            face[k] = found.first->second;
        }
        part.faces.push_back(face);
    }
    return parts;
}
