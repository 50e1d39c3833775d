/*
 * Checks that the base ParamObjUICallback accepts its notifications without effect and carries its
 * member ID through copying, that derived objects work through base pointers, and that
 * GetWidgetName covers its known and unknown kinds.
 */
#include "VornUtil/FileDialogParamObj.h"
#include "VornUtil/ParamObjUICallback.h"
#include "VornUtil/WidgetNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class FileNode : public FileDialogParamObj
{
public:
    // Index -1 asks about the object itself, other values about one of its parameters.
    UIFileDialogInfo GetFileDialogInfo(int index) override
    {
        UIFileDialogInfo info;
        info.title = index == -1 ? "Object" : "Parameter";
        return info;
    }
};

class Viewer : public ParamObjUICallback
{
public:
    UI_VIEWER_TYPE Type() override { return UIV_PARAM_TREE; }
};
}

TEST(ParamObjUICallback, BaseViewerDoesNothing)
{
    ParamObjUICallback base;
    EXPECT_EQ(base.GetMemberID(), -1);
    EXPECT_EQ(base.Type(), 8);
    // None of these calls may change the member ID, which is checked as -1 again afterwards; the
    // last two also accept null.
    base.HaveChanged(-2);
    base.Destroying();
    base.GainFocus();
    base.LooseFocus();
    base.Close();
    base.PrepareForParameterSetChange(nullptr);
    base.ParameterSetChanged(nullptr);
    EXPECT_EQ(base.GetMemberID(), -1);

    base.SetMemberID(12);
    const ParamObjUICallback copy(base);
    EXPECT_EQ(copy.GetMemberID(), 12);
    ParamObjUICallback assigned;
    assigned = base;
    EXPECT_EQ(assigned.GetMemberID(), 12);
}

TEST(ParamObjUICallback, DerivedViewersAreDeletedThroughTheBase)
{
    // The unique_ptr deletes the Viewer through a base pointer, which needs a virtual destructor
    // in the base.
    std::unique_ptr<ParamObjUICallback> v = std::make_unique<Viewer>();
    EXPECT_EQ(v->Type(), 2);
    EXPECT_NE(dynamic_cast<Viewer*>(v.get()), nullptr);

    std::unique_ptr<FileDialogParamObj> f = std::make_unique<FileNode>();
    EXPECT_EQ(f->GetFileDialogInfo(-1).title, "Object");
    EXPECT_EQ(f->GetFileDialogInfo(0).title, "Parameter");
}

TEST(WidgetNames, NamedKindsAndTheRest)
{
    const char* const names[] = {"Slider", "Thumbwheel", "ColorSwatch", "CheckBox", "AngleClipper", "Dial", "TextEdit"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(GetWidgetName(static_cast<WidgetType>(i)), names[i]);
    for (int other : {7, 8, 11, -1, 100})
        EXPECT_EQ(GetWidgetName(static_cast<WidgetType>(other)), "Unknown");
}
