/*
 * Loads the real skin scripts and tables into one asset manager before a test body runs, then
 * offers helpers that look pictures up by skin name and state. SetUp has to succeed first, since
 * the lookups read what it put into shipped. A skin that cannot be loaded is recorded as a test
 * failure and answered with a fallback value, so the calling test can carry on.
 */
#pragma once

#include "../ImageScriptTestSupport.h"
#include "VornTesting/WxTestApp.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstddef>
#include <string>
#include <vector>

// The shipped skins with their colours, fonts and messages, loaded as the
// program loads them, for the suites that check one screen's art.
class ShippedSkinsTest : public ScriptFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once and the test body does not run, so nothing is
        // looked up in a half-filled manager.
        ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
        ASSERT_TRUE(assettest::LoadShippedAssets(shipped));
        ASSERT_TRUE(shipped.LoadColourData("vorn_colours.txt"));
        ASSERT_TRUE(shipped.LoadFontData("vorn_fonts.txt"));
        ASSERT_TRUE(shipped.LoadMessages("english_tooltips.txt"));
    }

    static std::vector<int> States(const VornwxBitmapCache& cache)
    {
        std::vector<VORNIMAGETYPE> states;
        cache.GetStates(states);
        return std::vector<int>(states.begin(), states.end());
    }

    static wxColour At(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    wxColour Colour(const char* name)
    {
        wxColour colour;
        EXPECT_TRUE(shipped.GetColour(name, colour)) << name;
        return colour;
    }

    // The set's size with exactly these states; too large to fit anywhere
    // when it fails to load.
    wxSize ButtonSize(const char* name, const std::vector<int>& states)
    {
        const VornwxBitmapCache* cache = nullptr;
        EXPECT_TRUE(shipped.LoadImagesCached(name, cache)) << name;
        if (cache == nullptr)
            return wxSize(10000, 10000);
        // The comparison is ordered: the states must come in the sequence given, not just be the
        // same set.
        EXPECT_THAT(States(*cache), ::testing::ElementsAreArray(states)) << name;
        return wxSize(cache->GetWidth(), cache->GetHeight());
    }

    const wxImage& Look(const char* name, VORNIMAGETYPE look)
    {
        // Static, because the reference returned on failure must outlive the call.
        static const wxImage none;
        const VornwxImageCache* pictures = nullptr;
        const wxImage* picture = nullptr;
        if (!shipped.LoadImagesCached(name, pictures) || !pictures->GetImage(look, picture))
        {
            ADD_FAILURE() << name << " has no state " << look;
            return none;
        }
        return *picture;
    }

    static std::string Bytes(const wxImage& image)
    {
        // Three bytes a pixel, without alpha. The cast comes first so that the product is computed
        // as size_t and not as int.
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3);
    }

    AssetManager shipped;
};
