#pragma once

// A window-less rectangle drawn with OpenGL on top of a 3-D view: a
// position, a size with a minimum, and a capture flag. Its owner calls Draw
// with its context current and its own projection set, forwards mouse
// events to the subclass and asks IsCaptured afterwards. The base draws a
// filled rectangle in the current colour.
class VornGLWindow
{
public:
    VornGLWindow() = default;
    VornGLWindow(const VornGLWindow&) = default;
    VornGLWindow& operator=(const VornGLWindow&) = default;
    virtual ~VornGLWindow();

    // Stores the corner, recomputes the bounds, then paints.
    virtual void Draw(int x, int y);
    virtual void GetLastPosition(int& x, int& y) const;
    // Never below the minimum size.
    virtual void SetSize(int w, int h);
    virtual void GetSize(int& w, int& h) const;
    // Takes effect at the next SetSize.
    virtual void SetMinSize(int& w, int& h);
    virtual void GetMinSize(int& w, int& h) const;
    // Right and bottom are the last column and row covered; a size below 1
    // becomes 1.
    virtual void CalcBounds();

    bool IsCaptured() const { return captured; }
    int GetRight() const { return right; }
    int GetBottom() const { return bottom; }

protected:
    virtual void Paint();
    virtual void OnDraw();
    // Flat 2-D state: no lighting, depth test, culling or blending, filled
    // polygons, flat shading, identity on the current matrix, model-view
    // matrix mode. Sets no projection and no colour.
    virtual void PrepareContext();

    // Only the flag: no system capture is involved.
    void CaptureMouse() { captured = true; }
    void ReleaseMouse() { captured = false; }

private:
    bool captured = false;
    int width = 10;
    int height = 10;
    int minWidth = 5;
    int minHeight = 5;
    int x = 0;
    int y = 0;
    int right = 0;
    int bottom = 0;
};
