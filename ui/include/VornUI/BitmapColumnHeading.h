#pragma once

#include "VornUI/ColumnHeading.h"

class wxBitmap;

// A picture heading; the bitmap is borrowed and must outlive the heading.
class BitmapColumnHeading : public ColumnHeading
{
public:
    BitmapColumnHeading(MonsterColumn* owner, const wxBitmap* picture, bool centred);
    ~BitmapColumnHeading() override;

    void Draw(wxDC* dc) override;

private:
    const wxBitmap* bitmap;
};
