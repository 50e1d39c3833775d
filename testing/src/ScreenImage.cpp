/*
 * Copies a rectangle of the screen into a wxImage. Under GTK, ScreenImage first asks the X server
 * through ServerImage and falls back to a blit from the screen DC when that answers false;
 * elsewhere it only blits.
 */
#include "VornTesting/ImagePixels.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#ifdef __WXGTK__
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#endif

namespace imagepixels
{
namespace
{
#ifdef __WXGTK__
// Counts the zero bits below a channel mask: 0xff0000 gives 16 and 0x00ff00 gives 8. The test for
// zero keeps an empty mask from looping forever.
int ShiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0)
    {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Straight from the X server. A blit from the screen DC reads the root
// window through the toolkit's cached drawing surface, which can hand back
// a snapshot taken by an earlier grab of the same process.
bool ServerImage(const wxRect& rect, wxImage& out)
{
    using DisplayOf = Display* (*)();
    using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
    using Sync = int (*)(Display*, int);
    // Looked up at run time, so this code adds no link dependency on GDK or X11. A symbol that is
    // not loaded comes back null and leads to the fallback.
    const auto display = reinterpret_cast<DisplayOf>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    const auto get = reinterpret_cast<GetImage>(dlsym(RTLD_DEFAULT, "XGetImage"));
    const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    Display* const x = display != nullptr ? display() : nullptr;
    if (x == nullptr || get == nullptr || sync == nullptr)
        return false;
    // Sends the requests still buffered on this connection and waits until the server has
    // processed them, so the grab sees their drawing. The 0 keeps queued events.
    sync(x, 0);
    XImage* const image = get(x, ScreenOfDisplay(x, DefaultScreen(x))->root, rect.x, rect.y,
                              static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    out.Create(rect.width, rect.height, false);
    const int red = ShiftOf(image->red_mask), green = ShiftOf(image->green_mask), blue = ShiftOf(image->blue_mask);
    for (int y = 0; y < rect.height; ++y)
        for (int px = 0; px < rect.width; ++px)
        {
            // With a red mask of 0xff0000, pixel 0x336699 gives 0x330000 and, shifted by 16, red
            // 0x33.
            const unsigned long pixel = image->f.get_pixel(image, px, y);
            out.SetRGB(px, y, static_cast<unsigned char>((pixel & image->red_mask) >> red),
                       static_cast<unsigned char>((pixel & image->green_mask) >> green),
                       static_cast<unsigned char>((pixel & image->blue_mask) >> blue));
        }
    image->f.destroy_image(image);
    return true;
}
#endif
} // namespace

wxImage ScreenImage(const wxRect& rect)
{
#ifdef __WXGTK__
    wxImage fresh;
    if (ServerImage(rect, fresh))
        return fresh;
#endif
    wxBitmap shot(rect.width, rect.height, 24);
    wxMemoryDC memory(shot);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    // The bitmap must be released from the DC before it is converted.
    memory.SelectObject(wxNullBitmap);
    return shot.ConvertToImage();
}
} // namespace imagepixels
