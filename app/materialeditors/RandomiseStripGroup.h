#pragma once

#include "VornUI/VornControlGroup.h"

class RandomiseStripButtons;
class VornMUIMaterialEdit;
class VornMUITextureEdit;

// How the strip group reaches a material or a texture editor's strip.
struct MaterialRandomiseKinds
{
    using Editor = VornMUIMaterialEdit;
    static RandomiseStripButtons* Strip(const Editor& editor);
};

struct TextureRandomiseKinds
{
    using Editor = VornMUITextureEdit;
    static RandomiseStripButtons* Strip(const Editor& editor);
};

// An editor's randomise strip buttons: each press runs its command on the
// editor while the application is busy.
template <class Kinds>
class RandomiseStripGroup : public VornControlGroup
{
public:
    using Editor = typename Kinds::Editor;

    explicit RandomiseStripGroup(Editor* editor) : editor(editor) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    Editor* const editor;
};

extern template class RandomiseStripGroup<MaterialRandomiseKinds>;
extern template class RandomiseStripGroup<TextureRandomiseKinds>;
