// The planet wizard's previews at their 200 x 200 size with the wizard's
// render settings ("PWizard RenderEntry"), rendered as the wizard renders
// them: the planet preview (the whole planet seen from its lit side), the
// sky preview (the sun against the star field) and the satellite preview
// (a moon seen from the sun's side). The wizard is entered from edit mode
// on the default planet, with one moon added; each case cancels the wizard
// when it is done, which puts the planet back. Run under Xvfb.
//
// Counters: "ms_per_preview" wall time of one preview.

#include <chrono>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/Satellite.h"
#include "VornUI/VornButton.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardHQ.h"

namespace
{
VornPlanetWizardHQ* EnterWizard(benchmark::State& state)
{
    VornApp* app = EmbeddedArvelle::Start();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    if (main == nullptr)
    {
        state.SkipWithError("the program did not start (needs an X display)");
        return nullptr;
    }
    if (main->GetMode() != AM_MUI)
        main->SetMode(AM_MUI);
    auto* moon = dynamic_cast<Moon*>(globalCore->Create(Moon::ID));
    if (moon != nullptr)
        moon->SetDistance(4e8);
    main->CreateModeUI(AM_PLANETWIZARD);
    main->SetMode(AM_PLANETWIZARD);
    main->Show(true);
    EmbeddedArvelle::Pump(100);
    auto* wizard = static_cast<VornPlanetWizardHQ*>(main->GetManager(AM_PLANETWIZARD));
    if (main->GetMode() != AM_PLANETWIZARD || wizard == nullptr)
    {
        state.SkipWithError("the wizard could not be entered");
        return nullptr;
    }
    // The first moon entry shows its moon in the satellite preview.
    if (wizard->SatelliteGroup().size() > 1)
        wizard->SatelliteGroup()[1]->GetEyeButton()->SetOn(true);
    return wizard;
}

void LeaveWizard(VornPlanetWizardHQ* wizard)
{
    wizard->ControlUnSelected(VornPlanetWizardHQ::CancelButton, static_cast<VornControl*>(nullptr));
    // The moon the case added goes with the planet the cancel put back.
    TList<Satellite*>& satellites = globalCore->Satellites();
    for (int i = satellites.Count() - 1; i >= 0; --i)
        if (auto* moon = dynamic_cast<Moon*>(satellites.GetAt(i)); moon != nullptr && moon->GetDistance() == 4e8)
            globalCore->Delete(moon);
    globalCore->SetModified(false);
    GetVornApp()->GetMainWindow()->SetMode(AM_BUI);
    GetVornApp()->ResetBusy();
    EmbeddedArvelle::Pump(50);
}

void Preview(benchmark::State& state, int previewId)
{
    VornPlanetWizardHQ* wizard = EnterWizard(state);
    if (wizard == nullptr)
        return;
    double totalMs = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        wizard->RefreshPreview(previewId);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_preview"] = totalMs / static_cast<double>(state.iterations());
    LeaveWizard(wizard);
}

void BM_PlanetPreview(benchmark::State& state) { Preview(state, VornPlanetWizardHQ::PlanetPreview); }
void BM_SkyPreview(benchmark::State& state) { Preview(state, VornPlanetWizardHQ::SkyPreview); }
void BM_SatellitePreview(benchmark::State& state) { Preview(state, VornPlanetWizardHQ::SatellitePreview); }
} // namespace

BENCHMARK(BM_PlanetPreview)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SkyPreview)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SatellitePreview)->Unit(benchmark::kMillisecond)->Iterations(5);
