/*
 * Loads libpulse once and fills a static table with the functions the PulseAudio sound device
 * calls, from the threaded main loop to the streams. After the first success the library is kept
 * and the same table returned. Statics hold it, and nothing here locks them.
 */
#include "ui/sound/PulseLibrary.h"

#include "ui/platform/SharedLibrary.h"

#include <memory>

namespace {

// The library's file as its package installs it, for every PulseAudio since
// 0.9 (PipeWire's server speaks the same protocol to it).
constexpr const char* Library = "libpulse.so.0";

} // namespace

const TPulseLibrary* LoadPulseLibrary(std::string& reason) {
    static TPulseLibrary pulse{};
    // Null until every function was found; from then on each call returns the table without
    // loading again.
    static const TSharedLibrary* loaded = nullptr;
    if (loaded) {
        return &pulse;
    }
    // reason gets the loader's text when the file cannot be opened.
    std::unique_ptr<TSharedLibrary> library = TSharedLibrary::Open(Library, reason);
    if (!library) {
        return nullptr;
    }
    // Each Take fills one pointer of the table; the chain stops at the first function the library
    // lacks, with reason as "libpulse.so.0 has no NAME".
    const bool complete =
        library->Take("pa_threaded_mainloop_new", pulse.MainloopNew, reason) &&
        library->Take("pa_threaded_mainloop_free", pulse.MainloopFree, reason) &&
        library->Take("pa_threaded_mainloop_start", pulse.MainloopStart, reason) &&
        library->Take("pa_threaded_mainloop_stop", pulse.MainloopStop, reason) &&
        library->Take("pa_threaded_mainloop_lock", pulse.MainloopLock, reason) &&
        library->Take("pa_threaded_mainloop_unlock", pulse.MainloopUnlock, reason) &&
        library->Take("pa_threaded_mainloop_wait", pulse.MainloopWait, reason) &&
        library->Take("pa_threaded_mainloop_signal", pulse.MainloopSignal, reason) &&
        library->Take("pa_threaded_mainloop_get_api", pulse.MainloopApi, reason) &&
        library->Take("pa_proplist_new", pulse.ProplistNew, reason) &&
        library->Take("pa_proplist_sets", pulse.ProplistSets, reason) &&
        library->Take("pa_proplist_free", pulse.ProplistFree, reason) &&
        library->Take("pa_context_new_with_proplist", pulse.ContextNew, reason) &&
        library->Take("pa_context_set_state_callback", pulse.ContextSetStateCallback, reason) &&
        library->Take("pa_context_connect", pulse.ContextConnect, reason) &&
        library->Take("pa_context_get_state", pulse.ContextGetState, reason) &&
        library->Take("pa_context_errno", pulse.ContextErrno, reason) &&
        library->Take("pa_context_disconnect", pulse.ContextDisconnect, reason) &&
        library->Take("pa_context_unref", pulse.ContextUnref, reason) &&
        library->Take("pa_context_rttime_new", pulse.ContextRttimeNew, reason) &&
        library->Take("pa_rtclock_now", pulse.RtclockNow, reason) &&
        library->Take("pa_strerror", pulse.Strerror, reason) &&
        library->Take("pa_stream_new_with_proplist", pulse.StreamNew, reason) &&
        library->Take("pa_stream_set_state_callback", pulse.StreamSetStateCallback, reason) &&
        library->Take("pa_stream_set_underflow_callback", pulse.StreamSetUnderflowCallback,
                      reason) &&
        library->Take("pa_stream_connect_playback", pulse.StreamConnectPlayback, reason) &&
        library->Take("pa_stream_get_state", pulse.StreamGetState, reason) &&
        library->Take("pa_stream_get_buffer_attr", pulse.StreamGetBufferAttr, reason) &&
        library->Take("pa_stream_write", pulse.StreamWrite, reason) &&
        library->Take("pa_stream_trigger", pulse.StreamTrigger, reason) &&
        library->Take("pa_stream_disconnect", pulse.StreamDisconnect, reason) &&
        library->Take("pa_stream_unref", pulse.StreamUnref, reason) &&
        library->Take("pa_operation_unref", pulse.OperationUnref, reason);
    // The library is unloaded as library goes out of scope. The pointers taken so far stay in the
    // table but are never handed out, since loaded stays null, and the next call opens and fills
    // it anew.
    if (!complete) {
        return nullptr;
    }
    // Kept for the rest of the run: the sound that stops is likely to start
    // again.
    loaded = library.release();
    return &pulse;
}
