#pragma once

#include <string>

#include <assimp/DefaultIOSystem.h>

namespace Assimp
{
class Importer;
}

// Lets an importer open the one mesh file it is asked for on the disk, and
// no other, for as long as this lives. Only the geometry is read, so a
// material library or texture the file names is not opened: the library's
// reader of material libraries crashed on one whose first line was a bump
// map. While the mesh is open it cannot be opened again: that is the mesh
// naming itself as its material library, which crashed that reader too.
class MeshFileIOSystem : public Assimp::DefaultIOSystem
{
public:
    MeshFileIOSystem(Assimp::Importer& importer, std::string path);
    // Gives the importer its own file system back.
    ~MeshFileIOSystem() override;
    MeshFileIOSystem(const MeshFileIOSystem&) = delete;
    MeshFileIOSystem& operator=(const MeshFileIOSystem&) = delete;

    bool Exists(const char* file) const override;
    Assimp::IOStream* Open(const char* file, const char* mode) override;
    void Close(Assimp::IOStream* stream) override;

private:
    Assimp::Importer& importer;
    const std::string path;
    int openStreams = 0;
};
