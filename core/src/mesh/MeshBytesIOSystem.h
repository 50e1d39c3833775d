#pragma once

#include <string>

#include <assimp/IOSystem.hpp>

namespace Assimp
{
class Importer;
}

// Lets an importer read one file's bytes held in memory under a name of
// their own, and no other file, for as long as this lives: a mesh read from
// memory has no folder beside it, so a material library or texture it
// names is not looked for. The library's own memory reader handed such
// names to the disk, and took a material library named after the mesh for
// the mesh itself. While the mesh is open it cannot be opened again: that
// is a file the mesh names for itself (a material library), and the
// library's reader of those crashed on the mesh's own lines.
class MeshBytesIOSystem : public Assimp::IOSystem
{
public:
    // The bytes are read in place: they must outlive this.
    MeshBytesIOSystem(Assimp::Importer& importer, std::string name, const std::string& bytes);
    // Gives the importer its own file system back.
    ~MeshBytesIOSystem() override;
    MeshBytesIOSystem(const MeshBytesIOSystem&) = delete;
    MeshBytesIOSystem& operator=(const MeshBytesIOSystem&) = delete;

    bool Exists(const char* file) const override;
    char getOsSeparator() const override;
    Assimp::IOStream* Open(const char* file, const char* mode) override;
    void Close(Assimp::IOStream* stream) override;

private:
    Assimp::Importer& importer;
    const std::string name;
    const std::string& bytes;
    int openStreams = 0;
};
