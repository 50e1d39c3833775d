// Renders every state of a list of skins into one PNG contact sheet: one row
// per skin, one column per image state (off, on, on_mouse_over,
// off_mouse_over, disabled_on, disabled_off, on_down, off_down); a
// single-image script fills the first column. Images are enlarged without
// smoothing and drawn over a checkerboard so that transparency shows.
#include "VornOhNo/PathHelpers.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FileAssetLoader.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUtil/BitmapA.h"

#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Pixels between neighbouring cells and around the edge of the sheet; not multiplied by the scale.
const int Gap = 6;
// The order matters: one index selects the state here, its name in ColumnNames and its picture in
// Row::cells. A new state has to be added to all three, and to the loops and the width sum in main
// that count to 8.
const VORNIMAGETYPE Columns[] = {VORNIMAGE_OFF,          VORNIMAGE_ON,
                                 VORNIMAGE_ON_MOUSE_OVER, VORNIMAGE_OFF_MOUSE_OVER,
                                 VORNIMAGE_DISABLED_ON,  VORNIMAGE_DISABLED_OFF,
                                 VORNIMAGE_ON_DOWN,      VORNIMAGE_OFF_DOWN};
// Printed to the console only; the sheet itself carries no lettering.
const char* const ColumnNames[] = {"off",         "on",           "on_mouse_over", "off_mouse_over",
                                   "disabled_on", "disabled_off", "on_down",       "off_down"};

// What the first pass in main learns about one skin, kept until the sheet can be drawn. The
// pictures are borrowed and never freed here, so the asset manager has to outlive the rows.
struct Row
{
    std::string name;
    bool single = false;
    // Null means there is no picture for that state; its cell is then left as plain background.
    const BitmapA* cells[8] = {};
};

void Usage()
{
    std::printf(
        "Usage: skin-sheet [--resources FOLDER] [--scale N] --out SHEET.png SKIN...\n"
        "Runs each skin (an image script asset such as blender_scroll_up.sts) and\n"
        "draws all its state images into one PNG: a row per skin, the columns\n"
        "off, on, on_mouse_over, off_mouse_over, disabled_on, disabled_off,\n"
        "on_down, off_down. A single-image script fills the first column.\n"
        "  --resources FOLDER  resource tree (default: resources/ beside the program)\n"
        "  --scale N           enlargement, 1 to 16 (default 4)\n"
        "  --out SHEET.png     the sheet to write\n");
}

// A line whose words are "assign image" makes a single-image script.
bool IsSingleImageScript(const std::string& text)
{
    // Words are split at white space, so indentation and repeated blanks do not matter and further
    // words on the line are ignored. "assign images" does not match, because the second word is
    // compared whole.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::string first, second;
        if (words >> first >> second && first == "assign" && second == "image")
            return true;
    }
    return false;
}

void Checker(wxImage& sheet, int x0, int y0, int w, int h)
{
    // The squares are 6 sheet pixels whatever the scale, counted from the cell's own corner: x =
    // 7, y = 0 gives 1 and the light grey, x = 7, y = 7 gives 2 and the dark one.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const unsigned char v = ((x / 6 + y / 6) % 2) ? 150 : 110;
            sheet.SetRGB(x0 + x, y0 + y, v, v, v);
        }
}

// The image enlarged by scale at (x0, y0), blended over what is there.
void Draw(wxImage& sheet, const BitmapA& image, int x0, int y0, int scale)
{
    // The count covers the colour channels only. Alpha follows them in each pixel, so a
    // three-channel picture takes 4 bytes per pixel.
    const int channels = image.GetNumChannels();
    const size_t stride = static_cast<size_t>(channels) + 1;
    for (int y = 0; y < image.GetHeight() * scale; ++y)
        for (int x = 0; x < image.GetWidth() * scale; ++x)
        {
            // Whole-number division repeats each source pixel scale times in both directions: at
            // scale 4, sheet columns 0 to 3 read source column 0 and columns 4 to 7 read column 1.
            const unsigned char* p =
                image.GetData() + (static_cast<size_t>(y / scale) * image.GetWidth() + x / scale) * stride;
            const double a = p[channels] / 255.0;
            const int sx = x0 + x;
            const int sy = y0 + y;
            // Unless there are three colour channels, the first one is used for red, green and
            // blue alike, which shows the picture as grey.
            const unsigned char rgb[3] = {p[0], p[channels == 3 ? 1 : 0], p[channels == 3 ? 2 : 0]};
            // Read back from the sheet, so the checkerboard has to be there before this runs.
            const unsigned char old[3] = {sheet.GetRed(sx, sy), sheet.GetGreen(sx, sy), sheet.GetBlue(sx, sy)};
            unsigned char mixed[3];
            // The cast cuts off the fraction, so 0.5 is added to round: 200 at alpha 128 over 110
            // gives 155.18 and is stored as 155. Full white reaches 255.5 at most and still fits a
            // byte.
            for (int c = 0; c < 3; ++c)
                mixed[c] = static_cast<unsigned char>(rgb[c] * a + old[c] * (1.0 - a) + 0.5);
            sheet.SetRGB(sx, sy, mixed[0], mixed[1], mixed[2]);
        }
}
}  // namespace

