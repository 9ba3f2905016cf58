#include "frontend/FailureText.h"

#include "frontend/Arguments.h"

#include <string_view>

namespace {

// The translations' context for these texts, as QT_TRANSLATE_NOOP names it.
constexpr const char* Context = "ErrorText";

// The sentence for a failure; nullptr where the system's words speak instead.
const char* Sentence(TWriteFailure failure) {
    switch (failure) {
    case TWriteFailure::FolderNotWritable:
        return QT_TRANSLATE_NOOP("ErrorText", "the folder is not writable");
    case TWriteFailure::FileUnreadable:
        return QT_TRANSLATE_NOOP("ErrorText", "the file cannot be read");
    case TWriteFailure::DiskFull:
        return QT_TRANSLATE_NOOP("ErrorText", "the disk is full");
    case TWriteFailure::DiskReadOnly:
        return QT_TRANSLATE_NOOP("ErrorText", "the disk is read-only");
    case TWriteFailure::NoFolder:
        return QT_TRANSLATE_NOOP("ErrorText", "the folder does not exist");
    case TWriteFailure::TooManyLinks:
        return QT_TRANSLATE_NOOP("ErrorText", "the path has too many symbolic links");
    case TWriteFailure::IsAFolder:
        return QT_TRANSLATE_NOOP("ErrorText", "it is a folder, not a file");
    case TWriteFailure::NotARegularFile:
        return QT_TRANSLATE_NOOP("ErrorText", "it is not a regular file");
    case TWriteFailure::TooLargeToRewrite:
        return QT_TRANSLATE_NOOP("ErrorText",
                                 "the file is larger than 1 MiB, too large to rewrite safely");
    case TWriteFailure::FileReadOnly:
        return QT_TRANSLATE_NOOP("ErrorText", "the file is read-only");
    case TWriteFailure::WouldGrowTooLarge:
        return QT_TRANSLATE_NOOP("ErrorText", "the file would grow larger than 1 MiB");
    // Only the Windows file system reports it.
    case TWriteFailure::InUse:
        return QT_TRANSLATE_NOOP("ErrorText", "the file is in use by another program");
    case TWriteFailure::System:
    case TWriteFailure::Count:
        return nullptr;
    // Names and values the file cannot hold. The game writes none (names are
    // cleaned in the prompt), so only brindlex-ini meets them, in English.
    case TWriteFailure::SectionHoldsBreak:
        return "the section name holds a line break or a NUL character";
    case TWriteFailure::SectionEmpty:
        return "the section name is empty";
    case TWriteFailure::SectionSpaced:
        return "the section name begins or ends with white space";
    case TWriteFailure::KeyHoldsBreak:
        return "the key name holds a line break or a NUL character";
    case TWriteFailure::KeyEmpty:
        return "the key name is empty";
    case TWriteFailure::KeySpaced:
        return "the key name begins or ends with white space";
    case TWriteFailure::KeyHoldsEquals:
        return "the key name holds '='";
    case TWriteFailure::KeyBeginsWithMark:
        return "the key name begins with ';' or '['";
    case TWriteFailure::ValueHoldsBreak:
        return "the value holds a line break or a NUL character";
    }
    return nullptr;
}

// The system's words fit after the colon: "Input/output error" reads
// "input/output error", while an abbreviation ("EOF") stays as it is.
std::string AfterColon(std::string text) {
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' &&
        !(text[1] >= 'A' && text[1] <= 'Z')) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

// The pattern with %1, %2, ... replaced by the values, in one pass, so that a
// value holding "%2" (a path may) stays as it is.
} // namespace

std::string FailureReason(TWriteFailure failure, const std::string& detail,
                          const TTranslate& translate) {
    if (const char* sentence = Sentence(failure)) {
        return translate(Context, sentence);
    }
    return AfterColon(detail);
}

std::string FailureText(const EIniFileException& error, const TTranslate& translate) {
    const std::string reason = FailureReason(error.Failure(), error.Detail(), translate);
    if (reason.empty()) {
        return WithArguments(
            translate(Context, QT_TRANSLATE_NOOP("ErrorText", "Unable to write to %1")),
            {error.FileName()});
    }
    return WithArguments(
        translate(Context, QT_TRANSLATE_NOOP("ErrorText", "Unable to write to %1: %2")),
        {error.FileName(), reason});
}

std::string EnglishFailureText(const EIniFileException& error) {
    return FailureText(error, Untranslated);
}
