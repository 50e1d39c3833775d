#pragma once

#include <wx/bitmap.h>

#include "VornUI/VornWindow.h"
#include "VornUtil/Color.h"

// A panel painted as a rectangle outline with rounded corners over a fill
// colour. The picture is kept while the window keeps its size.
class PreviewWindow : public VornWindow
{
public:
    PreviewWindow(Color fill, Color outline);
    ~PreviewWindow() override;

    void OnDraw(wxDC* dc) override;
    using VornWindow::Create;
    // The window with style 0, then the creation hook.
    virtual bool Create(int x, int y, int width, int height, wxWindow* parent, int id);

    const wxBitmap& GetPicture() const { return picture; }

protected:
    // After the window exists.
    virtual void OnCreated() {}

private:
    void PaintPicture(int width, int height);

    Color fill;
    Color outline;
    wxBitmap picture;
};
