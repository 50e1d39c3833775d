/*
 * Swaps the global UI services pointer for a scope; nested scopes must end in reverse order.
 */
#include "VornTesting/ScopedGlobalUIServices.h"

ScopedGlobalUIServices::ScopedGlobalUIServices(UIServices& services)
    : previous_(GlobalUIServicesObject)
{
    GlobalUIServicesObject = &services;
}

ScopedGlobalUIServices::~ScopedGlobalUIServices()
{
    GlobalUIServicesObject = previous_;
}
