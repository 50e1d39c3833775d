/*
 * Runs a small line-based script that composes an image and hands the result to a bitmap, a cache
 * of button states, an edit box or a list box. The RunFor methods choose the destinations and call
 * Run, which reads the size line, creates the working bitmap and passes each later line to Execute
 * until "finish". Commands draw into that one bitmap, and "assign" copies it out, so their order
 * in the script matters. Bad commands throw ParseError, which the RunFor methods catch; most of
 * them then fill their target with plain coloured placeholders.
 */
#include "VornUI/ImageScriptParser.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/AssetManager.h"
#include "VornUI/GreyMask.h"
#include "VornUI/OldVornListBoxInfo.h"
#include "VornUI/ParseError.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUtil/BitmapA.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <locale>

namespace
{
struct StateWord
{
    const char* word;
    VORNIMAGETYPE state;
};

// Words accepted by "assign"; the match is exact and case-sensitive.
const StateWord StateWords[] = {
    {"off", VORNIMAGE_OFF},
    {"on", VORNIMAGE_ON},
    {"on_mouse_over", VORNIMAGE_ON_MOUSE_OVER},
    {"off_mouse_over", VORNIMAGE_OFF_MOUSE_OVER},
    {"disabled_on", VORNIMAGE_DISABLED_ON},
    {"disabled_off", VORNIMAGE_DISABLED_OFF},
    {"on_down", VORNIMAGE_ON_DOWN},
    {"off_down", VORNIMAGE_OFF_DOWN},
};

// Placeholder colour names, in the order they are filled.
const StateWord PlaceholderColours[] = {
    {"pink", VORNIMAGE_ON},
    {"red", VORNIMAGE_OFF},
    {"blue", VORNIMAGE_ON_DOWN},
    {"purple", VORNIMAGE_OFF_DOWN},
    {"brown", VORNIMAGE_ON_MOUSE_OVER},
    {"green", VORNIMAGE_OFF_MOUSE_OVER},
    {"orange", VORNIMAGE_DISABLED_ON},
    {"lightblue", VORNIMAGE_DISABLED_OFF},
};

// The order must match the buttons array in ListBoxExpand, which pairs the two by index.
const char* const ScrollButtonNames[3] = {"blender_scroll_off.sts", "blender_scroll_up.sts",
                                          "blender_scroll_down.sts"};

// Keeps number parsing independent of the global locale, whose digit grouping could otherwise
// change how script numbers are read.
void ImbueClassic(std::istringstream& stream)
{
    stream.imbue(std::locale::classic());
}

// The working bitmap goes on being drawn on, so each stored state needs a copy of its own.
std::unique_ptr<BitmapA> CopyOf(const BitmapA& image)
{
    auto copy = std::make_unique<BitmapA>();
    Copy(*copy, image);
    return copy;
}
}  // namespace

ImageScriptParser::ImageScriptParser(AssetManager* owner) : manager(owner) {}

ImageScriptParser::~ImageScriptParser() = default;

void ImageScriptParser::Warn(const std::string& title, const std::string& text,
                             bool withScriptName) const
{
    std::string message = text;
    if (withScriptName && manager && !manager->GetScriptName().empty())
        message += " [" + manager->GetScriptName() + "]";
    WarningMessage(title, message);
}

