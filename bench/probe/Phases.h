// The probe's phases, each taking the samples of its figures (bench/README.md
// tells how) and writing them to OutDir.
#pragma once

#include "bench/probe/Launcher.h"

// Figures 1 and 2: key to screen, and the press-plus-read floor.
void KeysPhase(const App& app, int wanted);
// Figure 3: the trio's steps as seen on screen, column 4 only, no input.
void StepsPhase(const App& app, int wanted);
// Figure 4: how long each vanish frame stands on the screen.
void CascadePhase(const App& app, int wantedPasses);
// Figure 5: processor time with no input, idle and during games.
void CpuPhase(const App& app);
// Figure 10: key to sound.
void SoundPhase(const App& app, int wantedWarm, int wantedCold);
