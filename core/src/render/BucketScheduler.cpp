/*
 * Cuts a region into tiles, sorts them by distance from its centre and converts their rectangles
 * to bottom-up rows.
 */
#include "BucketScheduler.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

BucketScheduler::BucketScheduler(int width, int h, int side) : height(h)
{
    // A side of zero would never advance the loops.
    side = std::max(side, 1);
    for (int y = 0; y < height; y += side)
        for (int x = 0; x < width; x += side)
            buckets.push_back({x, y, std::min(side, width - x), std::min(side, height - y)});
    // Doubled coordinates keep the distances exact integers.
    const auto distance = [width, this](const Bucket& b) {
        // Twice the offset between centres.
        const std::int64_t dx = 2 * std::int64_t{b.x} + b.width - width;
        const std::int64_t dy = 2 * std::int64_t{b.y} + b.height - height;
        return dx * dx + dy * dy;
    };
    std::stable_sort(buckets.begin(), buckets.end(), [&distance](const Bucket& a, const Bucket& b) {
        // Equal distances fall back to y, then x, fixing the order.
        return std::make_tuple(distance(a), a.y, a.x) < std::make_tuple(distance(b), b.y, b.x);
    });
}

void BucketScheduler::BufferRect(const Bucket& b, int& x0, int& y0, int& x1, int& y1) const
{
    x0 = b.x;
    x1 = b.x + b.width - 1;
    // For height 100, a bucket at y = 0 of height 32 covers rows 68 to 99.
    y0 = height - b.y - b.height;
    y1 = height - 1 - b.y;
}
