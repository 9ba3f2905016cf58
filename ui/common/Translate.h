// The front end's texts through Qt's translators.
#pragma once

#include "frontend/WindowTexts.h"

#include <QString>

#include <string>

// frontend/Texts.h's translator, as Qt's installed translators give it.
std::string QtTranslate(const char* context, const char* source);

QString Tr(TText text);
