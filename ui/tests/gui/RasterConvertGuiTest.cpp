/*
 * Checks that raster bitmaps and PNG assets become wxBitmaps with the right size and colours, and
 * what a failed conversion or load does to the target. Pixels are read back through a device
 * context, so the tests need a wx application and are skipped without a display.
 */
#include "../AssetTestSupport.h"

#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/WxTestApp.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

namespace
{

class WxBitmaps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!EnsureWxApp())
            GTEST_SKIP() << "no display";
    }
};

// The colour of a pixel as drawn through a memory device context.
wxColour PixelOf(const wxBitmap& bitmap, int x, int y)
{
    wxMemoryDC dc;
    // Selecting as source only accepts a const bitmap, as nothing is drawn on it.
    dc.SelectObjectAsSource(bitmap);
    wxColour colour;
    dc.GetPixel(x, y, &colour);
    dc.SelectObject(wxNullBitmap);
    return colour;
}

} // namespace

TEST_F(WxBitmaps, BitmapsConvertThroughImages)
{
    Bitmap rgb(2, 1, 3, 0);
    const unsigned char bytes[6] = {10, 20, 30, 200, 150, 100};
    std::copy(bytes, bytes + 6, rgb.GetData());
    wxBitmap target;
    ASSERT_TRUE(ConvertTo(target, rgb));
    ASSERT_TRUE(target.IsOk());
    EXPECT_EQ(target.GetWidth(), 2);
    // Three different channel values would expose swapped channels, and the second pixel a wrong
    // offset.
    EXPECT_EQ(PixelOf(target, 1, 0), wxColour(200, 150, 100));

    BitmapA grey(1, 1, 1, 0);
    grey.GetData()[0] = 77;
    ASSERT_TRUE(ConvertTo(target, grey));
    EXPECT_EQ(PixelOf(target, 0, 0), wxColour(77, 77, 77));

    // Other channel counts: a plain Bitmap leaves the target alone; a
    // BitmapA still hands over a blank image of its size.
    EXPECT_FALSE(ConvertTo(target, Bitmap(3, 3, 2, 0)));
    EXPECT_EQ(target.GetWidth(), 1);
    // A false result does not mean an untouched target here: its width goes from 1 to 4.
    EXPECT_FALSE(ConvertTo(target, BitmapA(4, 2, 2, 0)));
    EXPECT_EQ(target.GetWidth(), 4);
}

TEST_F(WxBitmaps, ManagerLoadsPngAssetsIntoBitmaps)
{
    // Both saving and loading PNG need this handler; wxImage takes ownership of it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture(2, 2);
    picture.SetRGB(1, 1, 0, 128, 255);
    wxMemoryOutputStream out;
    ASSERT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::string png(out.GetLength(), '\0');
    out.CopyTo(png.data(), png.size());

    RecordingUIServices services;
    // Declared after the services so that it is destroyed before them.
    ScopedGlobalUIServices installed(services);
    AssetManager manager;
    manager.SetAsset(assettest::MakeAsset("face.png", png));
    manager.SetAsset(assettest::MakeAsset("broken.png", "not a png"));

    wxBitmap bitmap;
    ASSERT_TRUE(manager.LoadImageA("face.png", bitmap));
    EXPECT_EQ(PixelOf(bitmap, 1, 1), wxColour(0, 128, 255));

    // Width 3 differs from the picture's 2, so a failed load that replaced the bitmap would show.
    wxBitmap kept(3, 3);
    EXPECT_FALSE(manager.LoadBitmapA("broken.png", kept));
    EXPECT_EQ(kept.GetWidth(), 3);
    // The good load raised no dialog; the broken one raised exactly one.
    EXPECT_EQ(services.Dialogs().size(), 1u);
    EXPECT_FALSE(manager.LoadBitmapA("face.bmp", kept, 0));
    // Asset names match regardless of case.
    EXPECT_TRUE(manager.LoadBitmapA("FACE.PNG", kept, 0));
    EXPECT_EQ(kept.GetWidth(), 2);
}
