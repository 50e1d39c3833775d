// The asset manager's cached skin loaders: every skin is built on the first
// request for its name and then shared by everyone who asks for that name.
#include "VornUI/AssetManager.h"

#include "ScriptNesting.h"
#include "VornUI/ImageScriptParser.h"
#include "VornUI/ParseError.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornBitmapCache.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <wx/image.h>

#include <locale>
#include <sstream>

namespace
{
// The object stored under the name, loading and storing it first when the
// name is new. A failed load stores nothing and leaves out alone.
template <class T, class Load>
bool CachedLoad(std::map<std::string, std::unique_ptr<T>>& map, const char* name, const T*& out,
                Load load)
{
    // A null name is refused before the key is built, since std::string cannot be made from a null
    // pointer.
    if (!name)
        return false;
    const std::string key(name);
    const auto found = map.find(key);
    if (found != map.end())
    {
        // The map owns the object and callers get a plain pointer to it, which holds only as long
        // as the entry stays in the map.
        out = found->second.get();
        return true;
    }
    // Built outside the map, so a failed load leaves no half-filled entry behind and the next
    // request for the name tries again.
    auto object = std::make_unique<T>();
    if (!load(*object))
        return false;
    // A nested load cannot store the same key (it would be the same script
    // running twice), but should it, the first stored object stays.
    const auto stored = map.emplace(key, std::move(object)).first;
    // Read back from the map because the local pointer may have been moved from, and because an
    // entry stored earlier under this key wins.
    out = stored->second.get();
    return true;
}

// Does not pass on whether ConvertTo succeeded, so a caller that needs a usable picture has to
// test IsOk itself.
std::unique_ptr<wxImage> ToImage(const BitmapA& image)
{
    auto picture = std::make_unique<wxImage>();
    ConvertTo(*picture, image);
    return picture;
}

// Converts every state of a BitmapA cache into another cache's image type.
template <class Target, class Convert>
void ConvertStates(const VornBitmapACache& from, Target& to, Convert convert)
{
    to.Clear();
    std::vector<VORNIMAGETYPE> states;
    from.GetStates(states);
    for (VORNIMAGETYPE state : states)
    {
        const BitmapA* image = nullptr;
        // release() gives up ownership of the converted image, so from here on the target cache
        // has to own it. States for which GetImage fails are left out.
        if (from.GetImage(state, image))
            to.AssignImageOwn(state, convert(*image).release());
    }
}

// The bytes of a menu line's text cut at 99 may end inside a character;
// the incomplete character is dropped.
wxString MenuText(std::string bytes)
{
    // A UTF-8 character has at most four bytes, so a cut leaves at most three stray ones. If two
    // bytes of a three-byte character remain, the first two conversions come back empty, each
    // drops a byte, and the third succeeds. Bytes that are invalid further inside the text still
    // end in an empty string.
    for (int k = 0; k < 4 && !bytes.empty(); ++k)
    {
        const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
        if (!text.empty())
            return text;
        bytes.pop_back();
    }
    return wxString();
}
}  // namespace

// Each image type has its own map, so one name asked for as two types is loaded twice and kept as
// two separate objects.
bool AssetManager::LoadImageCached(const char* name, const wxBitmap*& image)
{
    return CachedLoad(wxBitmapImages, name, image,
                      [&](wxBitmap& bitmap) { return LoadImageA(name, bitmap); });
}

bool AssetManager::LoadImageCached(const char* name, const wxImage*& image)
{
    return CachedLoad(wxImageImages, name, image,
                      [&](wxImage& picture) { return LoadImageA(name, picture); });
}

bool AssetManager::LoadImageCached(const char* name, const BitmapA*& image)
{
    return CachedLoad(bitmapAImages, name, image,
                      [&](BitmapA& bitmap) { return LoadImageA(name, bitmap); });
}

bool AssetManager::LoadImageCached(const char* name, const Bitmap*& image)
{
    return CachedLoad(bitmapImages, name, image,
                      [&](Bitmap& bitmap) { return LoadImageA(name, bitmap); });
}

