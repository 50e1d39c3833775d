// The asset manager's image-script entry points: single images and the
// per-state images of a script text.
#include "VornUI/AssetManager.h"

#include "ScriptNesting.h"
#include "VornUI/ImageScriptParser.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <wx/image.h>

bool AssetManager::LoadImageFromScript(const char* name, wxImage& image)
{
    // Checked before the name is taken over, so the warning of the run that
    // closed the loop names that run.
    ScriptNesting nesting(runningScripts, name);
    scriptName = name;
    std::string text;
    if (!LoadText(name, text))
        return false;
    ImageScriptParser parser(this);
    BitmapA picture;
    if (!parser.RunForImage(text, &picture))
        return false;
    if (!ConvertTo(image, picture))
        image.Destroy();
    scriptName.clear();
    return true;
}

bool AssetManager::LoadImageFromScript(const char* name, BitmapA& image)
{
    ScriptNesting nesting(runningScripts, name);
    scriptName = name;
    std::string text;
    if (!LoadText(name, text))
        return false;
    image.Clear();
    ImageScriptParser parser(this);
    if (!parser.RunForImage(text, &image))
        return false;
    scriptName.clear();
    return true;
}

bool AssetManager::LoadImageFromScript(const char* name, Bitmap& image)
{
    ScriptNesting nesting(runningScripts, name);
    scriptName = name;
    std::string text;
    if (!LoadText(name, text))
        return false;
    image.Clear();
    ImageScriptParser parser(this);
    BitmapA picture;
    if (!parser.RunForImage(text, &picture))
        return false;
    if (picture.GetData())
        ConvertTo(image, picture);
    scriptName.clear();
    return true;
}

bool AssetManager::LoadImagesFromScript(std::string& text, VornBitmapACache& cache)
{
    cache.Clear();
    ImageScriptParser parser(this);
    return parser.RunForCache(text, &cache);
}
