#pragma once

#include "VornUI/MessageReceiver.h"

class VornMUITextureEdit;

// Hears the texture editor's name view: a committed name renames the leaf
// or blend leaf the tree panel has selected.
class NameMessageReceiver : public MessageReceiver
{
public:
    explicit NameMessageReceiver(VornMUITextureEdit* editor) : editor(editor) {}

    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

private:
    VornMUITextureEdit* editor;
};
