#pragma once

#include "VornUI/Asset.h"
#include "VornUI/AssetLoader.h"
#include "VornUI/MENUITEM.h"
#include "VornUI/OldVornListBoxInfo.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/WallpaperBitmapHolder.h"
#include "VornUtil/ColorA.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class Bitmap;
class BitmapA;
class Color;
class wxImage;
class VornBitmapACache;
class VornBitmapCache;
class VornwxBitmapCache;
class VornwxImageCache;

// The registry of the interface's resources: the platform and language it
// serves, the asset loaders and every asset they found, the colour, font and
// message tables, and name-keyed caches of images and skins. It owns all of
// them. Asset names are compared lower-cased; table names exactly.
class AssetManager
{
public:
    AssetManager();
    // Copies would share owned assets, loaders and images.
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;
    virtual ~AssetManager();

    // Configuration. Platform and language are stored lower-cased and must be
    // set before LoadAssets: the folder loader scans for them.
    void SetLanguage(const char* major, const char* minor);
    void SetPlatform(const char* platform);
    void GetLanguage(std::string& major, std::string& minor) const;
    void GetPlatform(std::string& platform) const;
    // Appends the loader; loaders run in registration order. False for null.
    bool SetAssetLoader(std::unique_ptr<AssetLoader> loader);
    // Opens and runs every loader in order; false when there is none or when
    // any loader's Open or LoadResources failed. A failing loader is passed
    // over and the later ones still run, so a damaged archive costs only its
    // own assets and the loose files are still loaded.
    bool LoadAssets();
    void SetSpecialInfo(void* info) { specialInfo = info; }
    void* GetSpecialInfo() const { return specialInfo; }

    // Asset store. An asset equal on all four keys to one already stored
    // replaces it; assets of one name with other keys are all kept. False for
    // null.
    bool SetAsset(std::unique_ptr<Asset> asset);
    // The best asset of the name for the manager's platform and language.
    bool GetAsset(const char* name, Asset*& out) const;
    // Seven passes over the assets of the name, the first match winning:
    // (platform, major, minor), (Generic, major, minor), (platform, major, ""),
    // (Generic, major, ""), (platform, "", ""), (Generic, "", ""), ("", "", "").
    // out is set only on success.
    bool GetBestAsset(Asset*& out, const char* name, const char* platform, const char* major,
                      const char* minor) const;
    // Appends every asset of the name that fits one of the seven passes, in
    // store order; false when no asset has the name.
    bool GetAllAssets(const char* name, std::vector<Asset*>& out) const;
    // Closes every asset and every loader.
    void CloseAll();
    // Deletes assets, loaders and caches and empties the font and colour
    // tables; the message table, platform and language stay.
    void Clear();
    void ClearCaches();

    // The text of the best asset, line ends normalised to LF; false, leaving
    // text untouched, when no asset fits or it cannot be opened.
    bool LoadText(const char* name, std::string& text);
    bool LoadText(const char* name, wxString& text);

    // One image by the name's last three characters: "png" and "jpg" decode,
    // "sts" runs an image script, anything else and names shorter than 5
    // characters fail. The wxImage form compares the ending lower-cased and
    // accepts jpg; the BitmapA and Bitmap forms compare it as it is and accept
    // png only.
    bool LoadImageA(const char* name, wxImage& image);
    bool LoadImageA(const char* name, BitmapA& bitmap);
    bool LoadImageA(const char* name, Bitmap& bitmap);
    // Through the wxImage form; bitmap untouched on failure.
    bool LoadImageA(const char* name, wxBitmap& bitmap);
    bool LoadBitmapA(const char* name, wxBitmap& bitmap);
    bool LoadBitmapA(const char* name, wxBitmap& bitmap, long unused);
    // Decodes an image file asset. The wxImage form takes JPEG for names
    // ending in "jpg" and PNG otherwise (and after a failed JPEG), and warns
    // "Failed because the file was corrupt [name]" when neither decodes.
    bool LoadImageDirect(const char* name, wxImage& image);
    bool LoadImageDirect(const char* name, BitmapA& bitmap);
    bool LoadImageDirect(const char* name, Bitmap& bitmap);

    // Colour table. Each line "name r g b [a]" (integers 0-255, stored / 255,
    // alpha 255 when missing) or "name earlier-name"; "#" as the first word
    // marks a comment. Stops with a warning at the first bad line.
    bool LoadColourData(const char* assetName);
    // Unknown names give the red (1, 100/255, 100/255); always true.
    bool GetColour(const std::string& name, Color& out) const;
    bool GetColour(const std::string& name, ColorA& out) const;
    bool GetColour(const std::string& name, wxColour& out) const;
    // False, changing nothing, when the name is present.
    bool SetColour(const std::string& name, int r, int g, int b, int a);
    bool GetColourNameList(std::vector<std::string>& names) const;
    void ClearColourDatabase();

