/*
 * Checks the two steps of picking a button picture: ChooseButtonImageState turns the button's
 * flags into a preferred image, and FallbackImageState names the next one to try.
 */
#include "VornUI/ButtonImageState.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ButtonImageStateTest, ChoiceForEveryCombination)
{
    struct Case
    {
        bool enabled, on, over, down;
        VORNIMAGETYPE expected;
    };
    // Only enabled rows are listed; the loop repeats each with enabled set to false, so eight rows
    // cover all sixteen combinations. Down wins over mouse-over.
    const std::vector<Case> cases = {
        {true, false, false, false, VORNIMAGE_OFF},
        {true, false, true, false, VORNIMAGE_OFF_MOUSE_OVER},
        {true, false, false, true, VORNIMAGE_OFF_DOWN},
        {true, false, true, true, VORNIMAGE_OFF_DOWN},
        {true, true, false, false, VORNIMAGE_ON},
        {true, true, true, false, VORNIMAGE_ON_MOUSE_OVER},
        {true, true, false, true, VORNIMAGE_ON_DOWN},
        {true, true, true, true, VORNIMAGE_ON_DOWN},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ChooseButtonImageState(c.enabled, c.on, c.over, c.down), c.expected);
        // Disabled wins over the mouse.
        EXPECT_EQ(ChooseButtonImageState(false, c.on, c.over, c.down),
                  c.on ? VORNIMAGE_DISABLED_ON : VORNIMAGE_DISABLED_OFF);
    }
}

TEST(ButtonImageStateTest, FallbackChains)
{
    // Each entry must fall back to its right-hand neighbour. VORNIMAGE_NONE leads to itself, so
    // code that walks a chain has to stop there.
    const std::vector<std::vector<VORNIMAGETYPE>> chains = {
        {VORNIMAGE_ON_DOWN, VORNIMAGE_ON_MOUSE_OVER, VORNIMAGE_ON, VORNIMAGE_NONE},
        {VORNIMAGE_OFF_DOWN, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF, VORNIMAGE_NONE},
        {VORNIMAGE_DISABLED_ON, VORNIMAGE_ON, VORNIMAGE_NONE},
        {VORNIMAGE_DISABLED_OFF, VORNIMAGE_OFF, VORNIMAGE_NONE},
        {VORNIMAGE_UNUSED, VORNIMAGE_NONE},
        {VORNIMAGE_NONE, VORNIMAGE_NONE},
    };
    for (const auto& chain : chains)
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            EXPECT_EQ(FallbackImageState(chain[i]), chain[i + 1]) << "from " << chain[i];
}
