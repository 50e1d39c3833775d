#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VornOhNo/VornFileType.h"
#include "VornUtil/BitmapHolder.h"

class ParamObj;

// The shared image cache of the bitmap nodes. An image is loaded once per
// resolved absolute path and shared by every holder of a reference: a
// registration for an (owner, parameter) pair or a plain reference. It is
// freed when the last reference goes. Images are 8-bit RGB, 3 bytes a pixel,
// with their mipmap built at load time, so evaluating threads only read them.
// Loading and releasing happen on one thread, between evaluations.
class BitmapManager
{
public:
    BitmapManager();
    ~BitmapManager();
    BitmapManager(const BitmapManager&) = delete;
    BitmapManager& operator=(const BitmapManager&) = delete;

    // Finds the file (as given, then beside the current planet file, then
    // with a case-insensitive match of its file name in each of those
    // folders), loads it or shares the cached image, and registers it for
    // (owner, paramIndex), replacing that pair's earlier registration. True
    // with holder and path (the resolved absolute path) set; false with
    // holder null and path unchanged. Quiet: the caller reports failures.
    // The flag is stored with the registration (true for colour nodes).
    bool PO_FindFileAquireBitmap(std::string name, std::string& path, const BitmapHolder*& holder,
                                 ParamObj* owner, int paramIndex, bool colour);
    // Drops the registration of (owner, paramIndex) on holder.
    void PO_ReleaseBitmap(const BitmapHolder* holder, ParamObj* owner, int paramIndex);
    // A plain reference, for copies that share an image.
    void AquireBitmap(const BitmapHolder* holder);
    void ReleaseBitmap(const BitmapHolder* holder);

    // The image types the cache loads.
    void GetSupportedFileTypes(std::vector<VornFileType>& types) const;

    // The path a name resolves to by the lookup order above; empty when no
    // file is found.
    static std::string ResolvePath(const std::string& name);

    // Inspection for tests and tools.
    int NumImages() const { return static_cast<int>(entries.size()); }
    // References (registrations and plain ones) on holder; 0 when unknown.
    int References(const BitmapHolder* holder) const;
    // The flag of the last registration of (owner, paramIndex); false when none.
    bool RegisteredColour(const ParamObj* owner, int paramIndex) const;

private:
    struct Registration
    {
        const ParamObj* owner;
        int paramIndex;
        bool colour;
    };
    struct Entry
    {
        std::string path;
        std::unique_ptr<BitmapHolder> holder;
        int plainReferences = 0;
        std::vector<Registration> registrations;
        int References() const { return plainReferences + static_cast<int>(registrations.size()); }
    };

    Entry* Find(const BitmapHolder* holder);
    const Entry* Find(const BitmapHolder* holder) const;
    void DropIfUnused(const BitmapHolder* holder);
    // Removes the pair's registration, wherever it is, without freeing the
    // image; answers its holder (null when there was none).
    const BitmapHolder* TakeRegistration(const ParamObj* owner, int paramIndex);

    std::map<std::string, Entry> entries;   // keyed by resolved absolute path
};

// The one shared image cache: the current core's, null without a core.
extern BitmapManager* globalBitmapManager;
