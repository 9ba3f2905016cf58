// Which clip each of the game's sounds plays, how long the device stays open
// after it, how late it may start, and the clips read ahead.
#include "frontend/sound/SoundCues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TCalls = std::vector<std::string>;

// Records the requests, with their durations in milliseconds.
class TRecordedRequests : public TSoundRequests {
public:
    // Every request the cues made, one string each in the order they came, so a test checks the
    // whole sequence and its order with one comparison.
    TCalls Calls;

    void SetOn(bool on) override { Calls.push_back(on ? "on" : "off"); }
    void Ready() override { Calls.push_back("ready"); }
    // Clip, linger and latest start in one line: clip 0 with a linger of 1500 ms and a latest
    // start of 20 ms reads "play 0 linger 1500 latest 20".
    void Play(size_t clip, TSoundDuration linger, TSoundDuration latest) override {
        Calls.push_back("play " + std::to_string(clip) + " linger " + Ms(linger) + " latest " +
                        Ms(latest));
    }
    void StopAll() override { Calls.push_back("stop"); }
    void DueIn(TSoundDuration in) override { Calls.push_back("due in " + Ms(in)); }
    void Load(size_t clip) override { Calls.push_back("load " + std::to_string(clip)); }

private:
    // Whole milliseconds, truncated by duration_cast: a span of 1500 ms prints "1500", and any
    // part below a millisecond is lost.
    static std::string Ms(TSoundDuration span) {
        return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
    }
};

// The cases put the chimes in order after the vanishing's own index: pass p from 1 to 26 plays
// clip 6 + p (pass 10 plays 16, pass 26 plays 32), pass 27 stays on 32, and pass 0 shares pass 1's
// clip 7.
TEST(SoundCuesTest, EachSoundHasAClipOfItsOwnAndEachPassOfACascadeAChime) {
    struct TCase {
        TSound Sound;
        uint8_t Pass;
        size_t Clip;
        const char* Name;
    };
    const TCase cases[] = {
        {TSound::Move, 0, 0, "move"},         {TSound::Rotate, 0, 1, "rotate"},
        {TSound::Land, 0, 2, "land"},         {TSound::LevelUp, 0, 4, "levelup"},
        {TSound::EndOfGame, 0, 5, "gameover"}, {TSound::HighScore, 0, 6, "highscore"},
        {TSound::Vanish, 1, 7, "chime01"},    {TSound::Vanish, 2, 8, "chime02"},
        {TSound::Vanish, 10, 16, "chime10"},  {TSound::Vanish, 26, 32, "chime26"},
        {TSound::Vanish, 27, 32, "chime26"}, // the highest chime serves any later pass
        {TSound::Vanish, 0, 7, "chime01"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TSoundCues::ClipOf(c.Sound, c.Pass), c.Clip);
        EXPECT_EQ(TSoundCues::ClipName(c.Clip), c.Name);
    }
    // Neither an index with no clip nor one at ClipCount has a name, while the last index below
    // ClipCount is chime26's.
    EXPECT_EQ(TSoundCues::ClipName(3), ""); // the vanishing's place: its chimes follow
    EXPECT_EQ(TSoundCues::ClipName(TSoundCues::ClipCount), "");
    EXPECT_EQ(TSoundCues::ClipName(TSoundCues::ClipCount - 1), "chime26");
}

// Each case builds its own recorder and cues, so calls never carry over from one case into the
// next. Move and Rotate linger 1500 ms; the end of a game and a high score may start up to 150 ms
// late, every other sound 20 ms.
TEST(SoundCuesTest, ThePlayersSoundsLingerAndTheEndOfAGameMayStartLater) {
    struct TCase {
        TSound Sound;
        uint8_t Pass;
        TCalls Calls;
    };
    const TCase cases[] = {
        {TSound::Move, 0, {"play 0 linger 1500 latest 20"}},
        {TSound::Rotate, 0, {"play 1 linger 1500 latest 20"}},
        {TSound::Land, 0, {"play 2 linger 0 latest 20"}},
        {TSound::LevelUp, 0, {"play 4 linger 0 latest 20"}},
        {TSound::EndOfGame, 0, {"play 5 linger 0 latest 150"}},
        {TSound::HighScore, 0, {"play 6 linger 0 latest 150"}},
        // Each pass's chime reads the next pass's ahead, up to the last chime.
        {TSound::Vanish, 1, {"play 7 linger 0 latest 20", "load 8"}},
        {TSound::Vanish, 25, {"play 31 linger 0 latest 20", "load 32"}},
        {TSound::Vanish, 26, {"play 32 linger 0 latest 20"}},
        {TSound::Vanish, 30, {"play 32 linger 0 latest 20"}},
    };
    for (const TCase& c : cases) {
        // The case's first expected call names it in a failure message.
        SCOPED_TRACE(c.Calls.front());
        TRecordedRequests requests;
        TSoundCues cues(requests);
        cues.Play(c.Sound, c.Pass);
        EXPECT_EQ(requests.Calls, c.Calls);
    }
}

// The due landing is passed on first, then its thump (clip 2, Land's) and the first pass's chime
// (clip 7) are asked to load ahead of it.
TEST(SoundCuesTest, ADueLandingOpensTheDeviceAndReadsItsThumpAndTheFirstChimeAhead) {
    TRecordedRequests requests;
    TSoundCues cues(requests);
    cues.DueIn(500);
    EXPECT_EQ(requests.Calls, (TCalls{"due in 500", "load 2", "load 7"}));
}

// GameStarts reaches the requests as Ready, and each call is forwarded once, in the order made.
TEST(SoundCuesTest, TheGamesOtherWordsPassStraightOn) {
    TRecordedRequests requests;
    TSoundCues cues(requests);
    cues.GameStarts();
    cues.StopAll();
    cues.SetOn(false);
    cues.SetOn(true);
    EXPECT_EQ(requests.Calls, (TCalls{"ready", "stop", "off", "on"}));
}

} // namespace
