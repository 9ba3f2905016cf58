// A name for the calling thread, so that a profiler, a debugger and the
// system's process list tell the program's threads apart.
#pragma once

// At most 15 characters are kept.
void NameThisThread(const char* name);
