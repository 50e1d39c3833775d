#pragma once

#include "VornUI/PixelSurfaceFilter.h"

#include <wx/bitmap.h>

#include <memory>

class UnDoFilter;
class wxDC;
class wxMemoryDC;

// An undo-recording surface over another filter that mirrors every write
// into a wxBitmap preview, so an editor can show the drawing as it happens
// and take it back.
class wxBitmapUnDoFilter : public PixelSurfaceFilter
{
public:
    explicit wxBitmapUnDoFilter(Filter& drawnOn);
    wxBitmapUnDoFilter(const wxBitmapUnDoFilter&) = delete;
    wxBitmapUnDoFilter& operator=(const wxBitmapUnDoFilter&) = delete;
    ~wxBitmapUnDoFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    // Both pass to the drawn-on filter, then rebuild the preview from it.
    void Clear() override;
    void Create(int width, int height) override;

    // Forgets the records and rebuilds the preview.
    void Initialize();
    // Restores the drawn-on filter and the preview, newest write first.
    void UnDo();

    // The context drawing on the preview; null while the preview is empty.
    wxDC* GetwxDC();
    // Stays selected into the drawing context: read or copy its pixels
    // through GetwxDC.
    const wxBitmap& GetPreview() const { return preview; }

private:
    void updatebitmap();
    void DrawPreviewPoint(int x, int y, const ColorA& colour);

    std::unique_ptr<UnDoFilter> recorder;
    wxBitmap preview;
    std::unique_ptr<wxMemoryDC> dc;
};
