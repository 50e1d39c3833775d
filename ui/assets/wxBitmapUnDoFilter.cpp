/*
 * Keeps an on-screen preview bitmap in step with a surface whose writes can be undone. Writes go
 * to the recorder, which notes the old colour and changes the surface, and the resulting pixel is
 * then drawn into the preview through a memory DC. When the surface is cleared, resized or given a
 * new undo step, updatebitmap builds the preview afresh from the recorder.
 */
#include "VornUI/wxBitmapUnDoFilter.h"

#include "VornUI/BasicwxImageFilter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/UnDoFilter.h"

#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <vector>

namespace
{
const wxColour PreviewColour(25, 102, 102);

wxBitmap PreviewOfSize(int width, int height)
{
    // The null bitmap doubles as the sign that there is nothing to preview.
    if (width < 1 || height < 1)
        return wxNullBitmap;
    return wxBitmap(width, height, wxBITMAP_SCREEN_DEPTH);
}
}  // namespace

wxBitmapUnDoFilter::wxBitmapUnDoFilter(Filter& drawnOn)
    : recorder(std::make_unique<UnDoFilter>(drawnOn)),
      preview(PreviewOfSize(drawnOn.GetWidth(), drawnOn.GetHeight()))
{
    recorder->Initialize();
    updatebitmap();
}

wxBitmapUnDoFilter::~wxBitmapUnDoFilter()
{
    if (dc)
        dc->SelectObject(wxNullBitmap);
}

void wxBitmapUnDoFilter::updatebitmap()
{
    // A bitmap must be out of its DC before it is replaced, so the old DC goes first.
    if (dc)
        dc->SelectObject(wxNullBitmap);
    dc.reset();
    wxImage image;
    // The old preview tells only whether there is a size to copy; its pixels are not used.
    if (preview.IsOk())
    {
        BasicwxImageFilter surface(image);
        Copy(surface, *recorder);
    }
    preview = image.IsOk() ? wxBitmap(image) : wxNullBitmap;
    if (!preview.IsOk())
        return;
    dc = std::make_unique<wxMemoryDC>(preview);
    dc->SetBrush(wxBrush(PreviewColour, wxBRUSHSTYLE_SOLID));
    dc->SetPen(wxPen(PreviewColour, 1, wxPENSTYLE_SOLID));
    dc->SetBackground(wxBrush(PreviewColour, wxBRUSHSTYLE_SOLID));
}

void wxBitmapUnDoFilter::DrawPreviewPoint(int x, int y, const ColorA& colour)
{
    // Without a preview there is no DC, and writes still reach the surface.
    if (!dc)
        return;
    dc->SetPen(wxPen(CAtoWxC(colour), 1, wxPENSTYLE_SOLID));
    dc->DrawPoint(x, y);
}

bool wxBitmapUnDoFilter::WritePixel(int x, int y, const ColorA& colour)
{
    const bool written = recorder->WritePixel(x, y, colour);
    // The pixel is read back so that the preview shows what the surface now holds, which may
    // differ from the colour asked for.
    ColorA now(0.0, 0.0, 0.0, 0.0);
    recorder->ReadPixel(now, x, y);
    DrawPreviewPoint(x, y, now);
    return written;
}

bool wxBitmapUnDoFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    const bool written = recorder->WritePixelI(x, y, colour, intensity);
    ColorA now(0.0, 0.0, 0.0, 0.0);
    recorder->ReadPixel(now, x, y);
    DrawPreviewPoint(x, y, now);
    return written;
}

bool wxBitmapUnDoFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    return recorder->ReadPixel(colour, x, y);
}

int wxBitmapUnDoFilter::GetWidth() const
{
    return recorder->GetWidth();
}

int wxBitmapUnDoFilter::GetHeight() const
{
    return recorder->GetHeight();
}

void wxBitmapUnDoFilter::Clear()
{
    recorder->Clear();
    if (dc)
        dc->SelectObject(wxNullBitmap);
    dc.reset();
    // A preview of the new size has to exist before updatebitmap, which copies nothing when
    // preview is not OK.
    preview = PreviewOfSize(recorder->GetWidth(), recorder->GetHeight());
    updatebitmap();
}

void wxBitmapUnDoFilter::Create(int width, int height)
{
    recorder->Create(width, height);
    if (dc)
        dc->SelectObject(wxNullBitmap);
    dc.reset();
    preview = PreviewOfSize(recorder->GetWidth(), recorder->GetHeight());
    updatebitmap();
}

void wxBitmapUnDoFilter::Initialize()
{
    recorder->Initialize();
    updatebitmap();
}

// Takes the step back in the preview and on the surface, newest record first in both, so a pixel
// written several times ends with its earliest colour.
void wxBitmapUnDoFilter::UnDo()
{
    // Writing back through the recorder records again; work on a copy.
    const std::vector<PixelUndoRecord> records = recorder->GetRecords();
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        DrawPreviewPoint(record->x, record->y, record->colour);
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        recorder->WritePixel(record->x, record->y, record->colour);
    // Drops the records the replay just made; otherwise the next UnDo would bring the undone
    // drawing back.
    recorder->Initialize();
}

// Null when there is no preview. updatebitmap replaces the DC, so the pointer must not be kept
// across Clear, Create or Initialize. Drawing through it touches the preview alone.
wxDC* wxBitmapUnDoFilter::GetwxDC()
{
    return dc.get();
}