// Expects "size", a type word, a width and a height, for example "size rgba 64 32". Success sets
// kind, width, height and working, which the commands depend on. Failure is reported by return
// value, not by exception.
bool ImageScriptParser::ReadSizeLine(const std::string& line)
{
    std::istringstream words(line);
    ImbueClassic(words);
    std::string word;
    if (!(words >> word))
    {
        Warn("Error", "cannot get first word off first line...", false);
        return false;
    }
    if (word != "size")
    {
        Warn("Error", "first line not size...", false);
        return false;
    }
    if (!(words >> word))
    {
        Warn("Error", "cannot get second arg off first line...", false);
        return false;
    }
    if (word == "rgb")
        kind = 1;
    else if (word == "rgba")
        kind = 2;
    else if (word == "gui8")
        kind = 3;
    else
    {
        Warn("Error", "token not rgb,rgba or gui8", false);
        return false;
    }
    // Read wide so that no declared size can overflow before it is checked.
    long long w = 0;
    long long h = 0;
    if (!(words >> w) || !(words >> h))
    {
        Warn("Error", "Image not same size as specified by Size command", false);
        return false;
    }
    // A gui8 script stops here without a warning, once its two numbers have parsed, and no working
    // bitmap is made.
    if (kind == 3)
        return false;
    // An empty image is a script's own affair: its first "clear" fails.
    if (w < 0 || w > MaxSize || h < 0 || h > MaxSize)
    {
        Warn("Error", "Image size must be 0 to 8192 pixels each way", false);
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    // Three colour channels plus alpha make four bytes per pixel, a layout CopyAlphaInverted
    // relies on.
    working = std::make_unique<BitmapA>(width, height, 3, 0);
    return true;
}

// Returns false if the size line is refused and true on "finish"; anything else wrong throws. A
// null cache, image or editInfo means the commands that need it are errors in this run.
bool ImageScriptParser::Run(std::string& text, VornBitmapACache* cache, BitmapA* image,
                            VornEditInfo* editInfo)
{
    runCache = cache;
    runImage = image;
    runEdit = editInfo;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    if (!ReadSizeLine(line))
        return false;
    for (;;)
    {
        // Tested before reading, so a final "finish" with no newline after it still counts. Only
        // the pass after the last line throws.
        if (!lines.good())
            throw ParseError("We've ended without a finish..");
        std::getline(lines, line);
        std::istringstream words(line);
        ImbueClassic(words);
        std::string command;
        // The "#" must stand alone as the first word: "# note" is skipped, but "#note" reaches
        // Execute and throws.
        if (!(words >> command) || command == "#")
            continue;
        if (command == "finish")
            return true;
        Execute(command, words);
    }
}

// The stream is already past the command word, so each handler reads its arguments from there.
// Handlers don't check for extra words at the end of a line.
void ImageScriptParser::Execute(const std::string& command, std::istringstream& words)
{
    if (command == "clear")
        Clear(words);
    else if (command == "copy")
        CopyImage(words);
    else if (command == "copya")
        CopyAlphaInverted(words);
    else if (command == "map")
        Map(words, false);
    else if (command == "mapmask")
        Map(words, true);
    else if (command == "setalphafromgrey")
        SetAlpha(words);
    else if (command == "assign")
        Assign(words);
    else if (command == "edit")
        Edit(words);
    else if (command == "lbText")
        ListBoxText(words);
    else if (command == "lbExpand")
        ListBoxExpand(words);
    else if (command == "lbSelDot")
        ListBoxSelectionDot(words);
    else
        throw ParseError("we got something that was not a command in the file...");
}

// Shared by the "clear" command and MakePlaceholders, so it reports failure by return value rather
// than throwing.
bool ImageScriptParser::ClearWithColour(const std::string& colourName)
{
    if (!working)
        return false;
    // The lookup result isn't checked, so this starting value covers a name that leaves the colour
    // unset.
    ColorA colour(0.0, 0.0, 0.0, 0.0);
    manager->GetColour(colourName, colour);
    // An rgba image starts fully transparent, and later commands such as mapmask or
    // setalphafromgrey build up its alpha.
    if (kind == 2)
        colour.a = 0.0;
    return ClearBitmap(*working, colour);
}

void ImageScriptParser::Clear(std::istringstream& words)
{
    std::string colour;
    if (!(words >> colour))
        throw ParseError("missing arg for clear");
    if (!ClearWithColour(colour))
        throw ParseError("Clear not work");
}

// Operands must match the declared size exactly. CopyAlphaInverted depends on this, since it walks
// width * height pixels through the source with no bounds test of its own.
void ImageScriptParser::CheckSize(const std::string& name, int w, int h) const
{
    if (w == width && h == height)
        return;
    throw ParseError("File [" + name + "] is of size [" + std::to_string(w) + "," +
                     std::to_string(h) + "] but should be of size [" + std::to_string(width) +
                     "," + std::to_string(height) + "].  Cannot load..");
}

// The returned reference is to an image obtained from the manager; the parser doesn't free or
// change it.
const wxImage& ImageScriptParser::LoadImageOperand(const std::string& name) const
{
    const wxImage* image = nullptr;
    if (!manager->LoadImageCached(name.c_str(), image) || !image)
        throw ParseError("Cannot load image => " + name);
    // An invalid wxImage has no size to ask for, so it counts as 0 by 0 and is refused unless the
    // script declared that size.
    CheckSize(name, image->IsOk() ? image->GetWidth() : 0, image->IsOk() ? image->GetHeight() : 0);
    return *image;
}

const BitmapA& ImageScriptParser::LoadImageAOperand(const std::string& name) const
{
    const BitmapA* image = nullptr;
    if (!manager->LoadImageCached(name.c_str(), image) || !image)
        throw ParseError("Cannot load image => " + name);
    CheckSize(name, image->GetWidth(), image->GetHeight());
    return *image;
}

void ImageScriptParser::CopyImage(std::istringstream& words)
{
    std::string name;
    if (!(words >> name))
        throw ParseError("missing arg for copy");
    ConvertTo(*working, LoadImageOperand(name));
}

// Copies colour as it is but flips alpha, so a source alpha of 0 becomes 255 and 200 becomes 55. A
// one-channel source has its grey byte repeated into red, green and blue.
void ImageScriptParser::CopyAlphaInverted(std::istringstream& words)
{
    std::string name;
    if (!(words >> name))
        throw ParseError("missing arg for copya");
    const BitmapA& source = LoadImageAOperand(name);
    const int channels = source.GetNumChannels();
    if (channels != 1 && channels != 3)
        throw ParseError("Cannot load image => " + name);
    // The extra byte is alpha, which follows the colour bytes and is therefore found at
    // from[channels].
    const size_t stride = static_cast<size_t>(channels) + 1;
    // Widened before multiplying so that the product is computed in size_t.
    const size_t pixels = static_cast<size_t>(width) * height;
    const unsigned char* from = source.GetData();
    unsigned char* to = working->GetData();
    for (size_t k = 0; k < pixels; ++k, from += stride, to += 4)
    {
        to[0] = from[0];
        to[1] = from[channels == 3 ? 1 : 0];
        to[2] = from[channels == 3 ? 2 : 0];
        to[3] = static_cast<unsigned char>(255 - from[channels]);
    }
}

// Both forms blend a named colour in by grey level. Plain "map" leaves alpha alone; "mapmask" also
// makes alpha 255 where the grey average is non-zero and 0 elsewhere, hence the rgba requirement.
void ImageScriptParser::Map(std::istringstream& words, bool mask)
{
    const std::string command = mask ? "mapmask" : "map";
    if (mask && kind != 2)
        throw ParseError("Cannot use mapmask on an image type other than rgba");
    std::string colourName;
    std::string name;
    if (!(words >> colourName))
        throw ParseError("Missing 1st arg for " + command);
    if (!(words >> name))
        throw ParseError("Missing 2nd arg for " + command);
    // Loaded before the colour is looked up, so a missing or wrongly sized image throws with the
    // working bitmap unchanged.
    const wxImage& grey = LoadImageOperand(name);
    ColorA colour(0.0, 0.0, 0.0, 0.0);
    manager->GetColour(colourName, colour);
    if (mask)
        MapAllFromGrey(*working, grey, CAtoC(colour));
    else
        MapColoursFromGrey(*working, grey, CAtoC(colour));
}

void ImageScriptParser::SetAlpha(std::istringstream& words)
{
    if (kind != 2)
        throw ParseError("Cannot use setalphafromgrey on an image type other than rgba");
    std::string name;
    if (!(words >> name))
        throw ParseError("Missing 1st arg for setalphafromgrey");
    SetAlphaFromGrey(*working, LoadImageOperand(name));
}

// The word "image" targets the single output bitmap, and any other word must be a button state for
// the cache. A run normally has just one of these destinations, so the wrong form throws.
void ImageScriptParser::Assign(std::istringstream& words)
{
    std::string word;
    if (!(words >> word))
        throw ParseError("missing arg for assign");
    if (word == "image")
    {
        if (!runImage)
            throw ParseError("Image being assigned to a ButtonCache. Cannot do that!!");
        // A copy leaves the working bitmap intact, so the script can keep drawing after this.
        Copy(*runImage, *working);
        return;
    }
    if (!runCache)
        throw ParseError(
            "Either trying to assign a buttonstate to an image, or spelled 'assign image' wrong.");
    for (const StateWord& entry : StateWords)
        if (word == entry.word)
        {
            // The release call gives up this side's ownership, leaving the cache responsible for
            // the copy.
            runCache->AssignImageOwn(entry.state, CopyOf(*working).release());
            return;
        }
    throw ParseError("unrecognisez button state [" + word + "]");
}

// Takes left, top, width, height, text colour, selection colour and an optional font. The numbers
// go straight into the record as they are read, so a line that fails halfway leaves the earlier
// ones changed.
void ImageScriptParser::Edit(std::istringstream& words)
{
    if (!runEdit)
        throw ParseError("Found edit line without an edit class");
    std::string textColour;
    std::string selectionColour;
    if (!(words >> runEdit->left) || !(words >> runEdit->top) || !(words >> runEdit->width) ||
        !(words >> runEdit->height) || !(words >> textColour) || !(words >> selectionColour))
        throw ParseError("Missing arguments for edit line");
    manager->GetColour(textColour, runEdit->textColour);
    manager->GetColour(selectionColour, runEdit->selectionColour);
    std::string font;
    // Leaving the font out is allowed and keeps the record's current one.
    if (!(words >> font))
        return;
    if (!manager->GetFont(font, runEdit->font))
    {
        // Reset before throwing so that the record doesn't keep a font from an earlier or partial
        // lookup.
        runEdit->font = wxNullFont;
        throw ParseError("Could not get font => " + font);
    }
}

// The cast is unchecked: while a list box script runs, the manager's special info must be null or
// really point to an OldVornListBoxInfo. It must also be the record given to RunForListBox, which
// looks there for the text position.
OldVornListBoxInfo* ImageScriptParser::ListBoxRecord() const
{
    return static_cast<OldVornListBoxInfo*>(manager->GetSpecialInfo());
}

void ImageScriptParser::ListBoxText(std::istringstream& words)
{
    OldVornListBoxInfo* record = ListBoxRecord();
    if (!record)
        throw ParseError("No list box info set up for lbText");
    std::string colour;
    if (!(words >> record->textX) || !(words >> record->textY) || !(words >> record->textWidth) ||
        !(words >> record->textHeight) || !(words >> colour))
        throw ParseError("Error parsing list box text line");
    manager->GetColour(colour, record->textColour);
}

// Takes the drop height and three colour names. The scroll button pictures have fixed names and
// don't come from the script.
void ImageScriptParser::ListBoxExpand(std::istringstream& words)
{
    OldVornListBoxInfo* record = ListBoxRecord();
    if (!record)
        throw ParseError("No list box info set up for lbExpand");
    std::string background;
    std::string highlight;
    std::string highlightText;
    if (!(words >> record->maxDropHeight) || !(words >> background) || !(words >> highlight) ||
        !(words >> highlightText))
        throw ParseError("Error parsing list box expand line");
    manager->GetColour(background, record->dropBackgroundColour);
    manager->GetColour(highlight, record->highlightColour);
    manager->GetColour(highlightText, record->highlightTextColour);
    // Addresses of the record's fields, so that the loop can fill each one by index.
    const wxBitmap** buttons[3] = {&record->scrollOff, &record->scrollUp, &record->scrollDown};
    for (int k = 0; k < 3; ++k)
    {
        const wxBitmap* image = nullptr;
        // A picture that fails to load leaves its field as it was.
        if (manager->LoadImageCached(ScrollButtonNames[k], image))
            *buttons[k] = image;
    }
    // One usable button is enough; only a record with none of the three is an error.
    if (!record->scrollOff && !record->scrollUp && !record->scrollDown)
        throw ParseError("Bad Vorn loading the scroll bar images for the list box");
}

void ImageScriptParser::ListBoxSelectionDot(std::istringstream& words)
{
    OldVornListBoxInfo* record = ListBoxRecord();
    if (!record)
        throw ParseError("No list box info set up for lbSelDot");
    std::string name;
    if (!(words >> name))
        throw ParseError("Error parsing list box selDot line");
    const wxBitmap* image = nullptr;
    if (!manager->LoadImageCached(name.c_str(), image))
    {
        // Drops any earlier dot so that the record doesn't show a stale picture after the failure.
        record->selDot = nullptr;
        throw ParseError("Error parsing list box selDot line");
    }
    record->selDot = image;
}

// Gives the target something visible after a failed script. It needs the working bitmap for its
// size, so it does nothing if the size line never produced one.
void ImageScriptParser::MakePlaceholders()
{
    if (!working)
        return;
    if (targetImage)
    {
        ClearWithColour("pink");
        Copy(*targetImage, *working);
    }
    if (targetCache)
    {
        // Discards states the script had assigned before it failed, so real and placeholder
        // pictures aren't mixed.
        targetCache->Clear();
        for (const StateWord& entry : PlaceholderColours)
        {
            ClearWithColour(entry.word);
            targetCache->AssignImageOwn(entry.state, CopyOf(*working).release());
        }
    }
}

// Turns exceptions into placeholders and returns true afterwards, so false comes only from Run
// refusing the size line. Only a ParseError carries a message to show; other exceptions are
// handled without a warning.
bool ImageScriptParser::RunCatching(std::string& text, VornBitmapACache* cache, BitmapA* image,
                                    VornEditInfo* editInfo, bool withScriptName)
{
    try
    {
        return Run(text, cache, image, editInfo);
    }
    catch (const ParseError& error)
    {
        MakePlaceholders();
        Warn("Image Script Parser", error.message, withScriptName);
    }
    catch (...)
    {
        MakePlaceholders();
    }
    return true;
}

bool ImageScriptParser::RunForImage(std::string& text, BitmapA* image)
{
    // Both targets are set on each run, so placeholders can't land in the target of an earlier
    // one.
    targetImage = image;
    targetCache = nullptr;
    return RunCatching(text, nullptr, image, nullptr, true);
}

bool ImageScriptParser::RunForCache(std::string& text, VornBitmapACache* cache)
{
    targetCache = cache;
    targetImage = nullptr;
    return RunCatching(text, cache, nullptr, nullptr, true);
}

bool ImageScriptParser::RunForEditBox(std::string& text, BitmapA* image, VornEditInfo* editInfo)
{
    targetImage = image;
    targetCache = nullptr;
    if (!editInfo)
        return false;
    // Marks "no edit line seen". The edit command overwrites it, so a script can't usefully ask
    // for a left of -999.
    editInfo->left = -999;
    try
    {
        const bool result = Run(text, nullptr, image, editInfo);
        if (editInfo->left != -999)
            return result;
    }
    catch (const ParseError& error)
    {
        MakePlaceholders();
        Warn("Image Script Parser", error.message, false);
        return true;
    }
    catch (...)
    {
        MakePlaceholders();
        return true;
    }
    // Reached when left still holds the marker, either because the script had no edit line or
    // because its size line was refused.
    MakePlaceholders();
    WarningMessage("Create Edit Widget", "Didn't find any edit widget data");
    return false;
}

// Collects button states in a local cache and converts them to wxBitmap only after the whole
// script succeeds. The record's old pictures therefore survive a failed script, though fields
// written by commands that already ran stay changed.
bool ImageScriptParser::RunForListBox(std::string& text, OldVornListBoxInfo* record)
{
    if (!record)
        return false;
    VornBitmapACache states;
    // Same marker scheme as for the edit box: lbText must replace it or the run counts as failed.
    record->textX = -999;
    bool result = false;
    try
    {
        result = Run(text, &states, nullptr, nullptr);
    }
    catch (...)
    {
        // No message or placeholders here; the caller learns of the failure only from the return
        // value.
        return false;
    }
    if (record->textX == -999)
    {
        WarningMessage("Create List Box", "Didn't find any text widget data");
        return false;
    }
    if (result && record->imageCache)
    {
        record->imageCache->Clear();
        std::vector<VORNIMAGETYPE> filled;
        states.GetStates(filled);
        for (VORNIMAGETYPE state : filled)
        {
            const BitmapA* image = nullptr;
            states.GetImage(state, image);
            wxImage picture;
            // A state whose conversion fails is skipped and stays absent from the cleared cache.
            if (ConvertTo(picture, *image) && picture.IsOk())
                record->imageCache->AssignImageOwn(state, new wxBitmap(picture));
        }
    }
    return result;
}
