#pragma once

#include "VornUI/VORNIMAGETYPE.h"
#include "VornUI/VirtualControl.h"
#include "VornUI/VornImageCache.h"

#include <wx/bitmap.h>

// The window-less counterpart of VornButton: on and button-down flags and
// one whole bitmap per image state, chosen and fallen back exactly as the
// native button does. The size follows the skin's images.
class VirtualButton : public VirtualControl
{
public:
    VirtualButton();
    // Deletes the cache when it owns it.
    ~VirtualButton() override;

    using VirtualControl::Create;
    // The size given is not used: with a cache the button takes its images'
    // size, else 10 x 10.
    virtual bool Create(const VornImageCache<wxBitmap>* cache, bool ownsCache, int x, int y,
                        int w, int h, long style, wxWindow* host, int id,
                        VornControlGroup* group);
    virtual bool Create(const VornImageCache<wxBitmap>* cache, bool ownsCache, int x, int y,
                        long style, wxWindow* host, int id, VornControlGroup* group);
    // The state's image or the first of its fallback chain; false with a null
    // image when the chain ends without one.
    virtual bool GetImage(VORNIMAGETYPE state, const VornImageCache<wxBitmap>* cache,
                          const wxBitmap*& out);
    // Null without a cache or image; recomputes the state first when dirty.
    virtual const wxBitmap* GetCurrentImage();
    virtual void SetOn(bool on);
    virtual bool GetOn() const { return on; }
    virtual void SetButtonDown(bool down);
    virtual bool GetButtonDown() const { return buttonDown; }
    virtual void OnButtonDown();

    void RecalcState() override;
    void OnMouseButton() override;
    // The current image, whole, at the DC's origin (the control's corner).
    void OnDraw(wxDC* dc) override;

    VORNIMAGETYPE GetImageState() const { return imageState; }
    const VornImageCache<wxBitmap>* GetImageCache() const { return cache; }

private:
    void ReleaseCache();

    VORNIMAGETYPE imageState = VORNIMAGE_NONE;
    bool on = false;
    bool buttonDown = false;
    const VornImageCache<wxBitmap>* cache = nullptr;
    bool ownsCache = false;
};
