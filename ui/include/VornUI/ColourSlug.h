#pragma once

#include "VornUI/GradientControlComp.h"
#include "VornUI/SlugButtonGroup.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUtil/Color.h"

#include <vector>

class VornwxBitmapCache;

// The magnified view of the gradient: the display range, one pixel column
// per position, between two page buttons that shift the range by its own
// width. A click in the strip adds a key there with the colour the
// gradient already has, so the picture does not change.
class ColourSlug : public GradientControlComp
{
public:
    enum
    {
        SlugId = 101,
        LeftButtonId = 110,
        RightButtonId = 111
    };
    struct Images
    {
        const VornwxBitmapCache* left = nullptr;
        const VornwxBitmapCache* right = nullptr;
    };
    struct Column
    {
        double position;
        Color colour;
    };

    ColourSlug();
    ~ColourSlug() override;

    using GradientControlComp::Create;
    virtual bool Create(const Images& images, int x, int y, int w, int h, wxWindow* parent, int id,
                        VornControlGroup* group, long style);
    void SetDisplayRange(double min, double max) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    VornMomentBtn& GetLeftButton() { return leftButton; }
    VornMomentBtn& GetRightButton() { return rightButton; }
    // The columns of the last build; column i is drawn at x = 16 + i.
    const std::vector<Column>& GetColumns() const { return columns; }
    static constexpr int FirstColumnX = 16;

protected:
    void OnMouseDownLeft() override;

private:
    void RebuildColumns(int w);
    void Page(VornControl* source);
    void EnableButtons();

    VornMomentBtn leftButton;
    VornMomentBtn rightButton;
    SlugButtonGroup buttonGroup;
    std::vector<Column> columns;
    double builtMin = -1.0;
    double builtMax = -1.0;
};
