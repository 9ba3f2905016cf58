// PulseAudio's client library, loaded when the sound first starts rather than
// with the program: it brings a score of libraries with it, which a player
// with the sound switched off never needs.
#pragma once

#include <pulse/pulseaudio.h>

#include <string>

struct TPulseLibrary {
    decltype(&::pa_threaded_mainloop_new) MainloopNew;
    decltype(&::pa_threaded_mainloop_free) MainloopFree;
    decltype(&::pa_threaded_mainloop_start) MainloopStart;
    decltype(&::pa_threaded_mainloop_stop) MainloopStop;
    decltype(&::pa_threaded_mainloop_lock) MainloopLock;
    decltype(&::pa_threaded_mainloop_unlock) MainloopUnlock;
    decltype(&::pa_threaded_mainloop_wait) MainloopWait;
    decltype(&::pa_threaded_mainloop_signal) MainloopSignal;
    decltype(&::pa_threaded_mainloop_get_api) MainloopApi;
    decltype(&::pa_proplist_new) ProplistNew;
    decltype(&::pa_proplist_sets) ProplistSets;
    decltype(&::pa_proplist_free) ProplistFree;
    decltype(&::pa_context_new_with_proplist) ContextNew;
    decltype(&::pa_context_set_state_callback) ContextSetStateCallback;
    decltype(&::pa_context_connect) ContextConnect;
    decltype(&::pa_context_get_state) ContextGetState;
    decltype(&::pa_context_errno) ContextErrno;
    decltype(&::pa_context_disconnect) ContextDisconnect;
    decltype(&::pa_context_unref) ContextUnref;
    decltype(&::pa_context_rttime_new) ContextRttimeNew;
    decltype(&::pa_rtclock_now) RtclockNow;
    decltype(&::pa_strerror) Strerror;
    decltype(&::pa_stream_new_with_proplist) StreamNew;
    decltype(&::pa_stream_set_state_callback) StreamSetStateCallback;
    decltype(&::pa_stream_set_underflow_callback) StreamSetUnderflowCallback;
    decltype(&::pa_stream_connect_playback) StreamConnectPlayback;
    decltype(&::pa_stream_get_state) StreamGetState;
    decltype(&::pa_stream_get_buffer_attr) StreamGetBufferAttr;
    decltype(&::pa_stream_write) StreamWrite;
    decltype(&::pa_stream_trigger) StreamTrigger;
    decltype(&::pa_stream_disconnect) StreamDisconnect;
    decltype(&::pa_stream_unref) StreamUnref;
    decltype(&::pa_operation_unref) OperationUnref;
};

// The library, loaded at the first call and kept; nullptr, with the reason,
// when it cannot be loaded. Safe from any one thread at a time.
const TPulseLibrary* LoadPulseLibrary(std::string& reason);
