/*
 * Turns a mesh file, or the same content held in memory, into a MeshGeometry by way of Assimp.
 * Import and ImportBytes check type and size, pass LightWave and DXF input through its own check,
 * and only then let Assimp read, through a file system that knows just the one name. ReadScene
 * creates the importer on first use, copies the triangles out, frees the scene and normalises the
 * copy. A refusal stores its reason in error, and the caller's geometry is written only as the
 * last step of a successful import.
 */
#include "mesh/MeshImporter.h"

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>
#include <sstream>
#include <string>

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "mesh/DxfCheck.h"
#include "mesh/LightWaveCheck.h"
#include "mesh/MeshBytesIOSystem.h"
#include "mesh/MeshFileIOSystem.h"
#include "mesh/MeshGeometry.h"

namespace
{
// Lower case and without the dot, as LowerExtension returns them. Two refusal messages spell the
// list out and must change with it.
constexpr std::array<const char*, 5> Extensions{"obj", "3ds", "dxf", "lwo", "lw"};
// Triangulating splits larger polygons, sorting gives each mesh a single primitive type, and
// pre-transforming applies the node transforms to the vertices, which is why Collect can go
// through the meshes and ignore the node tree.
constexpr unsigned ReadSteps =
    aiProcess_Triangulate | aiProcess_JoinIdenticalVertices | aiProcess_SortByPType | aiProcess_PreTransformVertices;

// "models/Ship.OBJ" gives "obj"; a path without an extension gives an empty string.
std::string LowerExtension(const std::string& path)
{
    const std::filesystem::path p(path);
    std::string ext = p.extension().string();
    if (!ext.empty() && ext[0] == '.')
        ext.erase(0, 1);
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool LightWave(const std::string& extension) { return extension == "lwo" || extension == "lw"; }

bool Dxf(const std::string& extension) { return extension == "dxf"; }

bool Finite(const aiVector3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The counts of the triangles every mesh of the scene holds, refusing a
// scene past the limits before anything is copied.
bool CountTriangles(const aiScene& scene, std::size_t& vertices, std::size_t& triangles, std::string& why)
{
    vertices = triangles = 0;
    for (unsigned m = 0; m < scene.mNumMeshes; ++m)
    {
        const aiMesh* mesh = scene.mMeshes[m];
        if (mesh == nullptr || !(mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE))
            continue;
        if (mesh->mVertices == nullptr && mesh->mNumVertices > 0)
        {
            why = "a mesh has no vertex list";
            return false;
        }
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
            if (mesh->mFaces[f].mNumIndices == 3)
                ++triangles;
        vertices += mesh->mNumVertices;
        // Tested after each mesh, so a scene that is too large is refused without counting the
        // rest.
        if (triangles > MeshImporter::MaxTriangles)
        {
            why = "it holds more than " + std::to_string(MeshImporter::MaxTriangles) + " triangles";
            return false;
        }
        // Indices are stored in 32 bits across all meshes together, so the limit is on the sum.
        if (vertices > std::numeric_limits<std::uint32_t>::max())
        {
            why = "it holds too many vertices";
            return false;
        }
    }
    if (triangles == 0)
    {
        why = "it holds no triangles";
        return false;
    }
    return true;
}

// Copies every triangle, checking each index and coordinate on the way.
bool Collect(const aiScene& scene, MeshGeometry& out, std::string& why)
{
    std::size_t vertices = 0, triangles = 0;
    if (!CountTriangles(scene, vertices, triangles, why))
        return false;
    // Sized once from the counts; the raw pointers below rely on neither vector growing again.
    out.xyz.resize(3 * vertices);
    out.indices.resize(3 * triangles);
    float* xyz = out.xyz.data();
    std::uint32_t* index = out.indices.data();
    // Each mesh numbers its vertices from zero, so its indices are shifted by the vertices already
    // copied: after a mesh of 8 vertices, index 2 of the next becomes 10.
    std::uint32_t first = 0;
    for (unsigned m = 0; m < scene.mNumMeshes; ++m)
    {
        const aiMesh* mesh = scene.mMeshes[m];
        // This must stay the same test as in CountTriangles. A mesh skipped there but copied here
        // would write past the end of the buffers.
        if (mesh == nullptr || !(mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE))
            continue;
        for (unsigned v = 0; v < mesh->mNumVertices; ++v)
        {
            const aiVector3D& p = mesh->mVertices[v];
            // Normalise scales every vertex by the bounds, so a single infinite coordinate would
            // spoil the whole mesh.
            if (!Finite(p))
            {
                why = "a vertex has a coordinate that is not a finite number";
                return false;
            }
            *xyz++ = p.x;
            *xyz++ = p.y;
            *xyz++ = p.z;
        }
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
        {
            const aiFace& face = mesh->mFaces[f];
            // Such faces were not counted either, so they have no room in the index list.
            if (face.mNumIndices != 3)
                continue;
            for (unsigned k = 0; k < 3; ++k)
            {
                if (face.mIndices[k] >= mesh->mNumVertices)
                {
                    why = "a face refers to a vertex that does not exist";
                    return false;
                }
                *index++ = first + face.mIndices[k];
            }
        }
        first += mesh->mNumVertices;
    }
    return true;
}
} // namespace

bool MeshImporter::KnownExtension(const std::string& path)
{
    const std::string ext = LowerExtension(path);
    for (const char* known : Extensions)
        if (ext == known)
            return true;
    return false;
}

MeshImporter::MeshImporter() = default;

MeshImporter::~MeshImporter() = default;

// Returns false every time, so a check can end in "passed || Refuse(why)".
bool MeshImporter::Refuse(const std::string& why)
{
    error = why;
    return false;
}

bool MeshImporter::CheckFile(const std::string& path)
{
    if (path.empty())
        return Refuse("no file was named");
    if (!KnownExtension(path))
        return Refuse("the file type is not one of obj, 3ds, dxf, lwo, lw");
    std::error_code ec;
    // The overloads with an error code are used because the others throw, and this runs outside
    // the try block of ReadScene.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        return Refuse("the file does not exist");
    if (!std::filesystem::is_regular_file(status))
        return Refuse("it is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return Refuse("the file cannot be read");
    if (size == 0)
        return Refuse("the file is empty");
    if (size > MaxFileBytes)
        return Refuse("the file is larger than 2 GiB");
    return true;
}

bool MeshImporter::CheckLightWave(const std::string& bytes)
{
    const std::string damage = LightWaveCheck::Damage(bytes);
    return damage.empty() || Refuse(damage);
}

bool MeshImporter::CheckLightWaveFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Stream buffer iterators do not set the stream's state, so after a normal read it is still
    // good. A file that could not be opened has failed without reaching its end, and is refused
    // here.
    if (!in.good() && !in.eof())
        return Refuse("the file cannot be read");
    return CheckLightWave(bytes);
}

bool MeshImporter::CheckDxf(std::istream& in)
{
    const std::string damage = DxfCheck::Damage(in);
    return damage.empty() || Refuse(damage);
}

bool MeshImporter::Import(const std::string& path, MeshGeometry& geometry)
{
    // Clears the reason left by an earlier import.
    error.clear();
    if (!CheckFile(path))
        return false;
    if (LightWave(LowerExtension(path)) && !CheckLightWaveFile(path))
        return false;
    if (Dxf(LowerExtension(path)))
    {
        // Binary mode can leave a carriage return at the end of each line, which DxfCheck trims.
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return Refuse("the file cannot be read");
        if (!CheckDxf(in))
            return false;
    }
    return ReadScene(
        [&path](Assimp::Importer& reader) {
            // Lives only for the read: its destructor gives the importer its default file system
            // back on return or on an exception. The scene stays with the importer, so the
            // returned pointer is still valid afterwards.
            const MeshFileIOSystem files(reader, path);
            return reader.ReadFile(path, ReadSteps);
        },
        LowerExtension(path), geometry);
}

bool MeshImporter::ImportBytes(const std::string& bytes, const std::string& extension, MeshGeometry& geometry)
{
    error.clear();
    // The bare extension is made into a file name so that it goes through the same test as a path;
    // "OBJ" is accepted too.
    if (!KnownExtension("mesh." + extension))
        return Refuse("the file type is not one of obj, 3ds, dxf, lwo, lw");
    if (bytes.empty())
        return Refuse("the file is empty");
    if (bytes.size() > MaxFileBytes)
        return Refuse("the file is larger than 2 GiB");
    const std::string name = "mesh." + extension;
    if (LightWave(LowerExtension(name)) && !CheckLightWave(bytes))
        return false;
    if (Dxf(LowerExtension(name)))
    {
        std::istringstream in(bytes);
        if (!CheckDxf(in))
            return false;
    }
    return ReadScene(
        [&](Assimp::Importer& reader) {
            // The name given here and the one passed to ReadFile must be equal, since no other
            // name can be opened.
            const MeshBytesIOSystem files(reader, name, bytes);
            return reader.ReadFile(name, ReadSteps);
        },
        LowerExtension(name), geometry);
}

bool MeshImporter::ReadScene(const std::function<const aiScene*(Assimp::Importer&)>& readScene,
                             const std::string& extension, MeshGeometry& geometry)
{
    // Filled in place of the caller's geometry, so a failure halfway leaves that one as it was.
    MeshGeometry made;
    try
    {
        if (!importer)
        {
            importer = std::make_unique<Assimp::Importer>();
            // Points and lines are no surface; drop them while sorting.
            importer->SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
        }
        const aiScene* scene = readScene(*importer);
        if (scene == nullptr)
        {
            const std::string why = importer->GetErrorString();
            return Refuse(why.empty() ? "the file cannot be read as a mesh" : why);
        }
        std::string why;
        // The result is kept aside so that the scene is freed before either outcome is acted on.
        const bool collected = Collect(*scene, made, why);
        // The scene is not kept until the next import.
        importer->FreeScene();
        if (!collected)
            return Refuse(why);
    }
    catch (const std::bad_alloc&)
    {
        // This handler has to come before the one for std::exception, the base class, which would
        // otherwise take the error.
        return Refuse("there is not enough memory for it");
    }
    catch (const std::exception& e)
    {
        return Refuse(e.what());
    }
    // The library hands Wavefront, LightWave and DXF meshes over standing
    // on y, and 3DS meshes as the file has them, on z.
    made.Normalise(extension != "3ds");
    geometry = std::move(made);
    return true;
}
