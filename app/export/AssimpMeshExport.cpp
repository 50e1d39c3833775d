/*
 * Converts mesh parts into an Assimp scene, exports it into memory and writes the results to disk
 * once the export has succeeded. MemoryFiles hands the exporter a MemoryStream for each file it
 * opens and keeps the bytes after the stream is closed. Write then goes through those bytes by
 * name, companions first and the requested path last.
 */
#include "export/AssimpMeshExport.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <assimp/Exporter.hpp>
#include <assimp/IOStream.hpp>
#include <assimp/IOSystem.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include "VornUtil/ReplacingFile.h"
#include "export/ExportMesh.h"

namespace
{
// One file the exporter writes, kept in memory until the export succeeded.
class MemoryStream : public Assimp::IOStream
{
public:
    // Refers to a string inside the map of MemoryFiles. Map elements do not move when others are
    // added, so several streams can be open at once.
    explicit MemoryStream(std::string& bytes) : bytes_(bytes) {}

    size_t Read(void*, size_t, size_t) override { return 0; }

    size_t Write(const void* buffer, size_t size, size_t count) override
    {
        const size_t total = size * count;
        // Grows the buffer only when the write passes its end. With 10 bytes and position 4,
        // writing 3 overwrites in place and writing 8 extends the file to 12.
        if (position_ + total > bytes_.size())
            bytes_.resize(position_ + total);
        std::copy_n(static_cast<const char*>(buffer), total, bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
        position_ += total;
        // The result counts items, not bytes, as fwrite does.
        return count;
    }

    aiReturn Seek(size_t offset, aiOrigin origin) override
    {
        size_t target = offset;
        if (origin == aiOrigin_CUR)
            target = position_ + offset;
        else if (origin == aiOrigin_END)
            target = bytes_.size() + offset;
        // Keeps position_ within the written bytes, so Write never leaves a gap. A negative offset
        // converted to size_t wraps back in the addition: -4 from position 10 gives 6.
        if (target > bytes_.size())
            return aiReturn_FAILURE;
        position_ = target;
        return aiReturn_SUCCESS;
    }

    size_t Tell() const override { return position_; }
    size_t FileSize() const override { return bytes_.size(); }
    void Flush() override {}

private:
    std::string& bytes_;
    size_t position_ = 0;
};

// Hands the exporter memory files by name; nothing touches the disk.
class MemoryFiles : public Assimp::IOSystem
{
public:
    bool Exists(const char* file) const override { return files_.count(file) != 0; }
    char getOsSeparator() const override { return '/'; }

    Assimp::IOStream* Open(const char* file, const char* mode) override
    {
        // Modes other than writing are refused, so the exporter cannot read back what it wrote.
        if (mode == nullptr || mode[0] != 'w')
            return nullptr;
        std::string& bytes = files_[file];
        // Opening the same name again starts it empty, like truncating a file.
        bytes.clear();
        return new MemoryStream(bytes);
    }

    // Deletes the stream alone; its bytes stay in files_ for Write to collect.
    void Close(Assimp::IOStream* stream) override { delete stream; }

