#include "bench/probe/Clock.h"
#include "bench/probe/Keyboard.h"
#include "bench/probe/Listener.h"
#include "bench/probe/Phases.h"
#include "bench/probe/Probe.h"
#include "bench/probe/Well.h"

#include <X11/keysym.h>

#include <fstream>
#include <random>
#include <vector>

// Presses of Left and Right (the trio stays in columns 3 and 4) 150 to 300
// ms apart, while the sound device is open from the press before; and, for
// the device closed, the first press of each game and one after 2.2 s
// without a sound. Each game ends with Esc before the trio lands, and the
// next starts once its end tune is over.
void SoundPhase(const App& app, int wantedWarm, int wantedCold) {
    Listener ears;
    std::vector<double> warm, cold;
    int lost = 0;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> gap(150.0, 300.0);
    while (static_cast<int>(warm.size()) < wantedWarm ||
           static_cast<int>(cold.size()) < wantedCold) {
        Tap(XK_space);
        SleepMs(300);
        bool left = true;
        for (int i = 0; i < 10; ++i) {
            const bool isCold = i % 5 == 0;
            if (isCold) {
                while (NowMs() - ears.LastSound() < 2200) {
                    SleepMs(20);
                }
            } else {
                SleepMs(gap(random));
            }
            const KeySym sym = left ? XK_Left : XK_Right;
            left = !left;
            Key(sym, true);
            const double pressed = NowMs();
            Key(sym, false);
            if (const auto onset = ears.OnsetAfter(pressed, 300)) {
                (isCold ? cold : warm).push_back(*onset - pressed);
            } else {
                ++lost;
            }
        }
        EndGame(app);
        while (NowMs() - ears.LastSound() < 2200) {
            SleepMs(20);
        }
    }
    WriteSamples("key_to_sound_warm", warm);
    WriteSamples("key_to_sound_cold", cold);
    std::ofstream(OutDir + "/sound_notes") << "lost=" << lost << "\n";
}
