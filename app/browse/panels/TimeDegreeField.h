#pragma once

#include <functional>
#include <string>

#include "VornUI/VornEdit.h"

// A degree field of the time panel: a commit whose text is not one finite
// number is refused (the field shows its text from before the edit and
// reports nothing to its group) and handed to the refusal callback.
class TimeDegreeField : public VornEdit
{
public:
    using Refusal = std::function<void(const std::string& typed)>;

    TimeDegreeField(const wxBitmap* backing, VornEditInfo& skin, int x, int y, wxWindow* parent, int id,
                    VornControlGroup* group, Refusal refused);
    ~TimeDegreeField() override;

protected:
    bool AcceptCommit(const std::string& typed) override;

private:
    Refusal refused;
};
