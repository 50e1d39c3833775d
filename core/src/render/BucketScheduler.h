#pragma once

#include <vector>

// One square of the image rendered as a unit; x, y from the region's
// top-left.
struct Bucket
{
    int x, y, width, height;
};

// Splits a region into buckets of a side and orders them from the region's
// centre outwards, so the first ones on screen are where the eye looks.
class BucketScheduler
{
public:
    BucketScheduler(int width, int height, int side);

    const std::vector<Bucket>& Buckets() const { return buckets; }
    // The bucket in buffer coordinates: inclusive, row 0 at the bottom.
    void BufferRect(const Bucket& b, int& x0, int& y0, int& x1, int& y1) const;

private:
    int height;
    std::vector<Bucket> buckets;
};
