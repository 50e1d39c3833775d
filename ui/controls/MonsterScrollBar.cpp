/*
 * Ties a scroll bar to a table: slider changes become the table's scroll position. Unless the bar
 * is plain, it also replaces the up button's pictures with ones that continue the table's outline.
 */
#include "VornUI/MonsterScrollBar.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/image.h>

namespace
{
wxImage FlippedLeftRight(wxImage& source)
{
    wxImage result;
    auto target = CreateFilter(result);
    auto from = CreateFilter(source);
    FlipHoz(*target, *from);
    return result;
}

void DrawUpArrow(wxImage& image, const wxColour& colour)
{
    auto smooth = AntiAlias(CreateFilter(image));
    DrawLine(*smooth, 3, 7, 1, 11, WxCtoCA(colour));
    DrawLine(*smooth, 3, 7, 5, 11, WxCtoCA(colour));
}
} // namespace

MonsterScrollBar::MonsterScrollBar(VornMonsterBox* owner, bool plainFrame) : table(owner), plain(plainFrame)
{
    SetLeft(false);
    SetEndButtons(true);
}

MonsterScrollBar::~MonsterScrollBar() = default;

void MonsterScrollBar::OnSliderChange()
{
    if (table != nullptr)
        table->SetScrollPos(GetSliderVal());
}

// The top button's images carry on the table's top edge with the rounded
// corner and its right edge down to the track.
void MonsterScrollBar::MakeButtonImages()
{
    // Must run first: the size read below comes from the cache it deals with. A plain bar keeps
    // these pictures.
    VornSimpleScrollBar::MakeButtonImages();
    VornwxBitmapCache* cache = GetUpButtonCache();
    if (plain || cache == nullptr)
        return;
    const int w = cache->GetWidth();
    const int h = cache->GetHeight();
    if (w <= 0 || h <= 0)
        return;
    const ColorA edge = WxCtoCA(GetOutlineColour());
    wxImage base(w, h);
    ClearwxImage(base, WxCtoC(GetFillColour()));
    {
        auto smooth = AntiAlias(CreateFilter(base));
        DrawArc(*smooth, 2 * w - 1, 0, w - 1, 9, edge);
        auto sharp = CreateFilter(base);
        DrawLine(*sharp, w - 1, 10, w - 1, h, edge);
    }
    wxImage normal = base.Copy();
    DrawUpArrow(normal, GetOutlineColour());
    wxImage highlighted = base.Copy();
    DrawUpArrow(highlighted, GetHighlightColour());
    cache->Clear();
    // The pictures are drawn mirrored and flipped only here, so the coordinates above count from
    // the opposite side. The pressed picture equals the resting one; only the mouse-over arrow has
    // the highlight colour.
    cache->AssignImageOwn(VORNIMAGE_OFF, new wxBitmap(FlippedLeftRight(normal)));
    cache->AssignImageOwn(VORNIMAGE_OFF_MOUSE_OVER, new wxBitmap(FlippedLeftRight(highlighted)));
    cache->AssignImageOwn(VORNIMAGE_OFF_DOWN, new wxBitmap(FlippedLeftRight(normal)));
}
