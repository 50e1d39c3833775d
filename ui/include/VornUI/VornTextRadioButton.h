#pragma once

#include "VornUI/VornRadioButton.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include <memory>
#include <string>

// A one-of-N button that composes its state image and one or two captions
// off-screen. The captions take the highlight colour while the button is on
// or the pointer is over it; text beyond the picture's edge is clipped.
class VornTextRadioButton : public VornRadioButton
{
public:
    VornTextRadioButton();
    // One caption at (x1, y1), highlighted in the text colour.
    VornTextRadioButton(const std::string& text, int x1, int y1, const wxFont& font,
                        const wxColour& textColour, const wxColour& kept,
                        const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                        VornControlGroup1ofN* group, long style);
    VornTextRadioButton(const std::string& text, int x1, int y1, const wxFont& font,
                        const wxColour& textColour, const wxColour& kept,
                        const wxColour& highlight, const VornwxBitmapCache* cache, int x, int y,
                        wxWindow* parent, int id, VornControlGroup1ofN* group, long style);
    // The window and the picture are w x h; a zero or negative size makes
    // no picture, and the button paints nothing.
    VornTextRadioButton(const std::string& text, int x1, int y1, const wxFont& font,
                        const wxColour& textColour, const wxColour& kept,
                        const VornwxBitmapCache* cache, int x, int y, int w, int h,
                        wxWindow* parent, int id, VornControlGroup1ofN* group, long style);
    // Two captions.
    VornTextRadioButton(const std::string& text1, int x1, int y1, const std::string& text2, int x2,
                        int y2, const wxFont& font, const wxColour& textColour,
                        const wxColour& kept, const VornwxBitmapCache* cache, int x, int y,
                        wxWindow* parent, int id, VornControlGroup1ofN* group, long style);
    ~VornTextRadioButton() override;

    using VornRadioButton::Create;
    // Both clear the second caption.
    virtual bool Create(const std::string& text, int x1, int y1, const wxFont& font,
                        const wxColour& textColour, const wxColour& kept,
                        const VornwxBitmapCache* cache, int x, int y, int w, int h,
                        wxWindow* parent, int id, VornControlGroup1ofN* group, long style);
    virtual bool Create(const std::string& text, int x1, int y1, const wxFont& font,
                        const wxColour& textColour, const wxColour& kept,
                        const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                        VornControlGroup1ofN* group, long style);

    void SetText(const std::string& text);
    // Drawn only on a button made with two captions.
    void SetText2(const std::string& text);
    void GetText(std::string& out) const { out = caption1; }
    void GetText2(std::string& out) const { out = caption2; }
    void SetFgCol(const wxColour& colour);
    // Null for a button made without a picture.
    const wxBitmap* GetComposition() const { return composition.get(); }

    void OnDraw(wxDC* dc) override;

private:
    void SetCaptions(const std::string& text, int x1, int y1, const wxFont& font,
                     const wxColour& textColour, const wxColour& kept, const wxColour& highlight);
    void MakeComposition(int w, int h);
    void MakeCompositionFromCache();

    std::unique_ptr<wxBitmap> composition;
    std::string caption1;
    std::string caption2;
    int caption1X = 0;
    int caption1Y = 0;
    int caption2X = -1;
    int caption2Y = -1;
    wxFont font;
    wxColour keptColour;
    wxColour textColour;
    wxColour highlightColour;
};
