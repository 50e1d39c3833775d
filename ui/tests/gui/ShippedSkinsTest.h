#pragma once

#include "../ImageScriptTestSupport.h"
#include "VornTesting/WxTestApp.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornwxBitmapCache.h"

#include <gtest/gtest.h>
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

    static std::string Bytes(const wxImage& image)
    {
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3);
    }

    AssetManager shipped;
};
