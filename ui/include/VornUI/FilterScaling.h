#pragma once

class Bitmap;
class BitmapA;
class Filter;

// Resample the source into the target at the target's current size with
// smoothing. The targets must have 3 (colour) channels. An empty source is
// refused (false) and the target left alone.
bool Scale(Bitmap& target, Bitmap& source);
bool Scale(BitmapA& target, BitmapA& source);
// Plain surfaces keep the target's size; other filters recreate the target
// at the scaled size of the source.
bool Scale(Filter* target, Filter* source);

// Fit the source into the target with margins. The Bitmap form leaves the
// margins as they were; the Filter form fills them black. Null pointers and
// empty sources do nothing.
void ScaleKeepPrespective(Bitmap& target, Bitmap& source);
void ScaleKeepPrespective(Filter* target, Filter* source);
