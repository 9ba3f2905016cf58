/*
 * Returns the English source text unchanged, ignoring its context.
 */
#include "frontend/Texts.h"

std::string Untranslated(const char*, const char* source) {
    return source;
}
