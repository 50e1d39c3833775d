#pragma once

#include "materialeditors/VornMUIBaseDialogEdit.h"

#include "VornUtil/Color.h"

#include <memory>

class ColourPicker;

// The small modal dialog in which the user picks one RGB colour: a skinned
// dialog around the colour picker panel, with the starting colour as a
// round swatch in place of its icon. OK hands back the picker's colour;
// Cancel leaves the colour as last set.
class VornMUIColourPicker : public VornMUIBaseDialogEdit
{
public:
    static constexpr int Width = 350;
    static constexpr int Height = 250;
    static constexpr int PickerId = 101;

    VornMUIColourPicker();
    VornMUIColourPicker(wxWindow* parent, int id, const wxPoint& position);
    ~VornMUIColourPicker() override;

    // False when the window, the picker's skins or the picker fail.
    bool Create(wxWindow* parent, int id, const wxPoint& position);

    // The colour to edit: the picker's current and previous colour; the
    // swatch is drawn from it.
    void SetColour(const Color& newColour);
    Color GetColour() const { return colour; }

    void OnOk() override;

    // Null when the build failed.
    ColourPicker* GetPicker() const { return picker; }
    const wxBitmap* GetSwatch() const { return swatch.get(); }

private:
    bool BuildPicker();
    void DrawSwatch();

    std::unique_ptr<wxBitmap> swatch;
    // A child window; the dialog's window tree owns it.
    ColourPicker* picker = nullptr;
    Color colour{0.5, 0.5, 0.75};
};
