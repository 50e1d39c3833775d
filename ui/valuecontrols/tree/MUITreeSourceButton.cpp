/*
 * Offers a list of sources for a row and reports a change of choice to the group. UpDateData fills
 * the list and OnFunctionButtonPush decodes the selection, both through ListedSource, so entry
 * order and meaning stay in step.
 */
#include "VornUI/MUITreeSourceButton.h"

#include "VornUI/FunctionButtonPushHint.h"
#include "VornUI/VornListButton.h"

#include <utility>

MUITreeSourceButton::MUITreeSourceButton(AssetManager* assets, std::string label, bool hasFunctionButton,
                                         int ownSource, const char* script)
    : MUITreeSubPrimBase(assets, std::move(label), hasFunctionButton), source(ownSource), scriptName(script)
{
}

bool MUITreeSourceButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return CreateWithImages(scriptName, parent, id, group, style);
}

int MUITreeSourceButton::ListedSource(int index) const
{
    // A texture row lists Texture at 0, Widget at 2 and Function at 3. Index 1 is the
    // argument-less Append in UpDateData and stands for no source.
    const int other = source == SourceTexture ? SourceFunction : SourceTexture;
    switch (index)
    {
    case 0:
        return source;
    case 2:
        return SourceWidget;
    case 3:
        return other;
    default:
        return SourceNone;
    }
}

void MUITreeSourceButton::UpDateData(VornListButton* button)
{
    // Indexed by source value, so the order of these names must match the numeric values of the
    // source constants.
    static const char* const Names[] = {"Widget", "Texture", "Function"};
    button->ClearAll();
    button->Append(Names[ListedSource(0)], nullptr);
    button->Append();
    button->Append(Names[ListedSource(2)], nullptr, OffersSource(ListedSource(2)));
    button->Append(Names[ListedSource(3)], nullptr, OffersSource(ListedSource(3)));
}

void MUITreeSourceButton::OnFunctionButtonPush()
{
    if (GetFunctionButton() == nullptr)
        return;
    const int chosen = ListedSource(GetFunctionButton()->GetSelected());
    // The keyboard can still pick a greyed entry.
    if (chosen == source || !OffersSource(chosen) || GetGroup() == nullptr)
        return;
    // The hint lives on the stack, so it is valid only while Update runs.
    FunctionButtonPushHint hint(GetNodeIdForHints(), chosen, source);
    GetGroup()->Update(0, this, &hint);
}
