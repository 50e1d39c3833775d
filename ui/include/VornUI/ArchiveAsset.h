#pragma once

#include "VornUI/Asset.h"

#include <string>

// A slice of the data block an archive loader holds. The bytes are borrowed:
// they stay valid while the loader keeps its block, and the manager deletes
// assets before loaders, so the asset is always open.
class ArchiveAsset : public Asset
{
public:
    // source describes the slice for diagnostics (archive path and offsets).
    ArchiveAsset(const unsigned char* data, int size, std::string source = std::string());
    ~ArchiveAsset() override;

    bool Open() override { return true; }
    bool Close() override { return true; }
    const unsigned char* GetDataPtr() const override { return data; }
    // Never null; "" for an empty slice.
    const char* GetTextPtr() override;
    int GetSize() const override { return size; }
    std::string GetSource() const override { return source; }

private:
    std::string text;
    bool textBuilt = false;
    int size;
    const unsigned char* data;
    std::string source;
};
