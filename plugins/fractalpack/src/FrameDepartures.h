#pragma once

// How a node moves the scaled position between the components of a vector
// result evaluated per point.
enum class ComponentMoves
{
    AlongFirstAxis,   // every move adds to the first component
    AlongNextAxis     // component k moves along axis k - 1
};

// Where a node's evaluation departs from the shared frame. The defaults are
// the frame's own behaviour; each node names only what it changes.
struct FrameDepartures
{
    // Block evaluation pads the unused components of "Smallest Feature" with
    // this value; it decides whether a one-component size still caps the count.
    double blockSmallestFeaturePad = 1.0;
    // Added to "Detail" in block evaluation only.
    double blockOctaveOffset = 0.0;
    ComponentMoves pointMoves = ComponentMoves::AlongFirstAxis;
    // A block of Vec4d results fills every component, not only the first D.
    bool blockVec4dFillsAll = false;
    // With a basis but no octaves the result is the basis's average, not 0.
    bool averageWithoutOctaves = false;

    constexpr FrameDepartures PadSmallestFeatureInBlocks(double pad) const
    {
        FrameDepartures d = *this;
        d.blockSmallestFeaturePad = pad;
        return d;
    }
    constexpr FrameDepartures OffsetBlockOctaves(double octaves) const
    {
        FrameDepartures d = *this;
        d.blockOctaveOffset = octaves;
        return d;
    }
    constexpr FrameDepartures MoveComponents(ComponentMoves moves) const
    {
        FrameDepartures d = *this;
        d.pointMoves = moves;
        return d;
    }
    constexpr FrameDepartures FillAllVec4dComponentsInBlocks() const
    {
        FrameDepartures d = *this;
        d.blockVec4dFillsAll = true;
        return d;
    }
    constexpr FrameDepartures AverageWithoutOctaves() const
    {
        FrameDepartures d = *this;
        d.averageWithoutOctaves = true;
        return d;
    }
};
