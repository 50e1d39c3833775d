#pragma once

#include "VornUI/MUITreeControlBase.h"
#include "VornUI/MUITreeSubPrimBaseCG.h"

#include <memory>
#include <string>

class VornPushButton;
class VornwxBitmapCache;
class wxBitmap;

// A row with one image push button right of the alignment point, for a
// value edited elsewhere (a colour, curve, gradient or material) or driven
// by a texture or function: a press only tells the tree which row it was.
class MUITreeSubPrimBase : public MUITreeControlBase
{
public:
    MUITreeSubPrimBase(AssetManager* assets, std::string label, bool hasFunctionButton);
    ~MUITreeSubPrimBase() override;

    using MUITreeControlBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;
    void OnDraw(wxDC* dc) override;
    virtual void OnButtonPush();

    // Before Create.
    void SetImageCache(const VornwxBitmapCache* images) { imageCache = images; }
    const VornwxBitmapCache* GetImageCache() const { return imageCache; }
    VornPushButton* GetPushButton() const { return pushButton; }

protected:
    // Create with the images of the named script.
    bool CreateWithImages(const char* scriptName, wxWindow* parent, int id, VornControlGroup* group, long style);

private:
    VornPushButton* pushButton = nullptr;
    const VornwxBitmapCache* imageCache = nullptr;
    MUITreeSubPrimBaseCG buttonGroup;
    std::unique_ptr<wxBitmap> picture;
};
