#pragma once

#include "VornUtil/UI_VIEWER_TYPE.h"

class ParamObj;

// Base of every interface object that registers with one ParamObj and is
// told of its changes. The base reactions do nothing.
class ParamObjUICallback
{
public:
    ParamObjUICallback() = default;
    ParamObjUICallback(const ParamObjUICallback&) = default;
    ParamObjUICallback& operator=(const ParamObjUICallback&) = default;

    // index: a parameter, or -1 / -2 for the whole object (-2 after a rename).
    virtual void HaveChanged(int index);
    virtual void Destroying();
    virtual void GainFocus();
    virtual void LooseFocus();
    virtual void Close();
    virtual UI_VIEWER_TYPE Type();
    virtual void PrepareForParameterSetChange(ParamObj* obj);
    virtual void ParameterSetChanged(ParamObj* obj);
    virtual ~ParamObjUICallback();

    void SetMemberID(int id) { memberID = id; }
    int GetMemberID() const { return memberID; }

protected:
    int memberID = -1;
};
