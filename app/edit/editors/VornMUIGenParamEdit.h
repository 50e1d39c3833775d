#pragma once

#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

class ParamObj;

// The editor of any parameter object that no specialised editor takes: a
// parameter tree alone. It lives as long as its object and closes itself
// when the core destroys the object.
class VornMUIGenParamEdit : public VornMUIBaseEditPanel
{
public:
    VornMUIGenParamEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title,
                        const wxString& iconImage, bool toolBarOnTop, const wxPoint& position);
    ~VornMUIGenParamEdit() override;

    // The stow and icon images of the object's type.
    static const char* StowImagesFor(const ParamObj* object);
    static const char* IconImageFor(const ParamObj* object);

    int GetEditorID() override { return 1007; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;

    void Destroying() override;
    void GainFocus() override;

    ParamObj* GetEditObject() const { return object; }
    const MUIEditorTree& GetTree() const { return tree; }

private:
    void Build();
    void Forget();

    // Not owned; null once the core destroyed it.
    ParamObj* object;
    MUIEditorTree tree;
};
