#pragma once

#include "VornUI/Asset.h"

#include <string>
#include <vector>

// One file of a resource folder. Closed until Open reads the whole file; the
// text built while open is kept across Close and later Opens.
class FileAsset : public Asset
{
public:
    explicit FileAsset(std::string path);
    ~FileAsset() override;

    // True at once when already open; false, staying closed, when the file
    // cannot be read.
    bool Open() override;
    bool Close() override;
    // Null while closed.
    const unsigned char* GetDataPtr() const override;
    // Null while closed.
    const char* GetTextPtr() override;
    // -1 while closed.
    int GetSize() const override { return size; }
    std::string GetSource() const override { return path; }

    const std::string& GetPath() const { return path; }

private:
    std::string path;
    std::vector<unsigned char> data;
    bool open = false;
    int size = -1;
    std::string text;
    bool textBuilt = false;
};
