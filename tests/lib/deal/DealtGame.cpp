/*
 * Runs the game core on a scripted host: At schedules an action at a given point, NewGame runs
 * until an action aborts, and each function returns what its actions captured, either the well and
 * pieces at the first dispatch or the screen rows while paused or after the end.
 */
#include "tests/lib/deal/DealtGame.h"

#include "tests/core/ScriptedHost.h"

namespace {

// Each kind becomes one digit character, so a piece of three kinds gives three digits, top first.
std::string Kinds(const uint8_t (&piece)[3]) {
    std::string text;
    for (const uint8_t kind : piece) {
        text += static_cast<char>('0' + kind);
    }
    return text;
}

} // namespace

TDeal Deal(int64_t seed, int startingHeight) {
    ScriptedHost host;
    host.Counter = seed;
    host.StartingHeight = startingHeight;
    TDeal deal;
    // The first dispatch of events comes before the first step.
    host.At(0, [&] {
        deal.Well = WellText();
        deal.Next = Kinds(NextPiece);
        deal.Trio = Kinds(CurrentPiece);
        host.mniAbortClick();
    });
    host.NewGame();
    return deal;
}

std::string PauseBands() {
    ScriptedHost host;
    std::string bands;
    host.At(0, [&] { host.mniPauseClick(); });
    host.At(100, [&] {
        bands = host.ScreenRows();
        host.mniAbortClick();
    });
    host.NewGame();
    return bands;
}

std::string EndStripes() {
    ScriptedHost host;
    host.At(0, [&] { host.mniAbortClick(); });
    host.NewGame();
    return host.ScreenRows();
}
