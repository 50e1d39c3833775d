#pragma once

#include "VornUI/LButDisplayCallback.h"
#include "VornUI/MUITreeFuncCG.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornMUIControl.h"

#include <wx/colour.h>
#include <wx/font.h>

#include <memory>
#include <string>

class AssetManager;
class VornListButton;
class wxBitmap;

// Base of the labelled parameter rows: the name column left of the
// alignment point (label width + 20), the tree's connecting line with a
// small circle at that point, an optional function button that asks for a
// texture or a function to drive the parameter, and the row's inner value
// group into which its own controls report. Changes the row's controls make
// go up to the row's group as node hints carrying the row's node id.
class MUITreeControlBase : public VornMUIControl, public LButDisplayCallback
{
public:
    // Sources of a parameter, as the function button names them.
    static constexpr int SourceNone = -1;
    static constexpr int SourceWidget = 0;
    static constexpr int SourceTexture = 1;
    static constexpr int SourceFunction = 2;

    MUITreeControlBase(AssetManager* assets, std::string label, bool hasFunctionButton);
    ~MUITreeControlBase() override;

    using VornMUIControl::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetAllignmentPt() override { return nameWidth + 20; }
    int GetMaxWidth() override { return GetAllignmentPt() + 103; }
    int GetMaxHeight() override { return 32; }
    void OnDraw(wxDC* dc) override;
    virtual void OnFunctionButtonPush();
    void UpDateData(VornListButton* button) override;

    // A change of the row's controls, passed up as a node hint.
    void NotifyParentGroup(unsigned id, VornControl* source, VornControlHint* hint);
    // Keeps the alignment point measured for the first label.
    void ChangeName(std::string name);
    const std::string& GetRowLabel() const { return label; }
    VornListButton* GetFunctionButton() const { return functionButton; }
    // Whether the function button offers to drive the parameter by a
    // texture or a function; a source not offered is listed greyed and
    // cannot be picked. The plain widget is always offered.
    void OfferSource(int source, bool offered);
    bool OffersSource(int source) const;
    VornControlGroupValue* GetInnerGroup() { return &innerGroup; }
    AssetManager* GetAssetManager() const { return assets; }
    bool IsCreated() const { return created; }

protected:
    void SetNameTextSizes();
    // Whether, where and how much of the name shows when the row sits at
    // a negative x (the tree scrolled sideways).
    bool GetCoolMushName(std::string name, std::string& shown, int& x, wxDC* dc);
    const wxFont& GetNameFont() const { return nameFont; }

private:
    void CreateFunctionButton();
    void RenderRowImage();

    VornListButton* functionButton = nullptr;
    MUITreeFuncCG functionGroup;
    bool textureOffered = true;
    bool functionOffered = true;
    bool hasFunctionButton;
    std::string label;
    int nameWidth = 0;
    int nameHeight = 0;
    wxFont nameFont;
    wxColour nameColour;
    AssetManager* assets;
    std::unique_ptr<wxBitmap> rowImage;
    VornControlGroupValue innerGroup;
    int cachedX = -1000;
    std::string cachedLabel;
    bool created = false;
};
