#include "VornCore/EvaluationSnapshot.h"

#include "VornCore/ParamObj.h"

EvaluationSnapshot::~EvaluationSnapshot() = default;

std::unique_ptr<EvaluationSnapshot> EvaluationSnapshot::Take(ParamObj*) { return nullptr; }
