/*
 * Tests how the asset manager decodes stored pictures into wxImage, Bitmap and BitmapA. The
 * fixture encodes one small image as PNG and JPEG and stores the bytes under fitting, misleading
 * and damaged names. The tests then load by name, so that the ending, the target type and the
 * bytes together decide the result, and read the recorded dialogs to see which failures warn.
 */
#include "AssetTestSupport.h"

#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

using namespace assettest;

namespace
{

// The bytes of a 3 x 2 image with a known first pixel, encoded by wx.
std::string Encoded(wxBitmapType type)
{
    // Handlers are global to the process and belong to wx once added, so each is looked up first;
    // this function runs twice per test.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    wxImage image(3, 2);
    // Only this pixel is compared later, and only after PNG, which is lossless; JPEG could change
    // its values.
    image.SetRGB(0, 0, 200, 100, 50);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class ImageAssets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string png = Encoded(wxBITMAP_TYPE_PNG);
        const std::string jpeg = Encoded(wxBITMAP_TYPE_JPEG);
        for (const char* name : {"logo.png", "a.png", ".png", "image.bmp", "picture.pngx"})
            manager.SetAsset(MakeAsset(name, png));
        manager.SetAsset(MakeAsset("photo.jpg", jpeg));
        manager.SetAsset(MakeAsset("pngjpeg.jpg", png));
        manager.SetAsset(MakeAsset("jpegpng.png", jpeg));
        manager.SetAsset(MakeAsset("bad.png", "this is not a picture"));
        manager.SetAsset(MakeAsset("empty.png", ""));
        // A valid header that claims an absurd size.
        std::string huge = png;
        // PNG keeps width and height big-endian in bytes 16 to 23, so the little-endian ff ff ff
        // 00 reads as 0xffffff00 for each.
        huge.replace(16, 8, Le32(0x00ffffff) + Le32(0x00ffffff));
        manager.SetAsset(MakeAsset("huge.png", huge));
    }

    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> shown;
        for (const auto& dialog : services.Dialogs())
            shown.push_back(dialog.info.title + "|" + dialog.info.message);
        return shown;
    }

    // Must stay declared before installed: members are destroyed in reverse order, so the services
    // outlive their time as the global ones.
    RecordingUIServices services;
    ScopedGlobalUIServices installed{services};
    AssetManager manager;
};

} // namespace

TEST_F(ImageAssets, EndingsChooseTheDecoderPerTarget)
{
    // Asset names ignore case, but the ending test does so only for wxImage: logo.PNG fails for
    // both bitmap types. A bare .png is refused everywhere, and PNG bytes under a .jpg name still
    // decode into a wxImage.
    const struct
    {
        const char* name;
        bool image;
        bool bitmap;
    } cases[] = {
        {"logo.png", true, true},
        {"logo.PNG", true, false},
        {"a.png", true, true},
        {".png", false, false},
        {"image.bmp", false, false},
        {"picture.pngx", false, false},
        {"photo.jpg", true, false},
        {"PHOTO.JPG", true, false},
        {"pngjpeg.jpg", true, false},
        {"missing.png", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxImage image;
        EXPECT_EQ(manager.LoadImageA(c.name, image), c.image);
        EXPECT_EQ(image.IsOk(), c.image);
        if (c.image)
        {
            EXPECT_EQ(image.GetWidth(), 3);
            EXPECT_EQ(image.GetHeight(), 2);
        }
        Bitmap bitmap;
        EXPECT_EQ(manager.LoadImageA(c.name, bitmap), c.bitmap);
        if (c.bitmap)
        {
            EXPECT_EQ(bitmap.GetNumChannels(), 3);
            EXPECT_EQ(std::vector<int>(bitmap.GetData(), bitmap.GetData() + 3), (std::vector<int>{200, 100, 50}));
        }
        // The picture has no alpha of its own, so the fourth channel is filled with 255, fully
        // opaque.
        BitmapA withAlpha;
        EXPECT_EQ(manager.LoadImageA(c.name, withAlpha), c.bitmap);
        if (c.bitmap)
        {
            EXPECT_EQ(withAlpha.GetWidth(), 3);
            EXPECT_EQ(std::vector<int>(withAlpha.GetData(), withAlpha.GetData() + 4),
                      (std::vector<int>{200, 100, 50, 255}));
        }
    }
    // An unsupported ending or a missing asset is a quiet false; warnings are kept for bytes that
    // fail to decode.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ImageAssets, UndecodableBytesWarnAndTheManagerGoesOn)
{
    for (const char* name : {"bad.png", "empty.png", "huge.png", "jpegpng.png"})
    {
        // Starts as a valid 2 x 2 image, so the IsOk check proves that a failed load also clears
        // the target.
        wxImage image(2, 2);
        EXPECT_FALSE(manager.LoadImageA(name, image)) << name;
        EXPECT_FALSE(image.IsOk()) << name;
    }
    const std::string corrupt = "Failed because the file was corrupt [";
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              corrupt + "bad.png]|" + corrupt + "bad.png]",
                              corrupt + "empty.png]|" + corrupt + "empty.png]",
                              corrupt + "huge.png]|" + corrupt + "huge.png]",
                              corrupt + "jpegpng.png]|" + corrupt + "jpegpng.png]",
                          }));
    wxImage image;
    EXPECT_TRUE(manager.LoadImageA("logo.png", image));

    // The BitmapA decoder reports through its own message.
    BitmapA bitmap;
    EXPECT_FALSE(manager.LoadImageA("bad.png", bitmap));
    EXPECT_FALSE(manager.LoadImageA("empty.png", bitmap));
    // Four warnings came from the wxImage loads above, so the two BitmapA failures add just one
    // between them.
    ASSERT_EQ(services.Dialogs().size(), 5u);
    EXPECT_EQ(services.Dialogs()[4].info.title, "Load Failed!");
    EXPECT_TRUE(manager.LoadImageA("a.png", bitmap));
}
