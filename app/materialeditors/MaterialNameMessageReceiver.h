#pragma once

#include "VornUI/MessageReceiver.h"

class VornMUIMaterialEdit;

// Hears the name view of a procedural blend's leaf: an edit of the name
// renames the leaf.
class MaterialNameMessageReceiver : public MessageReceiver
{
public:
    explicit MaterialNameMessageReceiver(VornMUIMaterialEdit* editor) : editor(editor) {}

    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

private:
    VornMUIMaterialEdit* editor;
};