int main(int argc, char** argv)
{
    std::string resources = GetApplicationPath() + "/resources/";
    std::string out;
    int scale = 4;
    std::vector<std::string> skins;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            Usage();
            return 0;
        }
        // An option given last, with no value after it, fails this test and falls through to the
        // branch for unknown options, which prints the usage and stops.
        if ((arg == "--resources" || arg == "--scale" || arg == "--out") && i + 1 < argc)
        {
            const std::string value = argv[++i];
            if (arg == "--resources")
                resources = value;
            else if (arg == "--out")
                out = value;
            else
                scale = std::atoi(value.c_str());
        }
        else if (!arg.empty() && arg[0] == '-')
        {
            Usage();
            return 1;
        }
        else
            skins.push_back(arg);
    }
    // Also catches a scale that is not a number, since atoi turns such text into 0.
    if (out.empty() || skins.empty() || scale < 1 || scale > 16)
    {
        Usage();
        return 1;
    }
    EnsureEndingSlash(resources);

    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);

    AssetManager manager;
    manager.SetLanguage("English", "American");
    manager.SetPlatform("Windows");
    auto loader = std::make_unique<FileAssetLoader>();
    // Checked while the loader is still held here; the move below hands it to the manager and
    // leaves this pointer empty.
    if (!loader->Init(resources))
    {
        std::fprintf(stderr, "skin-sheet: bad resource folder %s\n", resources.c_str());
        return 1;
    }
    manager.SetAssetLoader(std::move(loader));
    manager.LoadAssets();
    manager.LoadColourData("vorn_colours.txt");

    std::vector<Row> rows;
    // Starting from 1 keeps the sheet's sums valid even when no skin yields a picture.
    int cellW = 1;
    int cellH = 1;
    // First pass: loads every skin and finds the largest picture, because the sheet can only be
    // sized once all are known.
    for (const std::string& skin : skins)
    {
        Row row;
        row.name = skin;
        std::string text;
        // A skin without a script ends the run before any sheet is written, whereas one whose
        // script yields no picture merely gets an empty row.
        if (!manager.LoadText(skin.c_str(), text))
        {
            std::fprintf(stderr, "skin-sheet: no asset %s\n", skin.c_str());
            return 1;
        }
        row.single = IsSingleImageScript(text);
        if (row.single)
        {
            const BitmapA* image = nullptr;
            // A picture without pixel data is treated as missing, so Draw never reads through a
            // null pointer for it.
            if (manager.LoadImageCached(skin.c_str(), image) && image->GetData())
                row.cells[0] = image;
        }
        else
        {
            const VornBitmapACache* cache = nullptr;
            if (manager.LoadImagesCached(skin.c_str(), cache))
                for (int c = 0; c < 8; ++c)
                    cache->GetImage(Columns[c], row.cells[c]);
        }
        // Measured after enlargement, over all rows: an 11 x 24 picture at scale 4 asks for a cell
        // of 44 x 96.
        for (const BitmapA* image : row.cells)
            if (image)
            {
                cellW = std::max(cellW, image->GetWidth() * scale);
                cellH = std::max(cellH, image->GetHeight() * scale);
            }
        rows.push_back(row);
    }

    // One gap at the edge, then one after each cell: cells 44 wide give 6 + 8 * 50 = 406.
    const int width = Gap + 8 * (cellW + Gap);
    const int height = Gap + static_cast<int>(rows.size()) * (cellH + Gap);
    wxImage sheet(width, height);
    // Three bytes per pixel, all set to the same dark grey. The cast comes first so that the
    // product is worked out in size_t and not in int.
    std::fill(sheet.GetData(), sheet.GetData() + static_cast<size_t>(width) * height * 3, 40);
    std::printf("columns: ");
    for (const char* name : ColumnNames)
        std::printf("%s ", name);
    std::printf("\n");
    // Second pass: draws the cells and prints a line per row, which is the only key to which skin
    // is where.
    for (size_t r = 0; r < rows.size(); ++r)
    {
        std::printf("row %zu: %s:", r + 1, rows[r].name.c_str());
        for (int c = 0; c < 8; ++c)
        {
            // Every cell has the same size and smaller pictures sit in its top-left corner.
            const int x0 = Gap + c * (cellW + Gap);
            const int y0 = Gap + static_cast<int>(r) * (cellH + Gap);
            const BitmapA* image = rows[r].cells[c];
            if (!image)
                continue;
            Checker(sheet, x0, y0, image->GetWidth() * scale, image->GetHeight() * scale);
            Draw(sheet, *image, x0, y0, scale);
            // The size printed is the picture's own, before enlargement.
            std::printf(" %s %dx%d", rows[r].single ? "image" : ColumnNames[c], image->GetWidth(),
                        image->GetHeight());
        }
        std::printf("\n");
    }
    // The format is named outright, so the sheet is a PNG whatever extension was given.
    if (!sheet.SaveFile(wxString::FromUTF8(out), wxBITMAP_TYPE_PNG))
    {
        std::fprintf(stderr, "skin-sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
