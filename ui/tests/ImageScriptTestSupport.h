/*
 * Feeds an AssetManager from memory and records dialogs so that tests can read them back. The
 * constructor prepares PNG support and the colours; a test then adds assets, runs its code against
 * manager and checks the outcome with Warnings and Pixel. Images take the same route as text, as
 * encoded bytes in a string.
 */
#pragma once

#include "AssetTestSupport.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUtil/BitmapA.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

#include <functional>
#include <string>
#include <vector>

// A manager with a small colour table, in-memory assets and a recording
// UIServices, for the image-script and skin-loading tests.
class ScriptFixture : public ::testing::Test
{
protected:
    ScriptFixture()
    {
        // Handlers are global to the process while a fixture is built for each test, so the lookup
        // keeps a second one from being added. wxImage takes ownership of the pointer.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        // Distinct bytes per colour so every placeholder can be told apart.
        const struct
        {
            const char* name;
            int r, g, b, a;
        } colours[] = {
            {"white", 255, 255, 255, 255}, {"black", 0, 0, 0, 255},    {"pink", 255, 192, 203, 255},
            {"red", 200, 0, 0, 255},       {"blue", 0, 0, 200, 255},    {"purple", 128, 0, 128, 255},
            {"brown", 139, 69, 19, 255},   {"green", 0, 160, 0, 255},   {"orange", 255, 140, 0, 255},
            {"lightblue", 173, 216, 230, 255}, {"half", 10, 20, 30, 128},
        };
        for (const auto& c : colours)
            manager.SetColour(c.name, c.r, c.g, c.b, c.a);
    }

    void AddText(const std::string& name, const std::string& text)
    {
        manager.SetAsset(assettest::MakeAsset(name, text));
    }

    // A PNG asset whose pixel (x, y) is pixel(x, y).
    void AddPng(const std::string& name, int w, int h,
                const std::function<wxColour(int, int)>& pixel)
    {
        wxImage image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const wxColour c = pixel(x, y);
                image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
            }
        wxMemoryOutputStream out;
        image.SaveFile(out, wxBITMAP_TYPE_PNG);
        // CopyTo writes into existing storage, so the string needs its full length first.
        std::string bytes(out.GetSize(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        AddText(name, bytes);
    }

    // "title: text" of every warning shown so far.
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> shown;
        for (const auto& call : ui.Dialogs())
            shown.push_back(call.info.title + ": " + call.info.message);
        return shown;
    }

    static std::vector<unsigned char> Pixel(const BitmapA& image, int x, int y)
    {
        // Rows have no padding: in an image 5 wide, (2, 1) starts at byte (1 * 5 + 2) * 4 = 28.
        // The position is not checked against the size.
        const unsigned char* p = image.GetData() + (static_cast<size_t>(y) * image.GetWidth() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    RecordingUIServices ui;
    // Declared after ui, so it is built once ui exists and destroyed before it.
    ScopedGlobalUIServices installed{ui};
    AssetManager manager;
};