    const std::map<std::string, std::string>& Files() const { return files_; }

private:
    std::map<std::string, std::string> files_;
};

// With withUvs set, mesh.uvs needs an entry for each position, since both are read by the same
// index. The arrays allocated here belong to the aiMesh, whose destructor frees them.
aiMesh* BuildMesh(const ExportMesh& mesh, unsigned index, bool withUvs)
{
    auto out = std::make_unique<aiMesh>();
    // 3DS names objects in ten characters; the exporter joins node and mesh names.
    out->mName = aiString("m" + std::to_string(index));
    out->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    out->mMaterialIndex = 0;
    const unsigned vertexCount = static_cast<unsigned>(mesh.positions.size());
    out->mNumVertices = vertexCount;
    out->mVertices = new aiVector3D[vertexCount];
    for (unsigned i = 0; i < vertexCount; ++i)
    {
        const Vec3d& p = mesh.positions[i];
        out->mVertices[i] = aiVector3D(static_cast<ai_real>(p.x), static_cast<ai_real>(p.y), static_cast<ai_real>(p.z));
    }
    if (withUvs)
    {
        out->mTextureCoords[0] = new aiVector3D[vertexCount];
        // Two components mark the coordinates as u and v; the third value is filled with 0.
        out->mNumUVComponents[0] = 2;
        for (unsigned i = 0; i < vertexCount; ++i)
        {
            const Vec2d& uv = mesh.uvs[i];
            out->mTextureCoords[0][i] = aiVector3D(static_cast<ai_real>(uv.x), static_cast<ai_real>(uv.y), 0);
        }
    }
    const unsigned faceCount = static_cast<unsigned>(mesh.triangles.size());
    out->mFaces = new aiFace[faceCount];
    out->mNumFaces = faceCount;
    for (unsigned f = 0; f < faceCount; ++f)
    {
        aiFace& face = out->mFaces[f];
        face.mNumIndices = 3;
        face.mIndices = new unsigned[3];
        for (int k = 0; k < 3; ++k)
            face.mIndices[k] = static_cast<unsigned>(mesh.triangles[f][static_cast<std::size_t>(k)]);
    }
    return out.release();
}

std::unique_ptr<aiScene> BuildScene(const std::vector<ExportMesh>& parts, bool withUvs,
                                    const std::string& textureName)
{
    auto scene = std::make_unique<aiScene>();
    // Tells Assimp that triangles share vertices by index, rather than each corner having a vertex
    // of its own.
    scene->mFlags = AI_SCENE_FLAGS_NON_VERBOSE_FORMAT;

    auto material = std::make_unique<aiMaterial>();
    const aiString materialName("terrain");
    material->AddProperty(&materialName, AI_MATKEY_NAME);
    if (!textureName.empty())
    {
        const aiString texture(textureName);
        material->AddProperty(&texture, AI_MATKEY_TEXTURE_DIFFUSE(0));
    }
    // The scene takes over the material. It is the single one, which is why every mesh uses
    // material index 0.
    scene->mMaterials = new aiMaterial*[1]{material.release()};
    scene->mNumMaterials = 1;

    const unsigned count = static_cast<unsigned>(parts.size());
    // The braces zero the pointers, so if building a mesh throws, the scene's destructor meets
    // only finished meshes and nulls.
    scene->mMeshes = new aiMesh*[count]{};
    scene->mNumMeshes = count;
    scene->mRootNode = new aiNode("land");
    scene->mRootNode->mMeshes = new unsigned[count];
    scene->mRootNode->mNumMeshes = count;
    for (unsigned i = 0; i < count; ++i)
    {
        scene->mMeshes[i] = BuildMesh(parts[i], i, withUvs);
        scene->mRootNode->mMeshes[i] = i;
    }
    return scene;
}
}

bool AssimpMeshExport::Write(const std::vector<ExportMesh>& parts, const char* formatId, bool withUvs, const std::string& path,
                             const std::string& textureName, std::string& error)
{
    const std::unique_ptr<aiScene> scene = BuildScene(parts, withUvs, textureName);
    Assimp::Exporter exporter;
    // The exporter owns its file system and deletes it with itself.
    auto* files = new MemoryFiles;
    exporter.SetIOHandler(files);
    // A failure here returns before the disk is touched, as all output so far is in memory.
    if (exporter.Export(scene.get(), formatId, path) != aiReturn_SUCCESS)
    {
        error = "The mesh could not be written to " + path + ": " + exporter.GetErrorString();
        return false;
    }
    // The companion files first, so the main file never names a missing one.
    const auto main = files->Files().find(path);
    for (const auto& [name, bytes] : files->Files())
        if (name != path && WriteFileReplacing(name, bytes, error) != FileWriteStatus::Written)
            return false;
    // The main file is recognised by the exact path given to Export. If no file was opened under
    // that name, the call fails despite the exporter's success.
    if (main == files->Files().end())
    {
        error = "The mesh could not be written to " + path + ".";
        return false;
    }
    return WriteFileReplacing(path, main->second, error) == FileWriteStatus::Written;
}
