#include "win32/sound/SoundEffects.h"

#include "frontend/sound/SoundCues.h"
#include "frontend/sound/SoundThread.h"
#include "win32/Unicode.h"
#include "win32/sound/XAudio2SoundDevice.h"

#include <string>

namespace {

// A player has no console to read: the reason goes to the debugger's output
// (DebugView shows it), and the game plays on silently.
void SayNoSound(const std::string& reason) {
    OutputDebugStringW(Wide("Brindlex: no sound: " + reason + "\n").c_str());
}

} // namespace

TClip CompiledInClip(size_t n) {
    const std::string name = TSoundCues::ClipName(n);
    if (name.empty()) {
        return {nullptr, 0};
    }
    // A resource lies in the program's image for as long as it runs:
    // looking it up reads nothing of the clip itself.
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, Wide(name).c_str(), RT_RCDATA);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return {nullptr, 0};
    }
    return {data, SizeofResource(module, found)};
}

TSoundEffects::TSoundEffects(bool on) {
    FDevice = std::make_unique<TXAudio2SoundDevice>(CompiledInClip, TSoundCues::ClipCount);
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

TSoundCounts TSoundEffects::Settled() {
    FThread->Settle();
    return FThread->Counts();
}
