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

bool AssetManager::RunImageScript(const char* name, BitmapA& picture, Bitmap* target)
{
    // Checked before the name is taken over, so the warning of the run that
    // closed the loop names that run.
    ScriptNesting nesting(runningScripts, name);
    scriptName = name;
    std::string text;
    if (!LoadText(name, text))
        return false;
    if (target)
        target->Clear();
    ImageScriptParser parser(this);
    if (!parser.RunForImage(text, &picture))
        return false;
    scriptName.clear();
    return true;
}

bool AssetManager::LoadImageFromScript(const char* name, wxImage& image)
{
    BitmapA picture;
    if (!RunImageScript(name, picture, nullptr))
        return false;
    if (!ConvertTo(image, picture))
        image.Destroy();
    return true;
}

bool AssetManager::LoadImageFromScript(const char* name, BitmapA& image)
{
    return RunImageScript(name, image, &image);
}

bool AssetManager::LoadImageFromScript(const char* name, Bitmap& image)
{
    BitmapA picture;
    if (!RunImageScript(name, picture, &image))
        return false;
    if (picture.GetData())
        ConvertTo(image, picture);
    return true;
}

bool AssetManager::LoadImagesFromScript(std::string& text, VornBitmapACache& cache)
{
    cache.Clear();
    ImageScriptParser parser(this);
    return parser.RunForCache(text, &cache);
}
