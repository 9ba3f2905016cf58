#include "ui/sound/PulseLibrary.h"

#include "ui/platform/SharedLibrary.h"

#include <memory>

namespace {

// The library's file as its package installs it, for every PulseAudio since
// 0.9 (PipeWire's server speaks the same protocol to it).
constexpr const char* Library = "libpulse.so.0";

template <typename TFunction>
bool Take(const TSharedLibrary& library, const char* name, TFunction& function,
          std::string& reason) {
    if (!library.Take(name, function)) {
        reason = std::string(Library) + " has no " + name;
        return false;
    }
    return true;
}

} // namespace

const TPulseLibrary* LoadPulseLibrary(std::string& reason) {
    static TPulseLibrary pulse{};
    static const TSharedLibrary* loaded = nullptr;
    if (loaded) {
        return &pulse;
    }
    std::unique_ptr<TSharedLibrary> library = TSharedLibrary::Open(Library, reason);
    if (!library) {
        return nullptr;
    }
    const bool complete =
        Take(*library, "pa_threaded_mainloop_new", pulse.MainloopNew, reason) &&
        Take(*library, "pa_threaded_mainloop_free", pulse.MainloopFree, reason) &&
        Take(*library, "pa_threaded_mainloop_start", pulse.MainloopStart, reason) &&
        Take(*library, "pa_threaded_mainloop_stop", pulse.MainloopStop, reason) &&
        Take(*library, "pa_threaded_mainloop_lock", pulse.MainloopLock, reason) &&
        Take(*library, "pa_threaded_mainloop_unlock", pulse.MainloopUnlock, reason) &&
        Take(*library, "pa_threaded_mainloop_wait", pulse.MainloopWait, reason) &&
        Take(*library, "pa_threaded_mainloop_signal", pulse.MainloopSignal, reason) &&
        Take(*library, "pa_threaded_mainloop_get_api", pulse.MainloopApi, reason) &&
        Take(*library, "pa_proplist_new", pulse.ProplistNew, reason) &&
        Take(*library, "pa_proplist_sets", pulse.ProplistSets, reason) &&
        Take(*library, "pa_proplist_free", pulse.ProplistFree, reason) &&
        Take(*library, "pa_context_new_with_proplist", pulse.ContextNew, reason) &&
        Take(*library, "pa_context_set_state_callback", pulse.ContextSetStateCallback, reason) &&
        Take(*library, "pa_context_connect", pulse.ContextConnect, reason) &&
        Take(*library, "pa_context_get_state", pulse.ContextGetState, reason) &&
        Take(*library, "pa_context_errno", pulse.ContextErrno, reason) &&
        Take(*library, "pa_context_disconnect", pulse.ContextDisconnect, reason) &&
        Take(*library, "pa_context_unref", pulse.ContextUnref, reason) &&
        Take(*library, "pa_context_rttime_new", pulse.ContextRttimeNew, reason) &&
        Take(*library, "pa_rtclock_now", pulse.RtclockNow, reason) &&
        Take(*library, "pa_strerror", pulse.Strerror, reason) &&
        Take(*library, "pa_stream_new_with_proplist", pulse.StreamNew, reason) &&
        Take(*library, "pa_stream_set_state_callback", pulse.StreamSetStateCallback, reason) &&
        Take(*library, "pa_stream_set_underflow_callback", pulse.StreamSetUnderflowCallback,
             reason) &&
        Take(*library, "pa_stream_connect_playback", pulse.StreamConnectPlayback, reason) &&
        Take(*library, "pa_stream_get_state", pulse.StreamGetState, reason) &&
        Take(*library, "pa_stream_get_buffer_attr", pulse.StreamGetBufferAttr, reason) &&
        Take(*library, "pa_stream_write", pulse.StreamWrite, reason) &&
        Take(*library, "pa_stream_trigger", pulse.StreamTrigger, reason) &&
        Take(*library, "pa_stream_disconnect", pulse.StreamDisconnect, reason) &&
        Take(*library, "pa_stream_unref", pulse.StreamUnref, reason) &&
        Take(*library, "pa_operation_unref", pulse.OperationUnref, reason);
    if (!complete) {
        return nullptr;
    }
    // Kept for the rest of the run: the sound that stops is likely to start
    // again.
    loaded = library.release();
    return &pulse;
}
