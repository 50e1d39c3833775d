#pragma once

#include "VornUI/VornControlGroup1ofN.h"

#include <functional>
#include <map>
#include <string>

// The gallery's control group: turns every report into a line of text for
// the status bar and counts the reports of each control.
class GalleryGroup : public VornControlGroup1ofN
{
public:
    using Reporter = std::function<void(const std::string&)>;

    explicit GalleryGroup(Reporter reporter);

    // The name the status line uses for the control registered under id.
    void Name(unsigned id, const std::string& name);
    int Count(unsigned id) const;

    using VornControlGroup1ofN::ControlSelected;
    using VornControlGroup1ofN::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void Update(unsigned id, VornControl* source, VornControlHint* hint) override;

private:
    std::string NameOf(unsigned id) const;

    Reporter reporter;
    std::map<unsigned, std::string> names;
    std::map<unsigned, int> counts;
};
