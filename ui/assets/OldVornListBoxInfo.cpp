/*
 * Copies the list box settings field by field into a VornListBoxInfo. A field added to both types
 * needs a line here too.
 */
#include "VornUI/OldVornListBoxInfo.h"

void OldVornListBoxInfo::CopyTo(VornListBoxInfo& info) const
{
    info.imageCache = imageCache;
    info.textX = textX;
    info.textY = textY;
    info.textWidth = textWidth;
    info.textHeight = textHeight;
    info.textColour = textColour;
    info.maxDropHeight = maxDropHeight;
    // The bitmap fields are plain pointers, so both records refer to the same pictures.
    info.selDot = selDot;
    info.dropBackgroundColour = dropBackgroundColour;
    info.highlightColour = highlightColour;
    info.highlightTextColour = highlightTextColour;
    info.scrollOff = scrollOff;
    info.scrollUp = scrollUp;
    info.scrollDown = scrollDown;
}