bool AssetManager::LoadImagesCached(const char* name, const VornwxBitmapCache*& cache)
{
    return CachedLoad(wxBitmapCaches, name, cache, [&](VornwxBitmapCache& states) {
        if (!LoadImages(name, states))
            return false;
        // Packed into the shared atlas; the cache keeps only the places.
        atlas.AddImageCache(name, states);
        // Cleared only after the atlas has been given the full images; the same object is then
        // refilled from the atlas under the same name.
        states.Clear();
        atlas.GetImageCache(name, states);
        return true;
    });
}

bool AssetManager::LoadImagesCached(const char* name, const VornBitmapACache*& cache)
{
    return CachedLoad(bitmapACaches, name, cache,
                      [&](VornBitmapACache& states) { return LoadImages(name, states); });
}

bool AssetManager::LoadImagesCached(const char* name, const VornBitmapCache*& cache)
{
    return CachedLoad(bitmapCaches, name, cache,
                      [&](VornBitmapCache& states) { return LoadImages(name, states); });
}

bool AssetManager::LoadImagesCached(const char* name, const VornwxImageCache*& cache)
{
    return CachedLoad(wxImageCaches, name, cache,
                      [&](VornwxImageCache& states) { return LoadImages(name, states); });
}

// The other LoadImages overloads build on this one: it runs the script into BitmapA states, which
// they then convert. The text is loaded first, so a missing script fails before any nesting is
// recorded.
bool AssetManager::LoadImages(const char* name, VornBitmapACache& cache)
{
    std::string text;
    if (!name || !LoadText(name, text))
        return false;
    try
    {
        // Has to stand inside the try block, because the ParseError for a script that is already
        // running is raised through this guard. It covers the whole run, nested scripts included.
        ScriptNesting nesting(runningScripts, name);
        return LoadImagesFromScript(text, cache);
    }
    catch (const ParseError&)
    {
        // Reached only through a script that runs itself; the outer run
        // reports it.
        return false;
    }
}

bool AssetManager::LoadImages(const char* name, VornBitmapCache& cache)
{
    // The states are collected in a local cache, so the caller's cache is cleared and filled only
    // once the script has succeeded.
    VornBitmapACache states;
    if (!LoadImages(name, states))
        return false;
    ConvertStates(states, cache, [](const BitmapA& image) {
        auto bitmap = std::make_unique<Bitmap>();
        ConvertTo(*bitmap, image);
        return bitmap;
    });
    return true;
}

bool AssetManager::LoadImages(const char* name, VornwxImageCache& cache)
{
    VornBitmapACache states;
    if (!LoadImages(name, states))
        return false;
    ConvertStates(states, cache, ToImage);
    return true;
}

bool AssetManager::LoadImages(const char* name, VornwxBitmapCache& cache)
{
    VornBitmapACache states;
    if (!LoadImages(name, states))
        return false;
    ConvertStates(states, cache, [](const BitmapA& image) {
        const std::unique_ptr<wxImage> picture = ToImage(image);
        // A state whose picture is empty still gets an entry, holding an empty wxBitmap, because
        // the toolkit cannot convert an invalid wxImage.
        return picture->IsOk() ? std::make_unique<wxBitmap>(*picture) : std::make_unique<wxBitmap>();
    });
    return true;
}

// Fills info on success and on a failed load alike; only a null name leaves it untouched. The
// cached record stays in the map and each caller gets its values through CopyTo.
bool AssetManager::LoadListBoxCached(const char* name, VornListBoxInfo& info)
{
    if (!name)
        return false;
    const std::string key(name);
    const auto found = listBoxSkins.find(key);
    if (found != listBoxSkins.end())
    {
        found->second.CopyTo(info);
        return true;
    }
    // The unique_ptr frees the state cache if the load fails, while the record only carries the
    // raw pointer during the script run.
    auto states = std::make_unique<VornwxBitmapCache>();
    OldVornListBoxInfo record;
    record.imageCache = states.get();
    record.ownsImageCache = 1;
    // What a script without "lbExpand" leaves: a plain, usable drop-down.
    record.maxDropHeight = 200;
    record.dropBackgroundColour = *wxWHITE;
    record.highlightColour = wxColour(0, 0, 128);
    record.highlightTextColour = *wxWHITE;
    record.textColour = *wxBLACK;
    if (LoadListBox(name, record))
    {
        // The stored record now holds the cache pointer, so the local owner must let go before it
        // goes out of scope, or the map would keep a dangling pointer.
        states.release();
        listBoxSkins.emplace(key, record).first->second.CopyTo(info);
        return true;
    }
    // A failed load is not stored, so the script is tried again next time. Until then the caller
    // sees no images, -1 for the measures and a fixed set of colours.
    info.imageCache = nullptr;
    info.textX = info.textY = info.textWidth = info.textHeight = -1;
    info.textColour = wxColour(255, 255, 255);
    info.maxDropHeight = -1;
    info.selDot = nullptr;
    info.dropBackgroundColour = wxColour(100, 0, 0);
    info.highlightColour = wxColour(0, 100, 0);
    info.highlightTextColour = wxColour(0, 0, 100);
    return false;
}

