/*
 * Drives XAudio2 for the sound thread in stages. ThreadBegins joins COM, and StartSystem loads the
 * engine DLL and creates the engine. Open checks for a default output, then makes the mastering
 * voice and one source voice per channel. Prepare parses a clip into FReady before Start plays it
 * on any voice with nothing queued. Close undoes Open and StopSystem undoes everything, and both
 * may be called again.
 */
#include "win32/sound/XAudio2SoundDevice.h"

#include <mmdeviceapi.h>
#include <objbase.h>
#include <xaudio2.h>

#include <algorithm>
#include <cstdio>

namespace {

using TXAudio2Create = HRESULT(WINAPI*)(IXAudio2**, UINT32, XAUDIO2_PROCESSOR);

// Windows 10 and 11 have the first; Windows 8 only the second, with the same
// interface.
constexpr const wchar_t* Libraries[] = {L"xaudio2_9.dll", L"xaudio2_8.dll"};

// Gives, for example, "XAudio2: XAudio2Create failed (0x80004002)"; snprintf cuts anything longer
// than the 96-byte buffer.
std::string Failure(const char* what, HRESULT result) {
    char text[96];
    std::snprintf(text, sizeof text, "XAudio2: %s failed (0x%08lX)", what,
                  static_cast<unsigned long>(result));
    return text;
}

// Mono 16-bit PCM: each frame is 2 bytes, so 22050 Hz gives 44100 bytes a second.
WAVEFORMATEX Format(uint32_t rate) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = rate * 2;
    return format;
}

// Whether Windows has an output to play to. Asked first, as Wine's XAudio2
// (FAudio) reads through a null pointer when a mastering voice is made with no
// output at all, where Windows' own fails cleanly.
bool HasOutput(std::string& reason) {
    // Only confirms that a default render endpoint exists; both COM objects are released before
    // returning, and reason names the step that failed.
    IMMDeviceEnumerator* devices = nullptr;
    HRESULT result =
        CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                         __uuidof(IMMDeviceEnumerator), reinterpret_cast<void**>(&devices));
    if (FAILED(result) || devices == nullptr) {
        reason = Failure("listing the sound outputs", result);
        return false;
    }
    IMMDevice* output = nullptr;
    result = devices->GetDefaultAudioEndpoint(eRender, eConsole, &output);
    devices->Release();
    if (FAILED(result) || output == nullptr) {
        reason = Failure("opening the sound output", result);
        return false;
    }
    output->Release();
    return true;
}

} // namespace

TXAudio2SoundDevice::TXAudio2SoundDevice(TClipSource clips, size_t count)
    : FClips(std::move(clips)), FReady(count) {}

TXAudio2SoundDevice::~TXAudio2SoundDevice() {
    StopSystem();
}

void TXAudio2SoundDevice::ThreadBegins() {
    // S_OK and S_FALSE both count as success, and each needs the CoUninitialize that ThreadEnds
    // makes.
    FCom = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
}

void TXAudio2SoundDevice::ThreadEnds() {
    if (FCom) {
        CoUninitialize();
        FCom = false;
    }
}

bool TXAudio2SoundDevice::StartSystem(std::string& reason) {
    // Already started: the loaded DLL and the engine are kept.
    if (FEngine != nullptr) {
        return true;
    }
    for (const wchar_t* name : Libraries) {
        // From the system's folder only: never a DLL of that name lying
        // beside the program.
        FLibrary = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (FLibrary != nullptr) {
            FLibraryName = name;
            break;
        }
    }
    if (FLibrary == nullptr) {
        reason = "XAudio2: neither xaudio2_9.dll nor xaudio2_8.dll is installed";
        return false;
    }
    // Through a function type of no arguments, as a FARPROC is meant to be cast.
    const auto create = reinterpret_cast<TXAudio2Create>(
        reinterpret_cast<void (*)()>(GetProcAddress(FLibrary, "XAudio2Create")));
    // A DLL without the export is reported as E_NOINTERFACE.
    const HRESULT result =
        create != nullptr ? create(&FEngine, 0, XAUDIO2_DEFAULT_PROCESSOR) : E_NOINTERFACE;
    if (FAILED(result) || FEngine == nullptr) {
        reason = Failure("XAudio2Create", result);
        // FEngine is cleared so that StopSystem releases no engine; it still unloads the DLL and
        // clears the name.
        FEngine = nullptr;
        StopSystem();
        return false;
    }
    return true;
}

void TXAudio2SoundDevice::StopSystem() {
    Close();
    // Parsed clips are dropped, so after a restart Prepare reads them from the clip source afresh.
    std::fill(FReady.begin(), FReady.end(), std::nullopt);
    if (FEngine != nullptr) {
        FEngine->Release();
        FEngine = nullptr;
    }
    if (FLibrary != nullptr) {
        FreeLibrary(FLibrary);
        FLibrary = nullptr;
        FLibraryName.clear();
    }
}

