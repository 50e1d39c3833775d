/*
 * Draws a blob in the colour given at construction and answers fixed layout figures.
 */
#pragma once

#include "VornUI/VornMUIControl.h"

#include <memory>

class wxBitmap;

// The coloured blob a tree's connecting line starts from.
class VornBlobbyControl : public VornMUIControl
{
public:
    explicit VornBlobbyControl(Color colour);
    // Defined out of line: unique_ptr needs the complete wxBitmap to delete it.
    ~VornBlobbyControl() override;

    void OnDraw(wxDC* dc) override;
    int GetAllignmentPt() override { return 9; }
    int GetMaxWidth() override { return 19; }
    int GetMaxHeight() override { return 12; }

private:
    void MakeBlobbyImage();

    Color blobColour;
    std::unique_ptr<wxBitmap> blob;
};
