/*
 * Keeps the loaded assets by name and picks the one that best fits the current platform and
 * language. LoadAssets runs the loaders in the order they were added, and each passes its assets
 * back through SetAsset, where a later asset replaces an equal one. Lookups try a fixed series of
 * key combinations and return pointers the manager still owns. These become invalid when the asset
 * is replaced or cleared.
 */
#include "VornUI/AssetManager.h"

#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornBitmapCache.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"
#include "VornUtil/NameHelpers.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <utility>

AssetManager::AssetManager() = default;

AssetManager::~AssetManager()
{
    Clear();
}

// Takes effect at the next lookup; the assets of all languages stay loaded, so no reload is
// needed.
void AssetManager::SetLanguage(const char* major, const char* minor)
{
    languageMajor = ToLower(major);
    languageMinor = ToLower(minor);
}

void AssetManager::SetPlatform(const char* newPlatform)
{
    platform = ToLower(newPlatform);
}

void AssetManager::GetLanguage(std::string& major, std::string& minor) const
{
    major = languageMajor;
    minor = languageMinor;
}

void AssetManager::GetPlatform(std::string& out) const
{
    out = platform;
}

bool AssetManager::SetAssetLoader(std::unique_ptr<AssetLoader> loader)
{
    if (!loader)
        return false;
    loaders.push_back(std::move(loader));
    return true;
}

// A loader that fails (a damaged archive, say) is passed over: its
// assets are missing, but the loaders after it, the loose files last, still
// run. The loader itself tells the user what it could not read.
bool AssetManager::LoadAssets()
{
    if (loaders.empty())
        return false;
    bool allLoaded = true;
    for (const auto& loader : loaders)
    {
        if (!loader->Open() || !loader->LoadResources(*this))
            allLoaded = false;
    }
    return allLoaded;
}

// Keeps at most one asset for each name and set of keys. The old one is destroyed, so pointers to
// it obtained earlier become invalid.
bool AssetManager::SetAsset(std::unique_ptr<Asset> asset)
{
    if (!asset)
        return false;
    // The name must be a copy, since the asset is moved from in the same call that inserts it
    // under that name.
    const std::string name = asset->GetName();
    const std::string assetPlatform = asset->GetPlatform();
    const std::string major = asset->GetLanguageMajor();
    const std::string minor = asset->GetLanguageMinor();
    const auto range = assets.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
    {
        if (it->second->IsEqual(name.c_str(), assetPlatform.c_str(), major.c_str(), minor.c_str()))
        {
            // Erasing invalidates the iterator, so the loop has to stop here; there can be no
            // second match.
            assets.erase(it);
            break;
        }
    }
    // A multimap inserts after the entries of an equal key.
    assets.emplace(name, std::move(asset));
    return true;
}

namespace
{

struct KeyPass
{
    const char* platform;
    const char* major;
    const char* minor;
};

// The seven key combinations of a lookup, most specific first; they point
// into the strings given.
std::vector<KeyPass> LookupPasses(const std::string& platform, const std::string& major,
                                  const std::string& minor)
{
    // For windows, english and american, an asset for generic/english/american wins over one for
    // windows/english with no minor language: the language detail counts before the platform. An
    // asset with a language but an empty platform is found only when the wanted platform is empty
    // as well.
    const char* p = platform.c_str();
    const char* ma = major.c_str();
    const char* mi = minor.c_str();
    return {{p, ma, mi},   {"Generic", ma, mi}, {p, ma, ""}, {"Generic", ma, ""},
            {p, "", ""},   {"Generic", "", ""}, {"", "", ""}};
}

} // namespace

bool AssetManager::GetAsset(const char* name, Asset*& out) const
{
    return GetBestAsset(out, ToLower(name).c_str(), platform.c_str(), languageMajor.c_str(),
                        languageMinor.c_str());
}

