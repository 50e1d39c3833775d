#pragma once

#include <sstream>
#include <string>

#include "FuncTestSupport.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

// Image nodes under a recording UI services object, with a scratch folder.
class BitmapNodeTest : public FuncNodeTest
{
protected:
    // A w x h RGB picture file, (x, y) coloured by paint(x, y, rgb), y = 0 the
    // bottom row (v = 0).
    template <class Paint>
    std::string Picture(const std::string& name, int w, int h, Paint paint)
    {
        Bitmap b(w, h, 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                paint(x, y, b.GetData() + (static_cast<std::size_t>(y) * w + x) * 3);
        const std::string path = folder.File(name);
        EXPECT_TRUE(SaveBitmap(path, b, ImageSettings(), true));
        return path;
    }

    std::string Uniform(const std::string& name, unsigned char r, unsigned char g, unsigned char b, int w = 8,
                        int h = 8)
    {
        return Picture(name, w, h, [&](int, int, unsigned char* rgb) {
            rgb[0] = r;
            rgb[1] = g;
            rgb[2] = b;
        });
    }

    void SetFile(Function& node, const std::string& name)
    {
        node.GetParam(1)->Set(name, Base());
        node.Update(1, Base());
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& d : ui.Dialogs())
            texts.push_back(d.info.title + ": " + d.info.message);
        return texts;
    }

    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    ScratchFolder folder;
};

// The parameter block a node saves.
inline std::string SavedParams(Function& node)
{
    std::ostringstream buffer(std::ios::binary);
    VornOutputStream out(buffer);
    EXPECT_EQ(node.Save(out), 1);
    return buffer.str();
}

inline int LoadParams(Function& node, const std::string& bytes)
{
    std::istringstream buffer(bytes, std::ios::binary);
    VornInputStream in(buffer);
    return node.Load(in);
}

// An old parameter block: version, count, then the records of the parameters given.
template <class... P>
std::string OldBlock(unsigned version, const P&... params)
{
    std::ostringstream buffer(std::ios::binary);
    VornOutputStream out(buffer);
    out.Write32(version);
    out.Write32(sizeof...(params));
    (params.Save(out), ...);
    return buffer.str();
}
