#ifndef VORNUTIL_MAGICKSETUP_H
#define VORNUTIL_MAGICKSETUP_H

// Starts the image library once and caps what one picture may cost, so a
// hostile header cannot make it allocate without bound.
void PrepareMagick();

#endif