// Passes form the outer loop, so a more specific asset wins whatever the order of insertion. On
// false, out is left untouched.
bool AssetManager::GetBestAsset(Asset*& out, const char* name, const char* wantedPlatform,
                                const char* major, const char* minor) const
{
    const std::string key = ToLower(name);
    const auto range = assets.equal_range(key);
    if (range.first == range.second)
        return false;
    const std::string lowerPlatform = ToLower(wantedPlatform);
    const std::string lowerMajor = ToLower(major);
    const std::string lowerMinor = ToLower(minor);
    for (const KeyPass& pass : LookupPasses(lowerPlatform, lowerMajor, lowerMinor))
    {
        for (auto it = range.first; it != range.second; ++it)
        {
            if (it->second->IsEqual(key.c_str(), pass.platform, pass.major, pass.minor))
            {
                out = it->second.get();
                return true;
            }
        }
    }
    return false;
}

// Appends matches in insertion order, not by fit, without clearing out first. True means that the
// name exists, even if none of its assets suits the current platform and language.
bool AssetManager::GetAllAssets(const char* name, std::vector<Asset*>& out) const
{
    const std::string key = ToLower(name);
    const auto range = assets.equal_range(key);
    if (range.first == range.second)
        return false;
    const std::vector<KeyPass> passes = LookupPasses(platform, languageMajor, languageMinor);
    // Assets form the outer loop here, and the break adds each one once even if several passes
    // match it, as happens when the language is empty.
    for (auto it = range.first; it != range.second; ++it)
    {
        for (const KeyPass& pass : passes)
        {
            if (it->second->IsEqual(key.c_str(), pass.platform, pass.major, pass.minor))
            {
                out.push_back(it->second.get());
                break;
            }
        }
    }
    return true;
}

void AssetManager::CloseAll()
{
    for (auto& entry : assets)
        entry.second->Close();
    for (auto& loader : loaders)
        loader->Close();
}

void AssetManager::ClearAssets()
{
    // Archive assets point into their loader's block: assets go first.
    assets.clear();
    loaders.clear();
}

void AssetManager::ClearCaches()
{
    // Caches hold places in the atlas; both go together.
    atlas.ClearAll();
    bitmapACaches.clear();
    bitmapCaches.clear();
    wxBitmapCaches.clear();
    wxImageCaches.clear();
    bitmapAImages.clear();
    bitmapImages.clear();
    wxBitmapImages.clear();
    wxImageImages.clear();
    // Skins hold plain pointers, so a cache the skin owns must be deleted before the map is
    // emptied. A cache that is not owned is left alone.
    for (auto& entry : listBoxSkins)
    {
        OldVornListBoxInfo& skin = entry.second;
        if (skin.ownsImageCache && skin.imageCache)
        {
            skin.imageCache->Clear();
            delete skin.imageCache;
            skin.imageCache = nullptr;
        }
    }
    listBoxSkins.clear();
    editSkins.clear();
}

// The loaders go too, so LoadAssets returns false afterwards until a new loader has been set.
void AssetManager::Clear()
{
    ClearAssets();
    ClearCaches();
    ClearFontDatabase();
    ClearColourDatabase();
}

// The text is copied before the asset is closed, so the result does not depend on the asset's
// buffer. On failure the caller's string is unchanged.
bool AssetManager::LoadText(const char* name, std::string& text)
{
    Asset* asset = nullptr;
    if (!GetAsset(name, asset) || !asset->Open())
        return false;
    const char* content = asset->GetTextPtr();
    if (content)
        text = content;
    asset->Close();
    return content != nullptr;
}

bool AssetManager::LoadText(const char* name, wxString& text)
{
    std::string content;
    if (!LoadText(name, content))
        return false;
    // FromUTF8 gives an empty string for invalid UTF-8, so an empty result from non-empty content
    // is the sign to read it again as Latin-1. A lone byte 0xE9, for instance, then becomes an e
    // with an acute accent.
    text = wxString::FromUTF8(content.c_str(), content.size());
    // Older table texts are Latin-1 rather than UTF-8.
    if (text.empty() && !content.empty())
        text = wxString(content.c_str(), wxConvISO8859_1, content.size());
    return true;
}
