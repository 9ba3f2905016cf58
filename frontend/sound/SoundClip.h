// A sound as the bytes of its WAV file, which a front end holds for the whole
// run (compiled into the program): the sound's rules know clips by number
// only, and a sound device asks for a clip's bytes when it first needs them.
#pragma once

#include <cstddef>
#include <functional>

struct TClip {
    const void* data;
    size_t size;
};

// Gives clip number n; asked on the sound's thread when the clip is first
// played or read ahead (and again after the sound was switched off and on),
// so that the bytes of a sound never played are never read. An empty clip is
// not played.
using TClipSource = std::function<TClip(size_t n)>;
