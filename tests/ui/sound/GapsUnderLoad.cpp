// Plays every one of the game's clips through the sound's thread and the
// Linux device, as the game does, while the server's sink is recorded; then
// looks for silent gaps inside each clip heard. no_gaps_under_load.sh runs it
// with a server of its own and the processor kept busy.
//
// Usage: sound_gaps_under_load SOUNDS-DIR
#include "frontend/sound/SoundCues.h"
#include "frontend/sound/SoundThread.h"
#include "tests/ui/sound/Eventually.h"
#include "tests/ui/sound/Gaps.h"
#include "tests/ui/sound/Recording.h"
#include "ui/sound/ClipSamples.h"
#include "ui/sound/LinuxSoundDevice.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::vector<uint8_t> ReadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_gaps_under_load SOUNDS-DIR\n");
        return 2;
    }
    std::vector<std::vector<uint8_t>> wavs(TSoundCues::ClipCount);
    std::vector<size_t> order; // every clip, a move three times, as a player makes them
    for (size_t n = 0; n < TSoundCues::ClipCount; ++n) {
        const std::string name = TSoundCues::ClipName(n);
        if (name.empty()) {
            continue;
        }
        wavs[n] = ReadWav(std::string(argv[1]) + "/" + name + ".wav");
        if (wavs[n].empty()) {
            std::fprintf(stderr, "no %s.wav in %s\n", name.c_str(), argv[1]);
            return 2;
        }
        order.push_back(n);
    }
    const size_t move = TSoundCues::ClipOf(TSound::Move, 0);
    order.insert(order.begin(), {move, move});

    std::vector<std::vector<int16_t>> clips(wavs.size());
    for (const size_t n : order) {
        std::string reason;
        clips[n] = ClipSamples(wavs[n].data(), wavs[n].size(), gaps::Rate, reason);
    }

    TRecording recording;
    TLinuxSoundDevice device(
        [&wavs](size_t n) {
            return TClip{wavs[n].data(), wavs[n].size()};
        },
        wavs.size());
    {
        TSoundThread thread(device, wavs.size(), true, [](const std::string& reason) {
            std::fprintf(stderr, "no sound: %s\n", reason.c_str());
        });
        thread.Ready();
        for (const size_t n : order) {
            // A move lingers, so the next finds the device open; every other
            // clip opens it afresh. Lateness is the rules' business, not this
            // test's: every clip may start whenever the device can.
            const bool players = n == move;
            const size_t mark = recording.Size();
            thread.Play(n, players ? TSoundCues::PlayerLinger : TSoundDuration{}, 10s);
            // The next clip is played once this one has been heard to its end
            // and a lull after it, however long the machine takes.
            const bool heard = Eventually([&] {
                const std::vector<int16_t> samples = recording.Samples();
                const std::vector<size_t> onsets =
                    gaps::Onsets({samples.begin() + static_cast<long>(mark), samples.end()});
                return !onsets.empty() &&
                       samples.size() > mark + onsets[0] + clips[n].size() + gaps::Lull &&
                       gaps::Onsets({samples.end() - static_cast<long>(gaps::Lull), samples.end()})
                           .empty();
            });
            if (!heard) {
                std::printf("FAIL: %s was never heard to its end\n",
                            TSoundCues::ClipName(n).c_str());
                return 1;
            }
        }
        thread.Settle();
        const TSoundCounts counts = thread.Counts();
        std::printf("started %u, late %u, busy %u; the device opened %u times\n", counts.Started,
                    counts.Late, counts.Busy, counts.Opened);
    }

    const size_t wanted = order.size();
    const std::vector<int16_t> heard = recording.Samples();
    const std::vector<size_t> onsets = gaps::Onsets(heard);
    if (onsets.size() != wanted) {
        std::printf("FAIL: %zu clips played, %zu heard\n", wanted, onsets.size());
        return 1;
    }
    int gapped = 0;
    size_t found = 0;
    size_t headLost = 0;
    for (size_t k = 0; k < wanted; ++k) {
        const size_t end = k + 1 < wanted ? onsets[k + 1] : heard.size();
        const std::vector<gaps::TGap> inClip = gaps::GapsIn(heard, onsets[k], end, clips[order[k]]);
        for (const gaps::TGap& gap : inClip) {
            std::printf("gap in %s: %.1f ms of silence at %.1f ms\n",
                        TSoundCues::ClipName(order[k]).c_str(), gap.LengthMs, gap.AtMs);
        }
        headLost = std::max(headLost, gaps::HeadLost(heard, onsets[k], clips[order[k]]));
        gapped += inClip.empty() ? 0 : 1;
        found += inClip.size();
    }
    std::printf("%s: %d of %zu clips with gaps, %zu gaps; at most %.1f ms of a clip's start not "
                "heard\n",
                gapped == 0 ? "PASS" : "FAIL", gapped, wanted, found,
                static_cast<double>(headLost) * 1000 / gaps::Rate);
    return gapped == 0 ? 0 : 1;
}
