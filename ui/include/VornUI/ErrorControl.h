#pragma once

#include "VornUI/MUITreeValueStore.h"
#include "VornUI/VornMUIControl.h"

#include <wx/font.h>

#include <string>

class AssetManager;

// The row a tree shows where a parameter's widget cannot be built: the
// parameter's name on a dark red ground and three small lines naming the
// widget asked for, the value type and what went wrong. It stores whatever
// is written through its value interfaces, so the value transfer needs no
// special case.
class ErrorControl : public VornMUIControl, public MUITreeValueStore
{
public:
    ErrorControl(int width, int height, AssetManager* assets, std::string error, std::string name,
                 std::string widget, std::string type);

    void OnDraw(wxDC* dc) override;
    int GetAllignmentPt() override { return nameWidth + 25; }
    int GetMaxWidth() override { return width; }
    int GetMaxHeight() override { return height; }

    const std::string& GetErrorText() const { return error; }
    const std::string& GetParameterName() const { return name; }

private:
    void SetNameSizes();

    int nameWidth = 0;
    int nameHeight = 0;
    int width;
    int height;
    std::string name;
    std::string error;
    AssetManager* assets;
    wxFont nameFont;
    std::string widget;
    std::string type;
};