bool AssetManager::LoadListBox(const char* name, OldVornListBoxInfo& record)
{
    // The record is registered with the manager for the length of the run only. A ParseError is
    // caught below rather than passed on, so that the reset to null is still reached and no
    // pointer to the caller's record stays behind.
    SetSpecialInfo(&record);
    std::string text;
    bool result = false;
    if (LoadText(name, text))
    {
        try
        {
            ScriptNesting nesting(runningScripts, name);
            ImageScriptParser parser(this);
            result = parser.RunForListBox(text, &record);
        }
        catch (const ParseError&)
        {
            result = false;
        }
    }
    SetSpecialInfo(nullptr);
    return result;
}

// The background is returned as a pointer into the cached entry, the info as a copy, so changing
// the info does not alter the cached skin.
bool AssetManager::LoadEditWidgetCached(const char* name, const wxBitmap*& background,
                                        VornEditInfo& info)
{
    if (!name)
        return false;
    const std::string key(name);
    auto found = editSkins.find(key);
    if (found == editSkins.end())
    {
        EditSkin skin;
        // What a failed "edit" line does not reach stays an empty area.
        skin.info.left = skin.info.top = skin.info.width = skin.info.height = 0;
        if (!LoadEditWidget(name, skin.background, skin.info))
        {
            // As with list boxes, nothing is stored on failure; the caller gets a null background
            // and an area of -1 values.
            background = nullptr;
            info.left = info.top = info.width = info.height = -1;
            info.textColour = wxColour(0, 0, 100);
            info.selectionColour = wxColour(255, 0, 255);
            info.backgroundColour = wxColour(0, 100, 0);
            return false;
        }
        found = editSkins.emplace(key, skin).first;
    }
    background = &found->second.background;
    info = found->second.info;
    return true;
}

bool AssetManager::LoadEditWidget(const char* name, wxBitmap& background, VornEditInfo& info)
{
    std::string text;
    if (!LoadText(name, text))
        return false;
    BitmapA image;
    try
    {
        ScriptNesting nesting(runningScripts, name);
        ImageScriptParser parser(this);
        if (!parser.RunForEditBox(text, &image, &info))
            return false;
    }
    catch (const ParseError&)
    {
        return false;
    }
    wxImage picture;
    // A script that runs well but yields no usable picture still counts as loaded, with a null
    // bitmap as its background.
    if (ConvertTo(picture, image) && picture.IsOk())
        background = wxBitmap(picture);
    else
        background = wxNullBitmap;
    return true;
}

// Reads lines made of a number, one separator character and the text: "12 Open" gives id 12 and
// "Open". Items are added to those already in the vector, and reading stops quietly at the first
// line without a leading number.
bool AssetManager::LoadMenuText(const char* name, std::vector<MENUITEM>& items)
{
    std::string text;
    if (!name || !LoadText(name, text))
        return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    MENUITEM item;
    while (in.good())
    {
        int id = 0;
        if (!(in >> id))
            break;
        std::string taken;
        // The separator counts towards the 99, so at most 98 bytes of text are kept.
        while (taken.size() < 99)
        {
            const int c = in.peek();
            if (c == std::char_traits<char>::eof() || c == '\n')
                break;
            taken += static_cast<char>(in.get());
        }
        // A number directly followed by the line end closes the list, while one followed by a
        // single character, as in "12 ", is only skipped.
        if (taken.empty())
            break;
        if (taken.size() < 2)
            continue;
        item.id = id;
        item.text = MenuText(taken.substr(1));
        // Reaching the end of the text while peeking sets only the end-of-file state, not failure,
        // so a last line without a line feed is still added.
        if (!in.fail())
            items.push_back(item);
    }
    return true;
}
