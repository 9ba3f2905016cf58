// The settings window's rules: what its controls show for the settings in
// effect, and what OK makes of them.
#pragma once

#include "store/GameSettings.h"

#include <cstdint>

// The controls' states: the three scroll bars' positions and the check box.
struct TSettingsControls {
    int32_t StartingHeight = 0;
    int32_t LevelChange = 0;
    int32_t Speed = 0;
    bool ShowNext = false;
    bool operator==(const TSettingsControls&) const = default;
};

// The controls for the settings in effect: a stored value outside its bar's
// range shows as the nearest end.
TSettingsControls ControlsFor(const TGameSettings& settings);

// OK: the settings take the controls' values, in effect from now on.
void TakeControls(const TSettingsControls& controls, TGameSettings& settings);
