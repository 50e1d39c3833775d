#pragma once

#include <array>
#include <vector>

struct ExportMesh;

// One part of a split mesh: the mesh's vertices its faces use (indices into
// the whole mesh), and its faces numbering those from 0.
struct MeshPart
{
    std::vector<int> vertices;
    std::vector<std::array<int, 3>> faces;
};

// Cuts a mesh, in face order, into parts of at most maxVertices vertices and
// maxFaces faces, for formats that count them in narrow fields.
class MeshSplitter
{
public:
    static std::vector<MeshPart> Split(const ExportMesh& mesh, int maxVertices, int maxFaces);
};
