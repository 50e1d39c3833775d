#pragma once

#include <functional>
#include <string>

#include "VornUI/VornEdit.h"

// An edit box that refuses a typed value it cannot use: the check names the
// problem, the user is told under the title and the box goes back to the
// value it held, reporting nothing.
class GaugeEntryBox : public VornEdit
{
public:
    // Answers an empty text for a value that may be committed.
    using Check = std::function<std::string(const std::string& typed)>;

    GaugeEntryBox(std::string title, Check check);
    ~GaugeEntryBox() override;

protected:
    bool AcceptCommit(const std::string& typed) override;

private:
    std::string title;
    Check check;
    bool warning = false;
};
