#include "VornCore/BlendTreeUndoStep.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"

BlendTreeUndoStep::BlendTreeUndoStep(ParamObj& t) : tree(t) {}

BlendTreeUndoStep::~BlendTreeUndoStep() = default;

void BlendTreeUndoStep::Record(ParamObj*) {}

bool BlendTreeUndoStep::Undo() { return false; }

bool BlendTreeUndoStep::Redo() { return false; }

bool BlendTreeUndoStep::Needs(const ParamObj* obj) const { return obj == &tree; }
