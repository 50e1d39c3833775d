#pragma once

#include "VornOhNo/UIServices.h"

// Installs a UIServices in GlobalUIServicesObject for one scope and puts the
// previous value back afterwards.
class ScopedGlobalUIServices
{
public:
    explicit ScopedGlobalUIServices(UIServices& services);
    ~ScopedGlobalUIServices();
    ScopedGlobalUIServices(const ScopedGlobalUIServices&) = delete;
    ScopedGlobalUIServices& operator=(const ScopedGlobalUIServices&) = delete;

private:
    UIServices* const previous_;
};
