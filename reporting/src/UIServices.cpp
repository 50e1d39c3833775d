/*
 * Keeps the pointer to the installed services and forwards a ping to the current progress display
 * when there is one.
 */
#include "VornOhNo/UIServices.h"

UIServices* GlobalUIServicesObject = nullptr;

VornProgressBar::~VornProgressBar() = default;

UIServices::~UIServices() = default;

void UIServices::PingProgressUI()
{
    if (GetProgressBar() != nullptr)
        GetProgressBar()->Ping();
}

UIServices* GetGlobalUIServices()
{
    return GlobalUIServicesObject;
}

void SetGlobalUIServices(UIServices* services)
{
    GlobalUIServicesObject = services;
}
