#pragma once

#include "VornUI/CGLImage.h"
#include "VornUI/VornGLTextureCache.h"
#include "VornUI/VornGLWindow.h"
#include "VornUtil/ColorA.h"

class AssetManager;
class wxMouseEvent;

// The rectangle the user lays over the 3-D view to mark the part a render
// should cover, drawn with OpenGL inside the view. It has a title bar to
// move it and two corner handles to size it; the view keeps the rectangle
// itself and feeds this object its mouse presses and releases.
class CropWindow : public VornGLWindow
{
public:
    static constexpr int MinimumSize = 12;

    // Four offsets {x0, x1, y0, y1} from the top-left corner; a negative
    // offset counts back from the width (x) or height (y).
    struct Region
    {
        int x0, x1, y0, y1;
    };
    static constexpr Region TitleBar{0, -1, 0, 19};
    static constexpr Region TopLeftHandle{2, 18, 2, 18};
    static constexpr Region BottomRightHandle{-19, -3, -19, -3};

    CropWindow();
    ~CropWindow() override;

    bool Contains(int px, int py) const;
    bool InRegion(int px, int py, const Region& region) const;
    virtual bool IsMoving() const { return dragMode == 1; }
    virtual bool InOtherMoveArea(int px, int py) const;
    virtual bool InTitleBar(int px, int py) const;
    virtual bool InBottomRightHandle(int px, int py) const;
    virtual bool InTopLeftHandle(int px, int py) const;
    bool IsResizing() const { return dragMode == 2 || dragMode == 3; }
    bool IsResizingTopLeft() const { return dragMode == 2; }
    bool IsResizingBottomRight() const { return dragMode == 3; }
    int DragMode() const { return dragMode; }

    // Whether the crop window used the event.
    bool OnMouse(const wxMouseEvent& event);

    // Both need the view's OpenGL context current.
    void LoadImages(AssetManager& assets);
    void LoadColours(AssetManager& assets);
    const ColorA& Tint() const { return tint; }

protected:
    void OnDraw() override;

private:
    // The handle whose anchor is nearer; ties go to the top-left.
    bool NearerTopLeft(int px, int py) const;
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    int dragMode = 0;
    ColorA tint{1.0, 0.0, 0.0, 0.1};
    CGLImage titleTexture;
    VornGLTextureCache handleTextures;
};
