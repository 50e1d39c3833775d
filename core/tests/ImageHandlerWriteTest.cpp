/*
 * Writes small generated pictures through the image handlers and reads them back or lists the
 * folder to see what reached the disk. Handlers come from the core by file extension, get an
 * output name without one, and then write a single image or numbered frames that EndFrames closes.
 * The pictures can be told apart by seed, so a frame stored under the wrong number is noticed. The
 * failure tests look at the error text and also at the folder, where a stray or half-written file
 * would show as an extra name.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/ImageFileHandler.h"
#include "VornTesting/FileBytes.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"
#include "VornUtil/ImageFiles.h"

namespace
{
// A bottom-up buffer whose every pixel differs from its neighbours; seed
// shifts the colours so pictures of one test tell apart.
Bitmap Picture(int width, int height, int seed = 0)
{
    Bitmap b(width, height, 3, 0);
    unsigned char* p = b.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 3)
        {
            // Runs from 0 at the first column to 255 at the last. Dividing by the width less one
            // means that a picture needs at least two columns, and likewise two rows.
            p[0] = static_cast<unsigned char>(x * 255 / (width - 1));
            p[1] = static_cast<unsigned char>(y * 255 / (height - 1));
            // The cast wraps above 255: seed 7 starts at 280, which becomes 24. The start values
            // for seeds 0 to 9 still all differ.
            p[2] = static_cast<unsigned char>(40 * seed + 2 * x + y);
        }
    return b;
}

// The largest channel difference between a buffer and a file read back: the
// file's top row is the buffer's last.
int LargestDifference(const Bitmap& buffer, const Bitmap& read)
{
    // A picture of another shape counts as 256, one more than two channel bytes can differ, so it
    // fails at whatever tolerance a test allows.
    if (read.GetWidth() != buffer.GetWidth() || read.GetHeight() != buffer.GetHeight() ||
        read.GetNumChannels() != 3)
        return 256;
    const int w = buffer.GetWidth();
    const int h = buffer.GetHeight();
    int largest = 0;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i)
        {
            const int a = buffer.GetData()[(y * w) * 3 + i];
            // Row 0 of the buffer is compared with the last row read, row 1 with the one before
            // it, and so on.
            const int b = read.GetData()[((h - 1 - y) * w) * 3 + i];
            largest = std::max(largest, std::abs(a - b));
        }
    return largest;
}

// A file that cannot be read gives 256 as well, so one comparison covers missing, damaged and
// different files.
int DifferenceToFile(const Bitmap& buffer, const std::string& path)
{
    Bitmap read;
    return LoadBitmapA(path, read, true) ? LargestDifference(buffer, read) : 256;
}

// A set makes the result independent of the order in which the folder is listed.
std::set<std::string> FolderNames(const ScratchFolder& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.insert(entry.path().filename().string());
    return names;
}

class ImageHandlerWrite : public CoreTest
{
protected:
    // The caller owns the handler. A fatal assertion cannot be used in a function that returns a
    // value, so a missing handler is only reported here and the tests check for null themselves.
    std::unique_ptr<ImageFileHandler> Handler(const std::string& extension)
    {
        std::unique_ptr<ImageFileHandler> handler(core->GetImageHandler(extension));
        EXPECT_NE(handler, nullptr) << extension;
        return handler;
    }

    ScratchFolder folder;
};
} // namespace

TEST_F(ImageHandlerWrite, ExtensionsFindTheirWriter)
{
    struct Case
    {
        const char* key;
        unsigned id; // 0: no writer
        // The file expected from output name "a", or null where no write is tried.
        const char* written;
    };
    // Letter case and one leading dot are ignored, but nothing else is trimmed: a second dot, a
    // trailing space or a whole file name finds no writer. The movie keys lead to PNG frames, so
    // even a single image gets a frame number.
    const Case cases[] = {
        {"png", StillImageWriterID, "a.png"},   {"PNG", StillImageWriterID, "a.png"},
        {".png", StillImageWriterID, "a.png"},  {"bmp", StillImageWriterID, "a.bmp"},
        {".JPG", StillImageWriterID, "a.jpg"},  {"jpeg", StillImageWriterID, "a.jpeg"},
        {"tga", StillImageWriterID, "a.tga"},   {"tif", StillImageWriterID, "a.tif"},
        {"TIFF", StillImageWriterID, "a.tiff"}, {"qtvr", PanoramaWriterID, nullptr},
        {".QTVR", PanoramaWriterID, nullptr},   {"mov", MovieWriterID, "a_0000.png"},
        {"frames", MovieWriterID, "a_0000.png"}, {"", 0, nullptr},
        {".", 0, nullptr},                      {"xyz", 0, nullptr},
        {"gif", 0, nullptr},                    {"png ", 0, nullptr},
        {"..png", 0, nullptr},                  {"image.png", 0, nullptr},
    };
    const Bitmap picture = Picture(8, 6);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("key \"") + c.key + "\"");
        std::unique_ptr<ImageFileHandler> handler(core->GetImageHandler(c.key));
        if (c.id == 0)
        {
            EXPECT_EQ(handler, nullptr);
            continue;
        }
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->ObjectID(), c.id);
        EXPECT_EQ(handler->ObjectType(), OT_IMAGE_HANDLER);
        if (c.written == nullptr)
            continue;
        // A folder for each case keeps the files of earlier keys out of the listing.
        const ScratchFolder own;
        handler->SetOutputName(own.File("a"));
        Bitmap buffer = picture;
        ASSERT_EQ(handler->WriteImage(&buffer), 1) << handler->GetLastError();
        EXPECT_EQ(FolderNames(own), std::set<std::string>{c.written});
    }
}

TEST_F(ImageHandlerWrite, EveryFormatReadsBackWhatWasWritten)
{
    struct Case
    {
        const char* extension;
        int tolerance;
    };
    // Odd sizes so BMP rows need padding; JPEG is lossy.
    const Bitmap picture = Picture(13, 7);
    // A row of 13 pixels is 39 bytes, which BMP pads to 40. The four lossless formats must match
    // exactly, while JPEG may be off by up to 40 in a channel.
    for (const Case c : {Case{"png", 0}, Case{"bmp", 0}, Case{"tga", 0}, Case{"tif", 0}, Case{"jpg", 40}})
    {
        SCOPED_TRACE(c.extension);
        const auto handler = Handler(c.extension);
        ASSERT_NE(handler, nullptr);
        handler->SetOutputName(folder.File("still"));
        Bitmap buffer = picture;
        ASSERT_EQ(handler->WriteImage(&buffer), 1) << handler->GetLastError();
        EXPECT_EQ(handler->GetLastError(), "");
        EXPECT_LE(DifferenceToFile(picture, folder.File(std::string("still.") + c.extension)), c.tolerance);
    }
}

TEST_F(ImageHandlerWrite, JpegQualitySettingIsUsed)
{
    const auto handler = Handler("jpg");
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->NumParams(), 1);
    Param* quality = handler->GetParam(0);
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->GetName(), "JPEG Quality");
    EXPECT_EQ(quality->GetInt(Ctx()), 90);

    Bitmap buffer = Picture(64, 64);
    std::vector<std::size_t> sizes;
    // One handler writes both files, so the setting has to be read at each write and not once when
    // the handler is made.
    for (int q : {100, 5})
    {
        quality->Set(q, Ctx());
        handler->SetOutputName(folder.File("q" + std::to_string(q)));
        ASSERT_EQ(handler->WriteImage(&buffer), 1) << handler->GetLastError();
        sizes.push_back(FileBytes(folder.File("q" + std::to_string(q) + ".jpg")).size());
    }
    // The same picture at quality 100 has to take more than twice the bytes it takes at quality 5,
    // a gap too wide to come from anything but the setting.
    EXPECT_GT(sizes[0], 2 * sizes[1]);
}

TEST_F(ImageHandlerWrite, StillFramesAreNumberedAfterTheName)
{
    const auto handler = Handler("bmp");
    ASSERT_NE(handler, nullptr);
    handler->SetOutputName(folder.File("cube"));
    handler->SetFrameCount(6);
    for (int face = 0; face < 6; ++face)
    {
        Bitmap buffer = Picture(5, 5, face);
        ASSERT_EQ(handler->WriteFrame(&buffer, face), 1) << handler->GetLastError();
    }
    Bitmap buffer = Picture(5, 5);
    // A negative frame is refused with a reason, and the listing below shows that it left no file.
    EXPECT_EQ(handler->WriteFrame(&buffer, -1), 0);
    EXPECT_NE(handler->GetLastError(), "");
    handler->EndFrames(false);
    EXPECT_EQ(FolderNames(folder), (std::set<std::string>{"cube_0.bmp", "cube_1.bmp", "cube_2.bmp", "cube_3.bmp",
                                                           "cube_4.bmp", "cube_5.bmp"}));
    // Reading back one face from the middle shows that the number in the name belongs to the
    // picture handed in with it.
    EXPECT_EQ(DifferenceToFile(Picture(5, 5, 4), folder.File("cube_4.bmp")), 0);
}

TEST_F(ImageHandlerWrite, PanoramaWritesSixPngFacesAndAnAbortLeavesThem)
{
    const auto handler = Handler("qtvr");
    ASSERT_NE(handler, nullptr);
    handler->SetOutputName(folder.File("pano"));
    handler->SetFrameCount(6);
    Bitmap buffer = Picture(9, 9);
    // A panorama has no single-image form, so this fails even with a good buffer and a name.
    EXPECT_EQ(handler->WriteImage(&buffer), 0);
    EXPECT_NE(handler->GetLastError().find("six faces"), std::string::npos);
    // These are the nearest numbers outside the valid range at either end.
    for (int face : {-1, 6})
    {
        EXPECT_EQ(handler->WriteFrame(&buffer, face), 0) << face;
        EXPECT_NE(handler->GetLastError().find("faces 0 to 5"), std::string::npos);
    }
    EXPECT_TRUE(FolderNames(folder).empty());

    for (int face = 0; face < 6; ++face)
    {
        Bitmap faceBuffer = Picture(9, 9, face);
        ASSERT_EQ(handler->WriteFrame(&faceBuffer, face), 1) << handler->GetLastError();
    }
    // The true marks the run as aborted. The faces already written must stay and still be
    // readable.
    handler->EndFrames(true);
    const std::set<std::string> faces{"pano_0.png", "pano_1.png", "pano_2.png",
                                      "pano_3.png", "pano_4.png", "pano_5.png"};
    EXPECT_EQ(FolderNames(folder), faces);
    for (int face = 0; face < 6; ++face)
        EXPECT_EQ(DifferenceToFile(Picture(9, 9, face), folder.File("pano_" + std::to_string(face) + ".png")), 0)
            << face;
}

TEST_F(ImageHandlerWrite, MovieFramesAreNumberedPngsWithTheirRate)
{
    const auto handler = Handler("mov");
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->NumParams(), 1);
    EXPECT_EQ(handler->GetParam(0)->GetName(), "Frame Rate");
    handler->SetFrameRate(24);
    EXPECT_EQ(handler->GetFrameRate(), 24);
    // The rate lives in the handler's parameter, so the setter and the parameter have to agree.
    EXPECT_EQ(handler->GetParam(0)->GetInt(Ctx()), 24);
    // A rate below one frame a second is raised to 1.
    handler->SetFrameRate(0);
    EXPECT_EQ(handler->GetFrameRate(), 1);

    handler->SetOutputName(folder.File("film"));
    handler->SetFrameCount(10);
    std::set<std::string> expected;
    for (int frame = 0; frame < 10; ++frame)
    {
        Bitmap buffer = Picture(6, 4, frame);
        ASSERT_EQ(handler->WriteFrame(&buffer, frame), 1) << handler->GetLastError();
        // Three zeros and one digit give the four-digit number, which holds because the frames
        // stop at 9.
        expected.insert("film_000" + std::to_string(frame) + ".png");
    }
    handler->EndFrames(false);
    EXPECT_EQ(FolderNames(folder), expected);
    EXPECT_EQ(DifferenceToFile(Picture(6, 4, 7), folder.File("film_0007.png")), 0);

    // A long movie widens every name alike; frames need not start at 0.
    handler->SetOutputName(folder.File("long"));
    // With 12001 frames the last number, 12000, needs five digits, so frame 42 is written as
    // 00042.
    handler->SetFrameCount(12001);
    Bitmap buffer = Picture(6, 4);
    ASSERT_EQ(handler->WriteFrame(&buffer, 42), 1) << handler->GetLastError();
    EXPECT_TRUE(std::filesystem::exists(folder.File("long_00042.png")));
    EXPECT_EQ(handler->WriteFrame(&buffer, -3), 0);
}

TEST_F(ImageHandlerWrite, UnusableBuffersAndNamesAreRefusedWithAReason)
{
    Bitmap good = Picture(4, 4);
    Bitmap empty;
    Bitmap grey(4, 4, 1, 0);
    // Made with three channels like the good buffer but with alpha besides, and handed over as a
    // plain Bitmap pointer; the writer has to notice the alpha and refuse it.
    BitmapA withAlpha(4, 4, 3, 0);
    struct Case
    {
        const char* what;
        Bitmap* buffer;
        bool named;
        const char* inMessage;
    };
    const Case cases[] = {
        {"no output name", &good, false, "No file name"},
        {"no buffer", nullptr, true, "no rendered image"},
        {"empty buffer", &empty, true, "no rendered image"},
        {"one channel", &grey, true, "three-channel"},
        {"alpha channel", &withAlpha, true, "three-channel"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const char* extension : {"png", "qtvr", "mov"})
        {
            SCOPED_TRACE(extension);
            const auto handler = Handler(extension);
            ASSERT_NE(handler, nullptr);
            if (c.named)
                handler->SetOutputName(folder.File("out"));
            // The panorama writer refuses single images whatever the buffer, so it is tested
            // through WriteFrame to reach the check on the buffer or name. The movie writer goes
            // the same way.
            const int written = std::string(extension) == "png" ? handler->WriteImage(c.buffer)
                                                                : handler->WriteFrame(c.buffer, 0);
            EXPECT_EQ(written, 0);
            EXPECT_NE(handler->GetLastError().find(c.inMessage), std::string::npos) << handler->GetLastError();
            if (c.named)
            {
                // Once a name is set, the message has to say which file was meant as well as what
                // was wrong.
                EXPECT_NE(handler->GetLastError().find(folder.File("out")), std::string::npos);
            }
        }
    }
    EXPECT_TRUE(FolderNames(folder).empty());
}

TEST_F(ImageHandlerWrite, UnwritableFolderFailsWithTheFileNamedAndNothingLeft)
{
    // An ordinary file stands where a folder is needed, which gives a second way to fail beside a
    // folder that does not exist.
    const std::string notAFolder = folder.Write("plain", "x");
    for (const std::string& base : {folder.File("missing/out"), notAFolder + "/out"})
        for (const char* extension : {"png", "bmp"})
        {
            SCOPED_TRACE(base + "." + extension);
            const auto handler = Handler(extension);
            ASSERT_NE(handler, nullptr);
            handler->SetOutputName(base);
            Bitmap buffer = Picture(4, 4);
            EXPECT_EQ(handler->WriteImage(&buffer), 0);
            EXPECT_NE(handler->GetLastError().find(base + "." + extension), std::string::npos)
                << handler->GetLastError();
        }
    // Neither the missing folder nor a temporary file may have been created.
    EXPECT_EQ(FolderNames(folder), std::set<std::string>{"plain"});
    EXPECT_EQ(FileBytes(notAFolder), "x");
}

// A full disk, made by a file-size limit on this process: the write fails,
// the earlier file stays as it was and no temporary file is left.
TEST_F(ImageHandlerWrite, FullDiskKeepsTheEarlierFile)
{
    for (const char* extension : {"png", "bmp"})
    {
        SCOPED_TRACE(extension);
        const auto handler = Handler(extension);
        ASSERT_NE(handler, nullptr);
        handler->SetOutputName(folder.File("kept"));
        const std::string path = folder.File(std::string("kept.") + extension);
        // The small picture is written without a limit and gives the earlier file, whose size then
        // sets the limit.
        Bitmap small = Picture(2, 2);
        ASSERT_EQ(handler->WriteImage(&small), 1) << handler->GetLastError();
        const std::string before = FileBytes(path);

        Bitmap large = Picture(200, 200);
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going over the limit raises this signal, which by default ends the process. Ignored, it
        // lets the write return an error that the handler can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        // Only the soft limit is lowered, so the old value can be put back without special rights.
        // The 64 bytes above the earlier file's size are far too few for the 200 by 200 picture.
        limited.rlim_cur = before.size() + 64;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const int written = handler->WriteImage(&large);
        // The limit and the signal handler are restored before any result is checked, since the
        // limit holds for every file this process writes, a test log included.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(written, 0);
        EXPECT_NE(handler->GetLastError().find(path), std::string::npos) << handler->GetLastError();
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_EQ(FolderNames(folder), std::set<std::string>{std::string("kept.") + extension});
        // Clears the folder so that the next format finds only its own file in the listing.
        std::filesystem::remove(path);
    }
}
