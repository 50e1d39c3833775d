#pragma once

#include <string>

// One named resource of the interface (image, image script, menu text, table
// text). Every asset carries four lower-case keys: its name, the platform it
// is made for and the two parts of its language; an empty key means "any".
// The asset manager owns every asset and picks among equal names by keys.
class Asset
{
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset();

    // Make the bytes available; true on success.
    virtual bool Open() = 0;
    // Release what Open acquired; true.
    virtual bool Close() = 0;
    // The raw bytes (not terminated), or null when none are available.
    virtual const unsigned char* GetDataPtr() const = 0;
    // The bytes as a NUL-terminated text with every CR LF and lone CR turned
    // into LF; built on the first call and kept.
    virtual const char* GetTextPtr() = 0;
    // Number of raw bytes.
    virtual int GetSize() const = 0;
    // Where the bytes come from, for diagnostics (a file path, an archive slice).
    virtual std::string GetSource() const = 0;

    // The setters store the argument lower-cased (letters A-Z only).
    void SetName(const char* name);
    void SetPlatform(const char* platform);
    void SetLanguageMajor(const char* major);
    void SetLanguageMinor(const char* minor);

    std::string GetName() const { return name; }
    std::string GetPlatform() const { return platform; }
    std::string GetLanguageMajor() const { return languageMajor; }
    std::string GetLanguageMinor() const { return languageMinor; }

    // True when every stored key equals the lower-cased argument; a missing
    // key is passed as "".
    bool IsEqual(const char* name, const char* platform, const char* major, const char* minor) const;

private:
    std::string name;
    std::string platform;
    std::string languageMajor;
    std::string languageMinor;
};
