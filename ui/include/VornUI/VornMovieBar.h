#pragma once

#include "VornUI/VornControl.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

class VornMovieBarCG;

// The time line of a camera-path movie: a track with a start marker and an
// end marker bounding a sub-range, and a knob for the current position in
// it. All three are dragged with the mouse; the bar tells its group through
// the hooks of VornMovieBarCG (any other group hears nothing). Pressing and
// releasing the knob report ControlSelected and ControlUnSelected with the
// fixed id 102. The images belong to the caller.
class VornMovieBar : public VornControl
{
public:
    VornMovieBar();
    VornMovieBar(const wxBitmap* startMarker, const wxBitmap* endMarker, const wxBitmap* knob, int x, int y,
                 int width, int height, wxWindow* parent, int id, VornControlGroup* group, long style);
    ~VornMovieBar() override;

    using VornControl::Create;
    virtual bool Create(const wxBitmap* startMarker, const wxBitmap* endMarker, const wxBitmap* knob, int x,
                        int y, int width, int height, wxWindow* parent, int id, VornControlGroup* group,
                        long style);

    void SetColours(wxColour band, wxColour span, wxColour background);
    void SetUp(int bandTop, int bandHeight);

    // The knob's place in the sub-range, 0..1; NaN is refused. No report.
    void SetValue(double value);
    // 0 for a sub-range of no length.
    double GetValue() const;
    // Marker places as fractions of the track; the knob stays where it is.
    void SetStart(double start);
    void SetEnd(double end);
    double GetStart() const { return startFraction; }
    double GetEnd() const { return endFraction; }
    double GetSubDuration() const { return endFraction - startFraction; }
    // Markers to the track ends and the knob to the start, ending any drag;
    // the stored fractions stay.
    void Reset() override;

    void OnDraw(wxDC* dc) override;

    // Pixel places, for owners that line other things up with the bar.
    int GetCurrentX() const { return currentX; }
    int GetStartX() const { return startX; }
    int GetEndX() const { return endX; }

protected:
    // Drag steps of the knob, the start marker and the end marker.
    void SetValue(int x, int y);
    void SetValueB(int x, int y);
    void SetValueC(int x, int y);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void OnEnable(bool enable) override;

    // The whole picture before the window copy; the flat variant adds lines.
    virtual void Paint(wxDC& dc);
    int GetBandTop() const { return bandTop; }
    int GetBandHeight() const { return bandHeight; }
    int GetStartMarkerWidth() const;
    int GetEndMarkerWidth() const;
    const wxColour& GetBandColour() const { return bandColour; }
    void PaintBody(wxDC& dc, bool withBand);

private:
    void Init();
    VornMovieBarCG* MovieGroup() const;
    double TrackFraction(int x) const;
    int TrackX(double fraction) const;
    void EndDrag();

    int grabOffset = 0;
    int trackRight = 0;
    int trackLeft = 0;
    int currentX = 0;
    int startX = 0;
    int endX = 0;
    int markerTop = 0;
    bool draggingKnob = false;
    bool draggingStart = false;
    bool draggingEnd = false;
    double startFraction = 0.0;
    double endFraction = 1.0;
    wxColour bandColour;
    wxColour spanColour;
    wxColour backgroundColour;
    const wxBitmap* startImage = nullptr;
    const wxBitmap* endImage = nullptr;
    const wxBitmap* knobImage = nullptr;
    int bandTop = 0;
    int bandHeight = 0;
    wxBitmap drawing;
};
