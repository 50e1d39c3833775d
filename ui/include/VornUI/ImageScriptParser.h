#pragma once

#include <memory>
#include <sstream>
#include <string>

class AssetManager;
class BitmapA;
class VornBitmapACache;
class VornEditInfo;
class wxImage;
struct OldVornListBoxInfo;

// Runs one image script. The first line declares the working image
// ("size" kind W H, kind rgb, rgba or gui8); every later line is empty, a
// comment ("#" as the first word) or one command, up to "finish". A run
// composes the working image from colours of the table, image assets and
// pixel operations and hands out copies: "assign image" to a single image,
// "assign <state>" to a per-state cache; list-box and edit-box scripts also
// fill layout records ("lbText", "lbExpand", "lbSelDot", "edit").
//
// Errors of the size line are warned about and end the run with false;
// every later error throws ParseError, which the four Run... entry points
// catch (per-state, single-image and edit-box runs then hand out
// placeholder images).
class ImageScriptParser
{
public:
    // Each side of the working image is 0 to MaxSize pixels.
    static constexpr long long MaxSize = 8192;

    explicit ImageScriptParser(AssetManager* manager);
    ImageScriptParser(const ImageScriptParser&) = delete;
    ImageScriptParser& operator=(const ImageScriptParser&) = delete;
    virtual ~ImageScriptParser();

    // The interpreter. Each target may be null. True at "finish"; false when
    // the size line is refused or the kind is gui8; ParseError otherwise.
    bool Run(std::string& text, VornBitmapACache* cache, BitmapA* image, VornEditInfo* editInfo);

    bool RunForImage(std::string& text, BitmapA* image);
    bool RunForCache(std::string& text, VornBitmapACache* cache);
    bool RunForEditBox(std::string& text, BitmapA* image, VornEditInfo* editInfo);
    // Runs while the manager's special info points to record; the state
    // images reach record's image cache as wxBitmaps. Errors give false
    // without a message.
    bool RunForListBox(std::string& text, OldVornListBoxInfo* record);

    // Replaces the run's results by images of one colour per state.
    void MakePlaceholders();
    // Fills the working image with a table colour exactly as "clear" does.
    bool ClearWithColour(const std::string& colourName);

    // 1 rgb, 2 rgba, 3 gui8; 0 before the size line.
    int GetKind() const { return kind; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    const BitmapA* GetWorkingImage() const { return working.get(); }

private:
    bool ReadSizeLine(const std::string& line);
    void Execute(const std::string& command, std::istringstream& words);
    void Clear(std::istringstream& words);
    void CopyImage(std::istringstream& words);
    void CopyAlphaInverted(std::istringstream& words);
    void Map(std::istringstream& words, bool mask);
    void SetAlpha(std::istringstream& words);
    void Assign(std::istringstream& words);
    void Edit(std::istringstream& words);
    void ListBoxText(std::istringstream& words);
    void ListBoxExpand(std::istringstream& words);
    void ListBoxSelectionDot(std::istringstream& words);

    // An image operand of the working image's size, loaded through the
    // manager's cache; throws when it cannot be loaded or has another size.
    const wxImage& LoadImageOperand(const std::string& name) const;
    const BitmapA& LoadImageAOperand(const std::string& name) const;
    void CheckSize(const std::string& name, int w, int h) const;
    OldVornListBoxInfo* ListBoxRecord() const;
    void Warn(const std::string& title, const std::string& text, bool withScriptName) const;
    bool RunCatching(std::string& text, VornBitmapACache* cache, BitmapA* image,
                     VornEditInfo* editInfo, bool withScriptName);

    AssetManager* manager;
    int kind = 0;
    int width = 0;
    int height = 0;
    std::unique_ptr<BitmapA> working;
    // Where the placeholders go.
    VornBitmapACache* targetCache = nullptr;
    BitmapA* targetImage = nullptr;
    // What the running commands write into.
    VornBitmapACache* runCache = nullptr;
    BitmapA* runImage = nullptr;
    VornEditInfo* runEdit = nullptr;
};
