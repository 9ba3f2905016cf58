// Why a write to the profile could not be made, as a code. The store has no
// words of its own for it: each front end puts the code in a sentence of the
// player's language (frontend/FailureText.h), with the path and, where the
// system described the failure itself, the system's own words.
#pragma once

#include <cstdint>
#include <string>

enum class TWriteFailure : uint8_t {
    // The file and its folder.
    FolderNotWritable, // the folder refused a new file or a rename in it
    FileUnreadable,    // the file itself refused this process
    DiskFull,
    DiskReadOnly,
    NoFolder,
    TooManyLinks,
    IsAFolder,
    NotARegularFile,
    TooLargeToRewrite,
    FileReadOnly,
    WouldGrowTooLarge,
    InUse,  // another program holds the file open (Windows)
    System, // any other failure: the detail holds the system's words for it

    // A name or value that the file cannot hold as it is.
    SectionHoldsBreak,
    SectionEmpty,
    SectionSpaced,
    KeyHoldsBreak,
    KeyEmpty,
    KeySpaced,
    KeyHoldsEquals,
    KeyBeginsWithMark,
    ValueHoldsBreak,

    Count // not a failure: how many there are
};

// A failure as the file system reports it.
struct TFileFailure {
    TWriteFailure Code = TWriteFailure::System;
    // The system's own description, in the system's language ("Input/output
    // error"); empty when the refusal is the store's own (a file too large).
    std::string Detail;
};
