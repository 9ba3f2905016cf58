#include "tests/ui/sound/Gaps.h"

#include <algorithm>
#include <cstdlib>

namespace gaps {

namespace {

// Whether the clip has sound from from to to, but for their first and last
// Slack: the clip and the recording line up to a sample or two, and a gap's
// edges fall anywhere in a wave.
constexpr size_t Slack = Rate / 2000;

bool Sounds(const std::vector<int16_t>& clip, size_t from, size_t to) {
    from += Slack;
    to = std::min(to > Slack ? to - Slack : 0, clip.size());
    for (size_t i = from; i < to; ++i) {
        if (std::abs(clip[i]) > Loud) {
            return true;
        }
    }
    return false;
}

// How long the clip is silent itself from at, where its silence starts within
// Slack of it.
size_t OwnSilence(const std::vector<int16_t>& clip, size_t at) {
    size_t from = at;
    while (from < clip.size() && from < at + Slack && std::abs(clip[from]) > Quiet) {
        ++from;
    }
    size_t to = from;
    while (to < clip.size() && std::abs(clip[to]) <= Quiet) {
        ++to;
    }
    return to > from ? to - at : 0;
}

size_t FirstSound(const std::vector<int16_t>& clip) {
    return static_cast<size_t>(
        std::find_if(clip.begin(), clip.end(), [](int16_t s) { return std::abs(s) > Onset; }) -
        clip.begin());
}

double Ms(size_t samples) {
    return static_cast<double>(samples) * 1000.0 / Rate;
}

} // namespace

std::vector<size_t> Onsets(const std::vector<int16_t>& recording) {
    std::vector<size_t> onsets;
    size_t quietSince = 0;
    bool sounding = false;
    for (size_t i = 0; i < recording.size(); ++i) {
        if (std::abs(recording[i]) <= Onset) {
            continue;
        }
        if (!sounding || i - quietSince >= Lull) {
            onsets.push_back(i);
        }
        sounding = true;
        quietSince = i + 1;
    }
    return onsets;
}

size_t HeadLost(const std::vector<int16_t>& recording, size_t onset,
                const std::vector<int16_t>& clip) {
    // The first lag at which the recording's first 2 ms match the clip's
    // about as well as at the best: a steady tone matches as well a period
    // later too.
    const size_t first = FirstSound(clip);
    const size_t window = MinGap;
    std::vector<long> costs;
    for (size_t lost = 0; lost <= MostHeadLost && first + lost + window <= clip.size(); ++lost) {
        long cost = 0;
        for (size_t m = 0; m < window && onset + m < recording.size(); ++m) {
            cost += std::abs(recording[onset + m] - clip[first + lost + m]);
        }
        costs.push_back(cost);
    }
    if (costs.empty()) {
        return 0;
    }
    const long best = *std::min_element(costs.begin(), costs.end());
    const auto near = std::find_if(costs.begin(), costs.end(), [best, window](long cost) {
        return cost <= best + static_cast<long>(window) * Quiet;
    });
    return static_cast<size_t>(near - costs.begin());
}

std::vector<TGap> GapsIn(const std::vector<int16_t>& recording, size_t onset, size_t end,
                         const std::vector<int16_t>& clip) {
    std::vector<TGap> found;
    const auto stop =
        std::find_if(clip.rbegin(), clip.rend(), [](int16_t s) { return std::abs(s) > Quiet; });
    const size_t sound = FirstSound(clip);
    if (sound == clip.size()) {
        return found;
    }
    // The clip's sample heard at onset.
    const size_t first = sound + HeadLost(recording, onset, clip);
    const size_t last = clip.size() - 1 - static_cast<size_t>(stop - clip.rbegin());
    end = std::min(end, recording.size());
    size_t delay = 0; // of the clip's remainder, by the gaps so far
    bool toTheEnd = false;
    for (size_t i = onset;;) {
        const size_t at = i - onset + first - delay; // the clip's sample heard at i
        if (at > last) {
            break;
        }
        if (i >= end) {
            if (!toTheEnd && Sounds(clip, at, last + 1)) {
                found.push_back({Ms(at - sound), Ms(last + 1 - at)});
            }
            break;
        }
        if (std::abs(recording[i]) > Quiet) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < end && std::abs(recording[j]) <= Quiet) {
            ++j;
        }
        // The clip's own pause is heard as silence too; only what the
        // recording's silence lasts beyond it is a gap.
        const size_t own = OwnSilence(clip, at);
        const size_t gap = j - i > own ? j - i - own : 0;
        if (gap >= MinGap && Sounds(clip, at, at + (j - i))) {
            found.push_back({Ms(at - sound), Ms(gap)});
            delay += gap;
            toTheEnd = j == end;
        }
        i = j;
    }
    return found;
}

} // namespace gaps
