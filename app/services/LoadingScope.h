#pragma once

#include "VornCore/Core.h"

// The core's loading flag raised for one scope; scopes nest, so the old value
// returns. Without a core it does nothing.
class LoadingScope
{
public:
    LoadingScope() : previous(globalCore != nullptr ? globalCore->IsLoading() : 0)
    {
        if (globalCore != nullptr)
            globalCore->SetLoading(1);
    }
    ~LoadingScope()
    {
        if (globalCore != nullptr)
            globalCore->SetLoading(previous);
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    const int previous;
};