    // Font table. Each line "name size family [style [weight]]"; lines whose
    // first three words cannot be read are skipped. Stops with a warning at
    // the first bad word or duplicate name. A size outside 1 to 1000 is
    // reported and its line skipped; the table goes on, and the result is
    // then false.
    bool LoadFontData(const char* assetName);
    // False, leaving out unchanged, for an unknown name.
    bool GetFont(const std::string& name, wxFont& out) const;
    bool SetFont(const std::string& name, const wxFont& font);
    bool GetFontNameList(std::vector<std::string>& names) const;
    void ClearFontDatabase();

    // Message table: alternating key and text lines, each losing its last
    // character, up to a key line "FINISH" plus one character.
    bool LoadMessages(const char* assetName);
    // An unknown key gives the key itself.
    std::string GetMessage(const std::string& key) const;
    std::string GetMessage(const char* key) const;
    bool SetMessage(const std::string& key, const std::string& text);
    void ClearMessageDatabase();

    // Skins, built on the first request for a name and kept under the name
    // exactly as given until ClearCaches; callers neither change nor delete
    // what they receive.
    bool LoadImageCached(const char* name, const wxBitmap*& image);
    bool LoadImageCached(const char* name, const wxImage*& image);
    bool LoadImageCached(const char* name, const BitmapA*& image);
    bool LoadImageCached(const char* name, const Bitmap*& image);
    bool LoadImagesCached(const char* name, const VornwxBitmapCache*& cache);
    bool LoadImagesCached(const char* name, const VornBitmapACache*& cache);
    bool LoadImagesCached(const char* name, const VornBitmapCache*& cache);
    bool LoadImagesCached(const char* name, const VornwxImageCache*& cache);
    bool LoadListBoxCached(const char* name, VornListBoxInfo& info);
    bool LoadEditWidgetCached(const char* name, const wxBitmap*& background, VornEditInfo& info);
    // Appends the entries of a menu text.
    bool LoadMenuText(const char* name, std::vector<MENUITEM>& items);
    // The single-image script being run, for the interpreter's messages.
    const std::string& GetScriptName() const { return scriptName; }

private:
    // An edit-box skin as the manager keeps it.
    struct EditSkin
    {
        wxBitmap background;
        VornEditInfo info;
    };

    void ClearAssets();

    // Image scripts: a single-image script's "assign image" picture, and the
    // per-state images of a script text.
    bool LoadImageFromScript(const char* name, wxImage& image);
    bool LoadImageFromScript(const char* name, BitmapA& image);
    bool LoadImageFromScript(const char* name, Bitmap& image);
    // Runs the named single-image script into picture, emptying target (when
    // given) once the text is found; the script name is emptied on success.
    bool RunImageScript(const char* name, BitmapA& picture, Bitmap* target);
    bool LoadImagesFromScript(std::string& text, VornBitmapACache& cache);

    bool LoadImages(const char* name, VornBitmapACache& cache);
    bool LoadImages(const char* name, VornBitmapCache& cache);
    bool LoadImages(const char* name, VornwxBitmapCache& cache);
    bool LoadImages(const char* name, VornwxImageCache& cache);
    bool LoadListBox(const char* name, OldVornListBoxInfo& record);
    bool LoadEditWidget(const char* name, wxBitmap& background, VornEditInfo& info);

    // Name of the single-image script being run, for the interpreter's messages.
    std::string scriptName;
    // Lower-cased names of the scripts running now, innermost last: a script
    // that reaches itself again fails instead of recursing.
    std::vector<std::string> runningScripts;
    std::string platform;
    std::string languageMajor;
    std::string languageMinor;
    // Equal names stay in insertion order.
    std::multimap<std::string, std::unique_ptr<Asset>> assets;
    std::vector<std::unique_ptr<AssetLoader>> loaders;
    // The list-box skin record a running list-box script fills; not owned.
    void* specialInfo = nullptr;

    std::map<std::string, ColorA> colours;
    std::map<std::string, wxFont> fonts;
    std::map<std::string, std::string> messages;

    // The atlas every skin's per-state wxBitmaps are packed into.
    WallpaperBitmapHolder atlas;
    // Skins by name exactly as requested, filled by the cached skin loaders
    // and kept until ClearCaches.
    std::map<std::string, std::unique_ptr<VornBitmapACache>> bitmapACaches;
    std::map<std::string, std::unique_ptr<VornBitmapCache>> bitmapCaches;
    std::map<std::string, std::unique_ptr<VornwxBitmapCache>> wxBitmapCaches;
    std::map<std::string, std::unique_ptr<VornwxImageCache>> wxImageCaches;
    std::map<std::string, std::unique_ptr<BitmapA>> bitmapAImages;
    std::map<std::string, std::unique_ptr<Bitmap>> bitmapImages;
    std::map<std::string, std::unique_ptr<wxBitmap>> wxBitmapImages;
    std::map<std::string, std::unique_ptr<wxImage>> wxImageImages;
    std::map<std::string, OldVornListBoxInfo> listBoxSkins;
    std::map<std::string, EditSkin> editSkins;
};
