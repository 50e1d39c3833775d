#pragma once

// Where a render lands: the full image the camera sees and, when the crop
// window is shown, the part of it under the crop window. Filled by
// MainWindow::ComputeRenderGeometry; -1 where nothing was computed.
struct RenderGeometry
{
    bool crop = false;
    int cropX = -1;
    int cropY = -1;
    int cropWidth = -1;
    int cropHeight = -1;
    int fullWidth = -1;
    int fullHeight = -1;
    int regionWidth = -1;
    int regionHeight = -1;
    int viewWidth = -1;
    int viewHeight = -1;
    int requestedWidth = -1;
    int requestedHeight = -1;

    // The geometry of a render of the requested size (either side negative:
    // the view's size) from a view of that size. With a crop rectangle (view
    // pixels; null for none) the full image keeps the view's aspect and
    // covers the requested size, and the region is the part under the crop.
    static RenderGeometry Fit(int width, int height, int viewWidth, int viewHeight, const int* cropRect);
};
