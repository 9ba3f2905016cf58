#include "ui/sound/SoundEffects.h"

#include "ui/sound/SoundPlayer.h"

#include <QResource>
#include <QString>

#include <algorithm>
#include <chrono>

namespace {

// The clips, in the order of TSound; the chimes follow, pass 1 first.
constexpr const char* Effects[] = {"move",    "rotate",   "land",     nullptr,
                                   "levelup", "gameover", "highscore"};
constexpr size_t FirstChime = std::size(Effects);

// After a move or a rotation the player is likely to press again soon: the
// device stays open meanwhile, so that each press is heard at once and the
// device is not opened and closed at every one. The game's own sounds come
// seconds apart, and it closes as soon as they end.
constexpr auto PlayerLinger = std::chrono::milliseconds(1500);

// A tick or a chime heard late would be out of step with the play, and is
// dropped; the end of a game marks a moment rather than a beat, and is better
// heard a little late, where the device is slow to open, than not at all.
constexpr auto EndLatest = std::chrono::milliseconds(150);

size_t ClipOf(TSound sound, uint8_t pass) {
    if (sound == TSound::Vanish) {
        return FirstChime + static_cast<size_t>(std::clamp<int>(pass, 1, TSoundEffects::Chimes)) -
               1;
    }
    return static_cast<size_t>(sound);
}

constexpr size_t ClipCount = FirstChime + TSoundEffects::Chimes;

// A compiled-in WAV file, in the order of ClipOf. They are stored
// uncompressed, so a clip is read where it lies: looking one up reads its
// page, so each is looked up only when it is first played.
TClip CompiledInClip(size_t n) {
    QString name;
    if (n >= FirstChime) {
        name = QStringLiteral("chime%1").arg(n - FirstChime + 1, 2, 10, QLatin1Char('0'));
    } else if (Effects[n] != nullptr) {
        name = QString::fromLatin1(Effects[n]);
    } else {
        return {nullptr, 0};
    }
    const QResource wav(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!wav.isValid() || wav.compressionAlgorithm() != QResource::NoCompression) {
        return {nullptr, 0};
    }
    return {wav.data(), static_cast<size_t>(wav.size())};
}

} // namespace

// Outside any namespace, as Qt's resource initialiser is.
static void InitSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

TSoundEffects::TSoundEffects(bool on)
    : FPlayer(
          (InitSoundResources(), std::make_unique<TSoundPlayer>(CompiledInClip, ClipCount, on))) {}

TSoundEffects::~TSoundEffects() = default;

void TSoundEffects::Play(TSound sound, uint8_t pass) {
    const bool players = sound == TSound::Move || sound == TSound::Rotate;
    const bool end = sound == TSound::GameOver || sound == TSound::HighScore;
    FPlayer->Play(ClipOf(sound, pass), players ? PlayerLinger : TSoundPlayer::TClock::duration{},
                  end ? EndLatest : TSoundPlayer::LatestStart);
    if (sound == TSound::Vanish && pass < Chimes) {
        FPlayer->Load(ClipOf(sound, static_cast<uint8_t>(pass + 1))); // the next pass's
    }
}

void TSoundEffects::StopAll() {
    FPlayer->StopAll();
}

void TSoundEffects::DueIn(uint32_t ms) {
    // A landing is due: its thump and, if it makes a line, the first chime.
    FPlayer->Prepare(TSoundPlayer::TClock::now() + std::chrono::milliseconds(ms));
    FPlayer->Load(ClipOf(TSound::Land, 0));
    FPlayer->Load(ClipOf(TSound::Vanish, 1));
}

void TSoundEffects::GameStarts() {
    FPlayer->Ready();
}

void TSoundEffects::SetOn(bool on) {
    FPlayer->SetOn(on);
}
