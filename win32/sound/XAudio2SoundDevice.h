// The sound device through XAudio2, the mixing engine Windows has for games:
// the engine is the sound system, its mastering voice the open device (the
// output Windows has as its default at that moment), and a source voice each
// channel. A clip is submitted whole and the engine plays it to its end on a
// thread of its own, so a busy program cannot cut a gap into it. The engine's
// DLL is loaded when the sound first starts (xaudio2_9.dll of Windows 10 and
// 11, else xaudio2_8.dll of Windows 8): the program imports none, and on a
// system without it the game plays silently.
#pragma once

#include "frontend/sound/SoundClip.h"
#include "frontend/sound/SoundDevice.h"
#include "win32/sound/WaveClip.h"

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

struct IXAudio2;
struct IXAudio2MasteringVoice;
struct IXAudio2SourceVoice;

class TXAudio2SoundDevice : public TSoundDevice {
public:
    // The source voices' format: that of the game's clips. A clip of another
    // rate plays at its own (the voice is set to it); one of another kind is
    // not played.
    static constexpr uint32_t Rate = 22050;

    // Clips 0 to count - 1, read from clips when first made ready.
    TXAudio2SoundDevice(TClipSource clips, size_t count);
    ~TXAudio2SoundDevice() override;
    TXAudio2SoundDevice(const TXAudio2SoundDevice&) = delete;
    TXAudio2SoundDevice& operator=(const TXAudio2SoundDevice&) = delete;

    // XAudio2 is a COM library: the thread that drives it joins the
    // process's multithreaded apartment.
    void ThreadBegins() override;
    void ThreadEnds() override;
    bool StartSystem(std::string& reason) override;
    void StopSystem() override;
    bool Open(std::string& reason) override;
    void Close() override;
    bool Prepare(size_t clip) override;
    TSoundDuration Length(size_t clip) const override;
    bool Start(size_t clip) override;
    void HaltAll() override;
    bool Playing() const override;

    // Which DLL the system was started from ("xaudio2_9.dll"); empty while
    // it is stopped.
    const std::wstring& Library() const { return FLibraryName; }

private:
    struct TVoice {
        IXAudio2SourceVoice* Voice = nullptr;
        uint32_t Rate = 0;
    };
    static bool QueuesNothing(IXAudio2SourceVoice* voice);

    const TClipSource FClips;
    HMODULE FLibrary = nullptr;
    std::wstring FLibraryName;
    IXAudio2* FEngine = nullptr;
    IXAudio2MasteringVoice* FMaster = nullptr;
    std::array<TVoice, Channels> FVoices{};
    std::vector<std::optional<TWaveClip>> FReady; // by clip; empty until made ready
    bool FCom = false;                            // this thread joined COM
};
