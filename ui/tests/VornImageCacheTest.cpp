/*
 * Checks which images VornBitmapCache returns, which of them decides its size, and which it
 * deletes. AssignImage lends a bitmap to the cache, whereas AssignImageOwn hands it over.
 * Ownership is observed through a bitmap that raises a counter in its destructor.
 */
#include "VornUI/VornBitmapCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// A bitmap that tells when it is deleted.
class TrackedBitmap : public Bitmap
{
public:
    // The counter is not owned and must outlive the bitmap, so the tests declare it before the
    // cache and the bitmaps.
    TrackedBitmap(int w, int h, int* deletions) : Bitmap(w, h, 3, 0), deleted(deletions) {}
    ~TrackedBitmap() override { ++*deleted; }

private:
    int* deleted;
};
}  // namespace

TEST(VornImageCache, NewCacheIsEmpty)
{
    VornBitmapCache cache;
    std::vector<VORNIMAGETYPE> states;
    EXPECT_TRUE(cache.GetStates(states));
    EXPECT_THAT(states, IsEmpty());
    EXPECT_EQ(cache.GetWidth(), -1);
    EXPECT_EQ(cache.GetHeight(), -1);
    // The outputs start at 0 to show that a failed GetSize still sets them to -1.
    int w = 0, h = 0;
    EXPECT_FALSE(cache.GetSize(w, h));
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
    const Bitmap* image = nullptr;
    EXPECT_FALSE(cache.GetImage(VORNIMAGE_ON, image));
    EXPECT_FALSE(cache.GetImage(static_cast<VORNIMAGETYPE>(10), image));
}

TEST(VornImageCache, LowestFilledStateDecidesTheSize)
{
    int deletions = 0;
    VornBitmapCache cache;
    // The higher state is assigned first, so the size of 10 x 4 shows that the order of states
    // counts and not the order of assignment.
    cache.AssignImageOwn(VORNIMAGE_OFF_DOWN, new TrackedBitmap(30, 5, &deletions));
    cache.AssignImageOwn(VORNIMAGE_OFF, new TrackedBitmap(10, 4, &deletions));
    // The list already holds one entry, because GetStates appends and does not clear.
    std::vector<VORNIMAGETYPE> states{VORNIMAGE_NONE};
    cache.GetStates(states);
    EXPECT_THAT(states, ElementsAre(VORNIMAGE_NONE, VORNIMAGE_OFF, VORNIMAGE_OFF_DOWN));
    EXPECT_EQ(cache.GetWidth(), 10);
    EXPECT_EQ(cache.GetHeight(), 4);

    // A null assignment empties the slot (and frees what it owned).
    cache.AssignImage(VORNIMAGE_OFF_DOWN, nullptr);
    EXPECT_EQ(deletions, 1);
    const Bitmap* image = nullptr;
    EXPECT_FALSE(cache.GetImage(VORNIMAGE_OFF_DOWN, image));
    EXPECT_EQ(image, nullptr);
}

TEST(VornImageCache, ClearDeletesOwnedImagesOnly)
{
    int deletions = 0;
    // This bitmap lives on the stack, so a cache that deleted it would free memory it does not
    // own. Its own destructor raises the counter too, but after the last check.
    TrackedBitmap borrowed(2, 2, &deletions);
    {
        VornBitmapCache cache;
        cache.AssignImage(VORNIMAGE_ON, &borrowed);
        cache.AssignImageOwn(VORNIMAGE_OFF, new TrackedBitmap(2, 2, &deletions));
        // Reassigning a state replaces its owned image.
        cache.AssignImageOwn(VORNIMAGE_OFF, new TrackedBitmap(3, 3, &deletions));
        EXPECT_EQ(deletions, 1);
        EXPECT_TRUE(cache.Clear());
        // Replacing the first owned image made the count 1, and clearing the second makes it 2.
        // The borrowed image was dropped without being deleted.
        EXPECT_EQ(deletions, 2);
        EXPECT_EQ(cache.GetWidth(), -1);
        // Still usable; the destructor frees what it owns then.
        cache.AssignImageOwn(VORNIMAGE_ON, new TrackedBitmap(2, 2, &deletions));
        EXPECT_EQ(cache.GetWidth(), 2);
    }
    EXPECT_EQ(deletions, 3);
}
