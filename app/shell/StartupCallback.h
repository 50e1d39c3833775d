#pragma once

#include <string>
#include <vector>

#include "VornCore/CoreCallback.h"

// The core's progress texts during start-up. The splash screen shows them
// once it exists; until then they are kept, newest last.
class StartupCallback : public CoreCallback
{
public:
    ~StartupCallback() override;
    void StatusText(std::string text) override;
    const std::vector<std::string>& Texts() const { return texts; }

private:
    std::vector<std::string> texts;
};
