#include "mesh/MeshBytesIOSystem.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>

MeshBytesIOSystem::MeshBytesIOSystem(Assimp::Importer& importer, std::string name, const std::string& bytes)
    : importer(importer), name(std::move(name)), bytes(bytes)
{
    importer.SetIOHandler(this);
}

// Handing over no file system makes the importer let go of this one
// without deleting it and take its default again.
MeshBytesIOSystem::~MeshBytesIOSystem() { importer.SetIOHandler(nullptr); }

bool MeshBytesIOSystem::Exists(const char* file) const { return file != nullptr && name == file; }

char MeshBytesIOSystem::getOsSeparator() const { return '/'; }

Assimp::IOStream* MeshBytesIOSystem::Open(const char* file, const char* mode)
{
    if (!Exists(file) || openStreams > 0 || mode == nullptr || std::strpbrk(mode, "wa+") != nullptr)
        return nullptr;
    ++openStreams;
    return new Assimp::MemoryIOStream(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void MeshBytesIOSystem::Close(Assimp::IOStream* stream)
{
    if (stream != nullptr)
        --openStreams;
    delete stream;
}
