#pragma once

#include <string>

class VornInputStream;
class VornOutputStream;

// One named set of render settings as planet and settings files store it.
// Rendering does not exist yet, so the values are only kept, read and
// written; nothing checks or uses them.
//
// Stored layouts: tagged versions 4 (written), 3, 2 and 1 begin with
// version x 256 + 1 and end with version x 256 + 2; the untagged version 0
// begins with the name. Fields in order: name, antialiasing, geometry detail
// (version 0: the slider value), sub-primitive threshold, bucket size,
// shadows, redo buckets (versions 0 and 1: an ignored int, read as 1), width,
// height, then tile size and border size (versions 3 and 4) and start and
// end tile (version 4).
struct RenderSettingsRecord
{
    std::string name = "Render Entry";
    int antialiasing = 1;
    double geometryDetail = 0.1;
    double subPrimThreshold = 1.1;
    int bucketSize = 30;
    int shadows = 0;
    int redoBuckets = 1;
    int tileSize = 0;
    int borderSize = 0;
    int startTile = -1;
    int endTile = -1;
    int width = 1024;
    int height = 468;
    // Given by the owner, never stored.
    int id = 0;

    // Smallest stored record (version 0 with an empty name).
    static constexpr unsigned MinStoredBytes = 8 + 4 * 6 + 10 * 2;

    // The layout is told by the first word, so nothing is read twice. False
    // (with the fields partly read) when the data ends early or an end tag is
    // wrong; a damaged name throws.
    bool Read(VornInputStream& in);
    bool Write(VornOutputStream& out) const;
    // Follows the 3-D view's size. Width and height have no upper bound, so
    // only a size below one pixel is pulled in (to 1), which answers true.
    bool SetSize(int newWidth, int newHeight);
};
