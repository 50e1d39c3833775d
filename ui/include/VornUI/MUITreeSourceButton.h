#pragma once

#include "VornUI/MUITreeSubPrimBase.h"
#include "VornUI/MUITreeValueStore.h"

#include <string>

// A parameter driven by a texture or a function: the button opens its
// editor, the function button turns it back into a widget or over to the
// other source, and the plain value is kept, unshown, for when it does.
class MUITreeSourceButton : public MUITreeSubPrimBase, public MUITreeValueStore
{
public:
    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void OnFunctionButtonPush() override;
    void UpDateData(VornListButton* button) override;
    int GetSource() const { return source; }

protected:
    MUITreeSourceButton(AssetManager* assets, std::string label, bool hasFunctionButton, int source,
                        const char* scriptName);

private:
    // The sources in the order of the function button's list: this row's
    // own first, then (after the separator) the other two.
    int ListedSource(int index) const;

    int source;
    const char* scriptName;
};
