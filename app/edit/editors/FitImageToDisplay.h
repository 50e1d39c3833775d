#pragma once

// The size and zoom at which an image of width x height fits nine tenths of
// the display: width, height and zoom are halved until both sides fit. With
// useRenderGeometry the size is first replaced by the cropped image size of
// a render of that size, when the crop window gives one.
void FitImageToDisplay(int width, int height, int& outWidth, int& outHeight, float& zoom, bool useRenderGeometry);
