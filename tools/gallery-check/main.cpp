// Checks a widget-gallery screenshot: every place where the page draws a
// control must show the control (not a flat fill), and nothing may run
// past the page's right edge.
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
// A rectangle in screenshot pixels with the limits it must meet; x1 and y1 lie just outside it.
// Table entries that leave out the last number keep whiteAtMost at 100, which no share can exceed,
// so the white check is off for them.
struct Region
{
    const char* what;
    int x0;
    int y0;
    int x1;
    int y1;
    // A drawn control shows at least this many colours and covers at
    // least this share of the region (in percent) with something other
    // than the page's background.
    int colours;
    int coverage;
    // At most this share (in percent) may be near white: a control left
    // in its unskinned default shows as a blank white box.
    int whiteAtMost = 100;
};

struct Page
{
    const char* name;
    std::vector<Region> regions;
};

// Built on the first call and kept until exit, so the iterator that main holds into it stays
// valid. The coordinates follow the layout of the drawn page: a control that moves there needs its
// numbers changed here.
const std::vector<Page>& Pages()
{
    static const std::vector<Page> pages = {
        {"buttons",
         {{"push buttons", 252, 83, 588, 115, 20, 60},
          {"image states", 252, 269, 932, 301, 30, 70},
          {"overlay window", 251, 426, 671, 576, 20, 95}}},
        {"text",
         {{"edit boxes", 231, 82, 931, 104, 12, 70},
          {"list boxes", 231, 202, 931, 224, 12, 70},
          {"open drop-down list", 231, 356, 391, 576, 12, 70},
          {"pop-up menu", 781, 362, 919, 497, 12, 70}}},
        {"panels",
         {{"text buttons", 231, 58, 715, 84, 20, 60},
          {"panel", 231, 338, 551, 488, 8, 90},
          {"table", 603, 230, 913, 455, 20, 90},
          {"multi-line edit", 591, 541, 851, 634, 12, 90}}},
        {"values",
         {{"stacked sliders", 251, 98, 949, 118, 12, 40},
          {"thumb wheels", 251, 152, 315, 172, 6, 80},
          {"horizon and compass", 175, 410, 606, 590, 30, 50},
          {"time dials", 651, 418, 941, 550, 30, 60}}},
        {"colour",
         {{"hue-value field", 141, 93, 341, 211, 60, 98},
          {"gradient slug", 437, 117, 785, 189, 60, 98},
          {"key editor rows", 482, 285, 764, 410, 12, 70}}},
        {"tree",
         {{"tree rows", 40, 55, 630, 600, 20, 80},
          {"tree scroll bar", 14, 55, 40, 600, 4, 5},
          {"open table row", 338, 475, 592, 566, 20, 98, 10}}},
        {"strips",
         {{"gradient strip in four states", 250, 88, 405, 214, 30, 70},
          {"texture strip in four states", 520, 88, 675, 214, 30, 70},
          {"gradient strip magnified", 12, 274, 477, 346, 30, 95},
          {"texture strip magnified", 12, 374, 477, 446, 30, 95}}},
        {"renderroom",
         {{"render room strips in five states", 10, 74, 950, 250, 30, 55},
          {"job table rows magnified", 10, 274, 706, 394, 20, 95},
          {"control panel with its details", 10, 418, 829, 622, 30, 95}}},
        {"sceneeditors",
         {{"log preview with its player and info fields", 10, 64, 190, 364, 20, 95},
          {"details title and description edits", 206, 64, 546, 290, 20, 95},
          {"movie consoles in four states", 566, 80, 928, 156, 30, 80},
          {"tool-bar reset button in four states", 566, 188, 710, 212, 20, 60},
          {"object list rows magnified", 10, 390, 842, 540, 12, 95},
          {"settings bar with add and delete", 10, 586, 66, 602, 12, 90}}},
        {"scenestates",
         {{"blender with three values", 14, 64, 322, 302, 30, 95},
          {"state buttons in seven looks", 354, 80, 636, 114, 20, 90},
          {"blender buttons in four looks", 354, 210, 718, 238, 20, 90},
          {"settings panel with its states", 14, 332, 698, 574, 30, 95}}},
        {"planetwizard",
         {{"planet column with its entries, dice and run buttons", 14, 68, 338, 500, 30, 95},
          {"wizard buttons in four looks", 364, 68, 766, 262, 30, 90},
          {"entry eye in eight looks", 364, 330, 688, 358, 20, 90},
          {"terrain dialog buttons in four looks and the icon", 364, 400, 802, 436, 20, 90}}},
    };
    return pages;
}

