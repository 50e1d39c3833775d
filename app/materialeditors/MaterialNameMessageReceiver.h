#pragma once

#include "materialeditors/NameMessageReceiver.h"

// Hears the name view of a procedural blend's leaf in the material editor.
class MaterialNameMessageReceiver : public NameMessageReceiver
{
public:
    using NameMessageReceiver::NameMessageReceiver;
};
