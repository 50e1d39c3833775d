#include "mesh/MeshFileIOSystem.h"

#include <cstring>
#include <utility>

#include <assimp/Importer.hpp>

MeshFileIOSystem::MeshFileIOSystem(Assimp::Importer& importer, std::string path)
    : importer(importer), path(std::move(path))
{
    importer.SetIOHandler(this);
}

// Handing over no file system makes the importer let go of this one
// without deleting it and take its default again.
MeshFileIOSystem::~MeshFileIOSystem() { importer.SetIOHandler(nullptr); }

bool MeshFileIOSystem::Exists(const char* file) const
{
    return file != nullptr && path == file && Assimp::DefaultIOSystem::Exists(file);
}

Assimp::IOStream* MeshFileIOSystem::Open(const char* file, const char* mode)
{
    if (file == nullptr || path != file || openStreams > 0 || mode == nullptr || std::strpbrk(mode, "wa+") != nullptr)
        return nullptr;
    Assimp::IOStream* stream = Assimp::DefaultIOSystem::Open(file, mode);
    if (stream != nullptr)
        ++openStreams;
    return stream;
}

void MeshFileIOSystem::Close(Assimp::IOStream* stream)
{
    if (stream != nullptr)
        --openStreams;
    Assimp::DefaultIOSystem::Close(stream);
}
