/*
 * Supplies notification bodies that do nothing and reports UIV_DEFAULT as the viewer type, so
 * calling these notifications directly changes no state.
 */
#include "VornUtil/ParamObjUICallback.h"

ParamObjUICallback::~ParamObjUICallback() = default;

void ParamObjUICallback::HaveChanged(int) {}

void ParamObjUICallback::Destroying() {}

void ParamObjUICallback::GainFocus() {}

void ParamObjUICallback::LooseFocus() {}

void ParamObjUICallback::Close() {}

UI_VIEWER_TYPE ParamObjUICallback::Type() { return UIV_DEFAULT; }

void ParamObjUICallback::PrepareForParameterSetChange(ParamObj*) {}

void ParamObjUICallback::ParameterSetChanged(ParamObj*) {}
