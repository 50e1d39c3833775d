#pragma once

#include "VornUI/VornWindow.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <memory>
#include <vector>

class Satellite;
class VornMUIMoonEdit;
class VornMoonButton;
class VornwxBitmapCache;

// The moon editor's distance strip: every moon and ring as a button placed
// by its distance from the planet, on a linear scale from 0 at the left end
// to the strip's scale at the right end.
class MoonPanelWidget : public VornWindow
{
public:
    static constexpr double InitialScale = 10000000.0;
    static constexpr double SmallestScale = 1000.0;

    MoonPanelWidget(wxWindow* parent, int id, const wxPoint& position, const wxSize& size);
    ~MoonPanelWidget() override;

    void SetOwner(VornMUIMoonEdit* editor) { owner = editor; }

    void AddSatellite(Satellite* satellite);
    void SelectSatellite(Satellite* satellite);
    void RemoveSatellite(Satellite* satellite);
    // Fits the scale to the largest distance shown, never below 1000.
    void Rescale();
    // One percent more; the buttons stay where they are.
    double ScaleUp();
    void IncreaseScale();
    void SetSelectedValue(double distance);

    void OnDraw(wxDC* dc) override;

    double GetScale() const { return scale; }
    int GetSelectedIndex() const { return selected; }
    bool IsDraggingButton() const { return dragging; }
    int ButtonCount() const { return static_cast<int>(buttons.size()); }
    VornMoonButton* GetButton(int index) const;
    VornMoonButton* FindButton(const Satellite* satellite) const;
    const wxColour& Background() const { return background; }
    const wxColour& Foreground() const { return foreground; }
    static constexpr int MarkerX = 200;
    static constexpr int MarkerY = 80;
    static constexpr int MarkerRadius = 5;

private:
    VornMoonButton* Selected() const;
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void SelectHit(const wxMouseEvent& event);
    // Buttons of satellites the core deleted behind the editor's back go
    // before a press can reach them.
    void DropVanished();
    void Hover(const wxMouseEvent& event);

    std::vector<std::unique_ptr<VornMoonButton>> buttons;
    int selected = -1;
    bool dragging = false;
    double scale = InitialScale;
    wxImage image;
    wxBitmap bitmap;
    const VornwxBitmapCache* buttonImages = nullptr;
    wxColour background;
    wxColour foreground;
    VornMUIMoonEdit* owner = nullptr;

    wxDECLARE_EVENT_TABLE();
};
