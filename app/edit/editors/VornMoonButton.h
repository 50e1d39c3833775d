#pragma once

class MoonPanelWidget;
class Satellite;
class VornwxBitmapCache;
class wxDC;
class wxMouseEvent;

// One moon on the distance strip: a button whose x is the moon's distance on
// the strip's scale. Dragging it sets the distance; dragging past the right
// end grows the strip's scale.
class VornMoonButton
{
public:
    // Image states.
    enum
    {
        Off = 2,
        On = 3,
        OffMouseOver = 5
    };

    VornMoonButton(MoonPanelWidget* strip, const VornwxBitmapCache* images, Satellite* satellite, double value,
                   double scale);
    VornMoonButton(const VornMoonButton&) = delete;
    VornMoonButton& operator=(const VornMoonButton&) = delete;
    virtual ~VornMoonButton();

    // True on a hit, which starts a drag.
    virtual bool Press(const wxMouseEvent& event);
    // While dragging: moves and sets the distance, true. Otherwise the hover
    // test: true when the pointer is over the button.
    virtual bool Drag(const wxMouseEvent& event);
    virtual void Release();
    virtual void Draw(wxDC* dc);
    virtual void Place();

    void SetScale(double newScale);
    void SetValueAndScale(double newValue, double newScale);

    Satellite* GetSatellite() const { return satellite; }
    int GetState() const { return state; }
    void SetState(int newState) { state = newState; }
    bool IsDragging() const { return dragging; }
    double GetValue() const { return value; }
    double GetScale() const { return scale; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

protected:
    MoonPanelWidget* strip;
    const VornwxBitmapCache* images;
    Satellite* satellite;
    int state = Off;
    bool dragging = false;
    int lastX = 0;
    double value;
    double scale;
    int height = 0;
    int width = 0;
    int y = 0;
    int x = 0;
};
