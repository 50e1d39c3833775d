#pragma once

#include <cstdlib>
#include <vector>

#include <GL/gl.h>

#include "view/VornGLCanvas.h"

// The view's back buffer as RGB bytes, rows bottom up: what its last
// drawing left there (a paint shows that buffer).
inline std::vector<unsigned char> ViewBackBuffer(VornGLCanvas& view)
{
    const int width = view.GetClientSize().x;
    const int height = view.GetClientSize().y;
    view.MakeCurrent();
    glFinish();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

// The mean difference per channel of two pictures of the same size; 255
// when they cannot be compared.
inline double MeanPictureDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    if (a.size() != b.size() || a.empty())
        return 255.0;
    double d = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k)
        d += std::abs(static_cast<int>(a[k]) - static_cast<int>(b[k]));
    return d / static_cast<double>(a.size());
}
