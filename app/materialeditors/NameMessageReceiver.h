#pragma once

#include "VornUI/MessageReceiver.h"

class BlendTreeEditPanel;

// Hears an editor's name view: a committed name renames the leaf or blend
// leaf its tree panel has selected.
class NameMessageReceiver : public MessageReceiver
{
public:
    explicit NameMessageReceiver(BlendTreeEditPanel* editor) : editor(editor) {}

    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

private:
    BlendTreeEditPanel* editor;
};
