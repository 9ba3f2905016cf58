/*
 * Converts between stored game settings and the settings window's control states: reading clamps
 * each numeric value into its bar's range, taking copies them back.
 */
#include "frontend/SettingsForm.h"

#include <algorithm>

TSettingsControls ControlsFor(const TGameSettings& settings) {
    return {std::clamp(settings.StartingHeight, StartingHeightRange.Min, StartingHeightRange.Max),
            std::clamp(settings.LevelChange, LevelChangeRange.Min, LevelChangeRange.Max),
            std::clamp(settings.Speed, SpeedRange.Min, SpeedRange.Max), settings.ShowNext};
}

// Copies each value as it stands, without clamping again.
void TakeControls(const TSettingsControls& controls, TGameSettings& settings) {
    settings.StartingHeight = controls.StartingHeight;
    settings.LevelChange = controls.LevelChange;
    settings.Speed = controls.Speed;
    settings.ShowNext = controls.ShowNext;
}
