/*
 * Compares the height above the terrain before and after the move and scales the forward velocity
 * by the ratio. Sample must run before Orient, which divides by the height it stored.
 */
#include "view/NavUFOModel.h"

#include "VornCore/Core.h"
#include "VornOhNo/ErrorReports.h"

NavUFOModel::~NavUFOModel() = default;

bool NavUFOModel::Sample(int, int, FlightControls&, NavState& state, Core* core)
{
    if (core == nullptr)
        return false;
    sampleAltitude = state.position.Length() - core->PlanetHeight(state.position, 1.0);
    return true;
}

bool NavUFOModel::Orient(int time, int dt, FlightControls& controls, const ResultVector& result, NavState& state,
                         Core* core)
{
    BankTurn(controls, dt, state);
    if (core != nullptr && sampleAltitude > 0.0)
    {
        const double altitude = state.position.Length() - core->PlanetHeight(state.position, 1.0);
        // Rising from 100 to 110 gives 1.1, so velocity 50 becomes 55.
        const double scale = altitude / sampleAltitude;
        dprintf("vel scale : %f", scale);
        controls.Get(VF_FORWARD).velocity *= scale;
    }
    return NavModel::Orient(time, dt, controls, result, state, core);
}
