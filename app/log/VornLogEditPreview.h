#pragma once

#include <wx/font.h>

#include "log/PreviewWindow.h"

// The log editor's preview panel: beside the editor's info fields it names
// them "Time" and "Location", and "Duration" for a movie entry.
class VornLogEditPreview : public PreviewWindow
{
public:
    enum Mode : int
    {
        NoEntry = -1,
        PlaceEntry = 0,
        MovieEntry = 2
    };

    VornLogEditPreview(Color fill, Color outline);
    ~VornLogEditPreview() override;

    void OnDraw(wxDC* dc) override;
    void SetMode(int newMode);
    int GetMode() const { return mode; }

private:
    int mode = NoEntry;
    wxFont labelFont;
    wxColour labelColour;
};
