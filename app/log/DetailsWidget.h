#pragma once

#include <memory>

#include <wx/bitmap.h>

#include "VornUI/VornControl.h"
#include "VornUtil/Color.h"

class AssetManager;
class VornEdit;
class VornMultiEdit;
class VornTabbingMachine;
class wxFont;
class wxSizeEvent;

// The "Details" panel of an entry: its title edit and description edit with
// their headings and bracket outlines. It knows no entries: the owner puts
// texts in the edits, reads them back and makes them editable, and hears
// their changes through the control group given here.
class DetailsWidget : public VornControl
{
public:
    DetailsWidget(Color foreground, Color background, VornControlGroup* group, AssetManager* assets);
    ~DetailsWidget() override;

    using VornControl::Create;
    // The control, then both edits (not editable, empty).
    bool Create(int x, int y, int width, int height, wxWindow* parent, int id, VornControlGroup* group,
                long style) override;

    VornEdit* GetTitleEdit() const { return titleEdit; }
    VornMultiEdit* GetDescriptionEdit() const { return descriptionEdit; }
    // The painted picture, kept while the size stays.
    const wxBitmap& GetPicture() const { return picture; }

    void OnDraw(wxDC* dc) override;

private:
    void LayoutEdits();
    void OnSize(wxSizeEvent& event);
    void PaintPicture();

    Color foreground;
    Color background;
    VornControlGroup* editGroup;
    AssetManager* assets;
    // Child windows, destroyed with the widget.
    VornEdit* titleEdit = nullptr;
    VornMultiEdit* descriptionEdit = nullptr;
    std::unique_ptr<VornTabbingMachine> tabOrder;
    std::unique_ptr<wxFont> headingFont;
    wxColour headingColour;
    wxColour outlineColour;
    wxBitmap picture;
    wxBitmap corner;
};
