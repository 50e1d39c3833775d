#include "shell/StartupCallback.h"

#include <wx/utils.h>

StartupCallback::~StartupCallback() = default;

void StartupCallback::StatusText(std::string text)
{
    texts.push_back(std::move(text));
    wxSafeYield(nullptr, true);
}
