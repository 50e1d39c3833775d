#pragma once

#include "GalleryPage.h"

#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornMovieBarCG.h"

#include <functional>
#include <string>
#include <vector>

class AssetManager;
class VornControl;
class wxStaticText;

// The value controls page: sliders, thumb wheels, callipers, angle dials,
// zoom bars, movie bars and scroll bars, each at two values and disabled,
// and the instruments (horizon, compass, time dials) at several angles.
// The last value any control reported shows at the bottom.
class ValuesPage : public GalleryPage
{
public:
    ValuesPage(wxWindow* parent, AssetManager* assets);
    ~ValuesPage() override;

    void ShowDemoStates() override;

private:
    // Hears the value controls and names what they report.
    class ValueGroup : public VornControlGroupValue
    {
    public:
        explicit ValueGroup(ValuesPage& owner) : page(owner) {}
        void Update(unsigned id, VornControl* source, VornControlHint* hint) override;
        void ControlDrag(unsigned id, VornControl* source) override;
        void ControlSelected(unsigned id, VornControl* source) override;
        using VornControlGroupValue::ControlSelected;

    private:
        ValuesPage& page;
    };
    class MovieGroup : public VornMovieBarCG
    {
    public:
        explicit MovieGroup(ValuesPage& owner) : page(owner) {}
        void TimeDrag(unsigned id, VornControl* bar) override;
        void StartTimeDrag(unsigned id, VornControl* bar) override;
        void EndTimeDrag(unsigned id, VornControl* bar) override;

    private:
        ValuesPage& page;
    };

    wxStaticText* Label(const wxString& text, int x, int y);
    void Report(const std::string& text);
    void BuildLinearControls(AssetManager* assets);
    void BuildScrollBars(AssetManager* assets);
    void BuildInstruments(AssetManager* assets);

    ValueGroup group;
    MovieGroup movieGroup;
    wxStaticText* status = nullptr;
    // The third of each row: disabled by ShowDemoStates.
    std::vector<VornControl*> disabled;
};
