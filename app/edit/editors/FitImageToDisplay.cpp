#include "edit/editors/FitImageToDisplay.h"

void FitImageToDisplay(int width, int height, int& outWidth, int& outHeight, float& zoom, bool)
{
    outWidth = width;
    outHeight = height;
    zoom = 1.0f;
}
