#include "ui/sound/SoundEffects.h"

#include "frontend/sound/SoundClip.h"
#include "frontend/sound/SoundCues.h"
#include "frontend/sound/SoundThread.h"
#include "ui/sound/LinuxSoundDevice.h"

#include <QResource>
#include <QString>

#include <cstdio>

namespace {

// A compiled-in WAV file, by the number TSoundCues gives it. They are stored
// uncompressed, so a clip is read where it lies: looking one up reads its
// page, so each is looked up only when it is first played.
TClip CompiledInClip(size_t n) {
    const std::string name = TSoundCues::ClipName(n);
    if (name.empty()) {
        return {nullptr, 0};
    }
    const QResource wav(QStringLiteral(":/sounds/%1.wav").arg(QString::fromStdString(name)));
    if (!wav.isValid() || wav.compressionAlgorithm() != QResource::NoCompression) {
        return {nullptr, 0};
    }
    return {wav.data(), static_cast<size_t>(wav.size())};
}

void SayNoSound(const std::string& reason) {
    std::fprintf(stderr, "brindlex: no sound: %s\n", reason.c_str());
}

} // namespace

// Outside any namespace, as Qt's resource initialiser is.
static void InitSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

TSoundEffects::TSoundEffects(bool on) {
    InitSoundResources();
    FDevice = std::make_unique<TLinuxSoundDevice>(CompiledInClip, TSoundCues::ClipCount);
    FThread = std::make_unique<TSoundThread>(*FDevice, TSoundCues::ClipCount, on, SayNoSound);
    FCues = std::make_unique<TSoundCues>(*FThread);
}

TSoundEffects::~TSoundEffects() {
    FCues.reset();
    FThread.reset();
}

void TSoundEffects::GameStarts() {
    FCues->GameStarts();
}

void TSoundEffects::Play(TSound sound, uint8_t pass) {
    FCues->Play(sound, pass);
}

void TSoundEffects::StopAll() {
    FCues->StopAll();
}

void TSoundEffects::DueIn(uint32_t ms) {
    FCues->DueIn(ms);
}

void TSoundEffects::SetOn(bool on) {
    FCues->SetOn(on);
}
