#pragma once

#include "ArtCanvas.h"

#include <string>

// The background of a panel of edit mode's left column, 122 wide: the
// panel ground with its title in a header, edge lines in "mui_foreground",
// and engraved channels where its controls sit.
class ColumnPanelArt
{
public:
    static constexpr int Width = 122;
    // The header's rule lies at HeaderHeight.
    static constexpr int HeaderHeight = 21;

    ColumnPanelArt(int height, const std::string& title);

    // A dark channel cut into the ground, lit along its lower edge.
    void Channel(double x0, double y0, double x1, double y1);
    // A faint bed in a channel where a button w x h stands at (x, y).
    void Bed(double x, double y, double w, double h);
    // An etched label, its left edge at x; smaller than the largest size
    // that keeps it within maxWidth.
    void Label(const std::string& text, double x, double centreY, double maxWidth, int size = 10);
    // The same, right-aligned at x.
    void LabelRight(const std::string& text, double x, double centreY, double maxWidth, int size = 10);
    // A small screw head.
    void Rivet(double x, double y);

    // The largest label size up to size that keeps the text within maxWidth
    // (7 at the least).
    static int FittingSize(const std::string& text, double maxWidth, int size);

    ArtCanvas& Art() { return art; }
    bool Write(const std::string& folder, const std::string& png, const std::string& script,
               const std::string& comment);

private:
    ArtCanvas art;
};