bool TXAudio2SoundDevice::Open(std::string& reason) {
    // A second Open while the mastering voice exists returns at once.
    if (FMaster != nullptr) {
        return true;
    }
    if (!HasOutput(reason)) {
        return false;
    }
    // The output Windows has as its default now, in its own format: the
    // engine converts the clips to it.
    HRESULT result = FEngine->CreateMasteringVoice(&FMaster);
    if (FAILED(result)) {
        reason = Failure("opening the sound output", result);
        FMaster = nullptr;
        return false;
    }
    const WAVEFORMATEX format = Format(Rate);
    // Every voice starts at Rate. A failure destroys the voices already made and the master
    // through Close, so nothing is left half open.
    for (TVoice& voice : FVoices) {
        result = FEngine->CreateSourceVoice(&voice.Voice, &format);
        if (FAILED(result)) {
            reason = Failure("making a voice", result);
            voice.Voice = nullptr;
            Close();
            return false;
        }
        voice.Rate = Rate;
    }
    return true;
}

void TXAudio2SoundDevice::Close() {
    for (TVoice& voice : FVoices) {
        if (voice.Voice != nullptr) {
            voice.Voice->DestroyVoice();
            voice.Voice = nullptr;
        }
    }
    if (FMaster != nullptr) {
        FMaster->DestroyVoice();
        FMaster = nullptr;
    }
}

bool TXAudio2SoundDevice::Prepare(size_t clip) {
    // at throws for a clip number not below the count given to the constructor.
    std::optional<TWaveClip>& ready = FReady.at(clip);
    if (!ready) {
        const TClip wav = FClips(clip);
        ready = ReadWaveClip(wav.data, wav.size);
        // A rate outside XAudio2's limits is dropped here, so Start never asks a voice for it.
        if (ready &&
            (ready->Rate < XAUDIO2_MIN_SAMPLE_RATE || ready->Rate > XAUDIO2_MAX_SAMPLE_RATE)) {
            ready.reset(); // no voice takes it
        }
    }
    return ready.has_value();
}

TSoundDuration TXAudio2SoundDevice::Length(size_t clip) const {
    const std::optional<TWaveClip>& ready = FReady.at(clip);
    if (!ready) {
        return {};
    }
    // The sample count times a million over the rate, in 64 bits: 44100 bytes at 22050 Hz are
    // 22050 samples, giving 1000000.
    return TSoundDuration(static_cast<int64_t>(ready->Bytes / 2) * 1000000 / ready->Rate);
}

bool TXAudio2SoundDevice::QueuesNothing(IXAudio2SourceVoice* voice) {
    XAUDIO2_VOICE_STATE state{};
    // The count of samples played is not needed here, only whether any buffer is still queued.
    voice->GetState(&state, XAUDIO2_VOICE_NOSAMPLESPLAYED);
    return state.BuffersQueued == 0;
}

bool TXAudio2SoundDevice::Start(size_t clip) {
    const std::optional<TWaveClip>& ready = FReady.at(clip);
    if (!ready || FMaster == nullptr) {
        return false;
    }
    // The first voice with no buffer queued takes the clip; with every channel busy, the clip is
    // not played.
    const auto free = std::find_if(FVoices.begin(), FVoices.end(), [](const TVoice& voice) {
        return voice.Voice != nullptr && QueuesNothing(voice.Voice);
    });
    if (free == FVoices.end()) {
        return false;
    }
    // A voice's rate may change only while it holds no buffer, as here.
    if (free->Rate != ready->Rate) {
        if (FAILED(free->Voice->SetSourceSampleRate(ready->Rate))) {
            return false;
        }
        free->Rate = ready->Rate;
    }
    XAUDIO2_BUFFER buffer{};
    // END_OF_STREAM marks the clip as whole: once it ends, the voice queues nothing and is free
    // for the next clip.
    buffer.Flags = XAUDIO2_END_OF_STREAM;
    buffer.AudioBytes = static_cast<UINT32>(ready->Bytes);
    // The voice reads the samples in place from FReady's clip, with no copy made.
    buffer.pAudioData = ready->Samples;
    if (FAILED(free->Voice->SubmitSourceBuffer(&buffer))) {
        return false;
    }
    // The engine takes both at its next pass, together.
    return SUCCEEDED(free->Voice->Start(0));
}

void TXAudio2SoundDevice::HaltAll() {
    for (TVoice& voice : FVoices) {
        if (voice.Voice != nullptr) {
            // Stop, then flush, so the queued buffer is dropped and the voice can be found free
            // again.
            voice.Voice->Stop(0);
            voice.Voice->FlushSourceBuffers();
        }
    }
}

bool TXAudio2SoundDevice::Playing() const {
    // A voice still holding a buffer counts as playing, even if it has been stopped.
    return std::any_of(FVoices.begin(), FVoices.end(), [](const TVoice& voice) {
        return voice.Voice != nullptr && !QueuesNothing(voice.Voice);
    });
}