unsigned PixelAt(const wxImage& image, int x, int y)
{
    // Packs the colour as 0xRRGGBB, one number per distinct colour. The caller must keep x and y
    // inside the image.
    return image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y);
}

// The region's distinct colours, and its share in percent of pixels
// other than the background.
int Colours(const wxImage& image, const Region& r, unsigned background, int& coverage, int& white)
{
    std::set<unsigned> seen;
    long covered = 0;
    long bright = 0;
    long all = 0;
    // The region is clipped to the image. One that lies wholly outside has no pixels and gives 0
    // colours and 0 coverage, which fails every entry in the table.
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, image.GetHeight()); ++y)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, image.GetWidth()); ++x)
        {
            const unsigned pixel = PixelAt(image, x, y);
            seen.insert(pixel);
            covered += pixel != background;
            // All three channels must be above 230, so a bright but tinted pixel such as 255, 255,
            // 200 does not count as white.
            bright += image.GetRed(x, y) > 230 && image.GetGreen(x, y) > 230 && image.GetBlue(x, y) > 230;
            ++all;
        }
    // The division drops the fraction. The push buttons region has 336 * 32 = 10752 pixels, so
    // 6451 covered ones give 59 and miss the limit of 60, while 6452 reach it.
    coverage = all == 0 ? 0 : static_cast<int>(100 * covered / all);
    white = all == 0 ? 0 : static_cast<int>(100 * bright / all);
    return static_cast<int>(seen.size());
}
} // namespace

// Exit status is 2 for wrong arguments or an unknown page, 1 for an unreadable image or a failed
// check, and 0 when all checks pass.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: gallery-check PAGE SCREENSHOT.png\n");
        return 2;
    }
    // Starts the library without an application object. It is declared before the image, so it is
    // shut down only after the image is gone.
    wxInitializer wx;
    wxInitAllImageHandlers();
    const auto& pages = Pages();
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [&](const Page& p) { return std::strcmp(p.name, argv[1]) == 0; });
    if (page == pages.end())
    {
        std::fprintf(stderr, "gallery-check: no checks for page \"%s\"\n", argv[1]);
        return 2;
    }
    // Silences the library's own messages, so an unreadable file is reported by the one line
    // below.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(argv[2]), wxBITMAP_TYPE_PNG))
    {
        std::fprintf(stderr, "gallery-check: cannot read %s as PNG\n", argv[2]);
        return 1;
    }
    int failures = 0;
    // One pixel stands for the background of the whole page. It has to fall on bare page, or each
    // coverage below is measured against the wrong colour.
    const unsigned background = PixelAt(image, image.GetWidth() - 3, 50);
    // Failures are counted rather than returned at once, so one run reports every bad region.
    for (const Region& r : page->regions)
    {
        int coverage = 0;
        int white = 0;
        const int found = Colours(image, r, background, coverage, white);
        // Both limits are needed: a flat fill can cover the region with a single colour, while a
        // few stray dots can have many colours but little coverage.
        if (found < r.colours || coverage < r.coverage)
        {
            std::fprintf(stderr,
                         "%s: %s at (%d, %d)-(%d, %d) shows %d colours over %d%%, wants %d or more over %d%%\n",
                         page->name, r.what, r.x0, r.y0, r.x1, r.y1, found, coverage, r.colours, r.coverage);
            ++failures;
        }
        if (white > r.whiteAtMost)
        {
            std::fprintf(stderr, "%s: %s at (%d, %d)-(%d, %d) is %d%% white, wants at most %d%%\n", page->name,
                         r.what, r.x0, r.y0, r.x1, r.y1, white, r.whiteAtMost);
            ++failures;
        }
    }
    // The last columns of the page are its bare background, below the tabs.
    const Region edges[] = {
        {"right", image.GetWidth() - 4, 45, image.GetWidth() - 1, image.GetHeight() - 4, 1, 0}};
    // The strip is three columns wide and, in an image more than 54 rows high, contains the pixel
    // sampled as background. A single colour therefore means bare page, and a second one means
    // that something reached the edge.
    for (const Region& edge : edges)
    {
        int unused = 0;
        int unusedWhite = 0;
        if (Colours(image, edge, background, unused, unusedWhite) > 1)
        {
            std::fprintf(stderr, "%s: something is drawn past the page's %s edge\n", page->name, edge.what);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
