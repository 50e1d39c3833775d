/*
 * Checks the string-backed streams and the builder of file dialog filters. WriteToString collects
 * what is written between Start and Stop, and GetString is read after Stop; ReadFromString hands
 * the same bytes back.
 */
#include "VornUI/ParseFileTypeList.h"
#include "VornUI/ReadFromString.h"
#include "VornUI/WriteToString.h"

#include <gtest/gtest.h>

TEST(WriteToString, CapturesEveryByte)
{
    std::string all;
    // All 256 values are used, so a zero byte must not end the text and line ends must not be
    // translated.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    WriteToString capture;
    capture.Start();
    capture.GetOStream().write(all.data(), static_cast<std::streamsize>(all.size()));
    capture.GetOStream() << "\r\n" << 1.5;
    capture.Stop();
    EXPECT_EQ(capture.GetString(), all + "\r\n1.5");

    // Started again, it captures anew.
    capture.Start();
    capture.GetOStream() << "second";
    capture.Stop();
    EXPECT_EQ(capture.GetString(), "second");

    ReadFromString reader(all);
    std::string back(256, '\0');
    reader.GetIStream().read(back.data(), 256);
    EXPECT_EQ(back, all);
    EXPECT_EQ(reader.GetIStream().get(), std::char_traits<char>::eof());
}

TEST(WriteToString, FailedStreamCapturesNothing)
{
    WriteToString capture;
    capture.Start();
    capture.GetOStream() << "lost";
    // The stream fails after the text went in, yet the capture is empty: a failed stream yields no
    // partial text.
    capture.GetOStream().setstate(std::ios::badbit);
    capture.Stop();
    EXPECT_EQ(capture.GetString(), "");
}

TEST(ParseFileTypeList, Cases)
{
    std::vector<VornFileType> png{VornFileType("png", "D")};
    EXPECT_EQ(ParseFileTypeList(png, true),
              "All Supported Files (*.png)|*.png|D|*.png|All Files (*.*)|*.*");
    EXPECT_EQ(ParseFileTypeList(png, false), "D|*.png");

    // The "*" type stays out of the combined entry, and since it already matches everything, no
    // second "All Files" entry is added.
    std::vector<VornFileType> two{VornFileType({"png", "jpg"}, "Pictures"),
                                  VornFileType({"*"}, "Anything")};
    EXPECT_EQ(ParseFileTypeList(two, true),
              "All Supported Files (*.png;*.jpg)|*.png;*.jpg|Pictures|*.png;*.jpg|Anything|*.*");

    std::vector<VornFileType> none;
    EXPECT_EQ(ParseFileTypeList(none, true), "All Files (*.*)|*.*");
    EXPECT_EQ(ParseFileTypeList(none, false), "");
}
