/*
 * Decides for each key event whether to drop it. It keeps the set of keys pressed in this window
 * and the last release, so that X's repeat pairs can be told apart from fresh presses.
 */
#include "frontend/FreshKeys.h"

bool TFreshKeys::Drop(const TKeyEvent& event) {
    if (event.Repeat) {
        // A repeat is kept only for a key pressed here.
        return FPressedHere.count(event.Key) == 0;
    }
    if (event.Kind == TKind::Release) {
        FLastRelease = {event.Key, event.Time, FPressedHere.erase(event.Key) != 0};
        return false;
    }
    // A press with the same key and time as the last release is half of X's repeat pair. It is
    // dropped only when that key was not pressed here.
    const bool repeatOfTheRelease =
        event.Time != 0 && FLastRelease.Key == event.Key && FLastRelease.Time == event.Time;
    if (repeatOfTheRelease && !FLastRelease.PressedHere) {
        return true;
    }
    if (event.Kind == TKind::Press) {
        FPressedHere.insert(event.Key);
    }
    return false;
}

void TFreshKeys::Left() {
    FPressedHere.clear();
    FLastRelease = {};
}
