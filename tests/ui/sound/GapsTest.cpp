// The gap finder of the no-gaps test, on recordings made up here: a test that
// finds no gap must be one that would find one.
#include "tests/ui/sound/Gaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using TSamples = std::vector<int16_t>;

constexpr size_t Ms(double ms) {
    return static_cast<size_t>(ms * gaps::Rate / 1000);
}

// A 440 Hz tone of ms, with a pause of its own at pauseAt if any.
TSamples Tone(double ms, double pauseAt = 0, double pauseMs = 0) {
    TSamples tone(Ms(ms));
    for (size_t i = 0; i < tone.size(); ++i) {
        const bool paused = pauseMs > 0 && i >= Ms(pauseAt) && i < Ms(pauseAt + pauseMs);
        tone[i] = paused ? 0
                         : static_cast<int16_t>(
                               std::lround(8000 * std::sin(2 * M_PI * 440.0 * i / gaps::Rate)));
    }
    return tone;
}

// The clip as heard after lead of silence, with gaps of silence inserted:
// {at, length} in ms of the clip; cut short at cutAt, its first headLost not
// heard (ms of the clip).
TSamples Heard(const TSamples& clip, std::vector<std::pair<double, double>> inserted,
               double cutAt = -1, double headLost = 0) {
    TSamples heard(Ms(300), 0);
    size_t next = 0;
    for (size_t i = Ms(headLost); i < clip.size(); ++i) {
        if (cutAt >= 0 && i >= Ms(cutAt)) {
            break;
        }
        if (next < inserted.size() && i == Ms(inserted[next].first)) {
            heard.insert(heard.end(), Ms(inserted[next].second), 0);
            ++next;
        }
        heard.push_back(clip[i]);
    }
    heard.insert(heard.end(), Ms(300), 0);
    return heard;
}

std::vector<gaps::TGap> Found(const TSamples& heard, const TSamples& clip) {
    const std::vector<size_t> onsets = gaps::Onsets(heard);
    EXPECT_EQ(onsets.size(), 1u);
    return onsets.empty() ? std::vector<gaps::TGap>{}
                          : gaps::GapsIn(heard, onsets.front(), heard.size(), clip);
}

TEST(GapsTest, AClipHeardWholeHasNone) {
    const TSamples clip = Tone(200);
    EXPECT_TRUE(Found(Heard(clip, {}), clip).empty());
}

TEST(GapsTest, SilencesInsideAClipAreFoundWhereAndAsLongAsTheyAre) {
    const TSamples clip = Tone(400);
    const std::vector<gaps::TGap> found = Found(Heard(clip, {{100, 5}, {250, 36}}), clip);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0].AtMs, 100, 0.1);
    EXPECT_NEAR(found[0].LengthMs, 5, 0.1);
    EXPECT_NEAR(found[1].AtMs, 250, 0.1);
    EXPECT_NEAR(found[1].LengthMs, 36, 0.1);
}

TEST(GapsTest, ASilenceShorterThanTwoMillisecondsIsNotTold) {
    const TSamples clip = Tone(200);
    EXPECT_TRUE(Found(Heard(clip, {{100, 1.5}}), clip).empty());
    EXPECT_EQ(Found(Heard(clip, {{100, 2.5}}), clip).size(), 1u);
}

TEST(GapsTest, AClipsOwnPauseIsNoGapButOneLongerIs) {
    const TSamples clip = Tone(400, 200, 22);
    EXPECT_TRUE(Found(Heard(clip, {}), clip).empty());
    // A gap before the pause moves it later; it is still the clip's own.
    const std::vector<gaps::TGap> moved = Found(Heard(clip, {{100, 10}}), clip);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0].AtMs, 100, 0.1);
    EXPECT_EQ(Found(Heard(clip, {{210, 10}}), clip).size(), 1u);
}

TEST(GapsTest, AClipWhoseFirstMillisecondsWereNotHeardIsLinedUpWithWhatWas) {
    // A decaying tone, which a steady one's later periods do not match.
    TSamples clip = Tone(300);
    for (size_t i = 0; i < clip.size(); ++i) {
        clip[i] = static_cast<int16_t>(clip[i] * std::exp(-static_cast<double>(i) / Ms(100)));
    }
    const TSamples heard = Heard(clip, {{150, 4}}, -1, 3);
    const std::vector<size_t> onsets = gaps::Onsets(heard);
    ASSERT_EQ(onsets.size(), 1u);
    EXPECT_NEAR(static_cast<double>(gaps::HeadLost(heard, onsets[0], clip)), Ms(3), 2);
    const std::vector<gaps::TGap> found = gaps::GapsIn(heard, onsets[0], heard.size(), clip);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].AtMs, 150, 0.1);
    // A steady tone heard whole lines up at its start, not a period later.
    const TSamples whole = Heard(Tone(300), {});
    EXPECT_EQ(gaps::HeadLost(whole, gaps::Onsets(whole).at(0), Tone(300)), 0u);
}

TEST(GapsTest, AClipCutShortHasAGapToItsEnd) {
    const TSamples clip = Tone(400);
    const std::vector<gaps::TGap> found = Found(Heard(clip, {}, 150), clip);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].AtMs, 150, 0.1);
}

TEST(GapsTest, ClipsHeardOneAfterAnotherStartAfterALull) {
    const TSamples clip = Tone(100);
    TSamples heard = Heard(clip, {});
    const TSamples second = Heard(clip, {{50, 40}});
    heard.insert(heard.end(), second.begin(), second.end());
    const std::vector<size_t> onsets = gaps::Onsets(heard);
    ASSERT_EQ(onsets.size(), 2u);
    EXPECT_TRUE(gaps::GapsIn(heard, onsets[0], onsets[1], clip).empty());
    EXPECT_EQ(gaps::GapsIn(heard, onsets[1], heard.size(), clip).size(), 1u);
}

} // namespace
