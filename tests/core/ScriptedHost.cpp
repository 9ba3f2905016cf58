/*
 * Plays the desktop for a whole game. Each call the game makes is checked for range, mirrored into
 * Screen, PreviewScreen or CounterTexts, and appended to Calls by Record, which then runs
 * AfterEachCall. Actions wait in FActions, keyed by virtual time and then by FSequence, so actions
 * due at the same time run in the order At added them. They run only when the game dispatches
 * events, or when SleepUntilEvent with WakeEarly jumps the clock to them. SetWell and WellText
 * convert between a well written as text and Board.
 */
#include "tests/core/ScriptedHost.h"

#include <sstream>
#include <stdexcept>

namespace {

// The pictures the game may draw: the blank cell and the six jewels, and the
// seven vanish frames.
void CheckPicture(TCellPicture picture) {
    // The jewel table accepts every index up to JewelKinds, 0 (the blank cell) included, while
    // vanish frames count from 1.
    const bool jewel = picture.Table == TCellPicture::TTable::Jewel && picture.Index <= JewelKinds;
    const bool frame = picture.Table == TCellPicture::TTable::Vanish && picture.Index >= 1 &&
                       picture.Index <= VanishFrameCount;
    if (!jewel && !frame) {
        throw std::logic_error("the game drew a picture that is not in its tables");
    }
}

char TableCode(TCellPicture picture) {
    return picture.Table == TCellPicture::TTable::Jewel ? 'J' : 'V';
}

// Jewel k becomes the digit k, and vanish frame f becomes a letter from 'a', so frame 7 gives 'g'.
char ScreenCode(TCellPicture picture) {
    return picture.Table == TCellPicture::TTable::Jewel
               ? static_cast<char>('0' + picture.Index)
               : static_cast<char>('a' + picture.Index - 1);
}

} // namespace

ScriptedHost::ScriptedHost() : TGame({*this, *this, *this, *this}) {
    // A space marks a cell never drawn, which a drawn blank cell ('0') can be told apart from.
    for (auto& column : Screen) {
        for (auto& cell : column) {
            cell = ' ';
        }
    }
    for (auto& cell : PreviewScreen) {
        cell = ' ';
    }
    // Each host has a scratch folder of its own, so no profile exists until a test writes one or
    // points ProfileFile at another host's file.
    ProfileFile = FScratch / "Brindlex.ini";
}

void ScriptedHost::At(uint64_t ms, std::function<void()> action) {
    FActions.emplace(std::make_pair(ms, FSequence++), std::move(action));
}

std::vector<std::string> ScriptedHost::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> result;
    for (const auto& call : Calls) {
        // A call shorter than the prefix compares unequal and is skipped, while an empty prefix
        // matches every call.
        if (call.compare(0, prefix.size(), prefix) == 0) {
            result.push_back(call);
        }
    }
    return result;
}

std::string ScriptedHost::ScreenRows() const {
    std::string rows;
    for (int r = 1; r <= WellRows; ++r) {
        for (int c = 1; c <= WellColumns; ++c) {
            // A drawn blank cell reads '.', and a cell never drawn stays a space.
            rows += Screen[c][r] == '0' ? '.' : Screen[c][r];
        }
        rows += '\n';
    }
    return rows;
}

void ScriptedHost::Record(std::string call) {
    Calls.push_back(std::move(call));
    // The check runs after the call is recorded, so it sees that call in Calls.
    if (AfterEachCall) {
        AfterEachCall();
    }
}

void ScriptedHost::PaintCell(int32_t col, int32_t row, TCellPicture picture) {
    CheckPicture(picture);
    // Rows have no lower bound, so pictures above the well pass and are recorded without reaching
    // Screen.
    if (col < 1 || col > WellColumns || row > WellRows) {
        throw std::logic_error("a picture drawn off the cells of the well: " + std::to_string(col) +
                               "," + std::to_string(row));
    }
    if (row >= 1) { // rows 0 and above show nothing
        Screen[col][row] = ScreenCode(picture);
    }
    Record("W " + std::to_string(col) + " " + std::to_string(row) + " " + TableCode(picture) + " " +
           std::to_string(picture.Index));
}

void ScriptedHost::PaintPreview(int32_t place, uint8_t kind) {
    // Kind 0 is rejected here; the preview is emptied only through ClearPreview.
    if (place < 0 || place > 2 || kind < 1 || kind > JewelKinds) {
        throw std::logic_error("a preview picture off its three places");
    }
    PreviewScreen[place] = static_cast<char>('0' + kind);
    Record("P " + std::to_string(place) + " J " + std::to_string(kind));
}

void ScriptedHost::ClearPreview() {
    for (auto& cell : PreviewScreen) {
        // Cleared places read '0', unlike the ' ' of places never drawn.
        cell = '0';
    }
    Record("clear");
}

void ScriptedHost::ShowCounters(uint32_t score, uint32_t jewels, uint32_t level) {
    CounterTexts[0] = std::to_string(score);
    CounterTexts[1] = std::to_string(jewels);
    CounterTexts[2] = std::to_string(level);
    Record("counters " + CounterTexts[0] + " " + CounterTexts[1] + " " + CounterTexts[2]);
}

void ScriptedHost::EnableGameMenu(bool gameRunning) {
    GameMenuOn = gameRunning;
    Record(gameRunning ? "menu game" : "menu idle");
}

void ScriptedHost::RunDueActions() {
    while (!FActions.empty() && FActions.begin()->first.first <= FClock) {
        // The action is taken out before it runs, so it may schedule more actions or dispatch
        // events again without running twice.
        auto action = std::move(FActions.begin()->second);
        FActions.erase(FActions.begin());
        action();
    }
}

void ScriptedHost::ProcessMessages() {
    Record("events");
    RunDueActions();
}

void ScriptedHost::Advance(uint64_t ms) {
    FClock += ms;
    // The clock has already moved when this throws.
    if (FClock > TimeLimit) {
        throw std::runtime_error("the game ran past the test's time limit");
    }
}

void ScriptedHost::SleepUntilEvent(uint32_t msUntilStep) {
    Record("wait");
    // Without WakeEarly every wait costs 15 ms, whatever msUntilStep says, and due actions wait
    // for the next ProcessMessages.
    if (!WakeEarly) {
        Advance(15);
        return;
    }
    // Like a host that sleeps until an event arrives or the next step is due,
    // and handles the events that woke it.
    uint64_t target = UINT64_MAX;
    // UINT32_MAX means the game has no step due.
    if (msUntilStep != UINT32_MAX) {
        target = FClock + msUntilStep;
    }
    if (!FActions.empty()) {
        // An overdue action never moves the clock back: one due at 100 with the clock at 130 gives
        // a target of 130 and Advance(0).
        target = std::min(target, std::max(FClock, FActions.begin()->first.first));
    }
    if (target == UINT64_MAX) {
        throw std::runtime_error("the game would wait for ever: nothing is scheduled");
    }
    Advance(target - FClock);
    RunDueActions();
}

void ScriptedHost::Sleep(uint32_t ms) {
    Record("sleep " + std::to_string(ms));
    Advance(ms);
}

bool ScriptedHost::QueryPerformanceCounter(int64_t& counter) {
    counter = Counter;
    return HasCounter;
}

std::string ScriptedHost::InputQuery(int place, uint32_t score, const std::string& value) {
    Record("prompt #" + std::to_string(place) + " " + std::to_string(score) + "|" + value);
    if (WhilePromptOpen) {
        WhilePromptOpen();
    }
    // Returning the pre-filled value is how a cancel or closing program is played; WhilePromptOpen
    // has already run either way.
    if (TerminatedFlag || !PromptAnswer) {
        return value;
    }
    return *PromptAnswer;
}

void ScriptedHost::Play(TSound sound, uint8_t pass) {
    switch (sound) {
    case TSound::Move:
        Record("sound move");
        break;
    case TSound::Rotate:
        Record("sound rotate");
        break;
    case TSound::Land:
        Record("sound land");
        break;
    case TSound::Vanish:
        Record("sound vanish " + std::to_string(pass));
        break;
    case TSound::LevelUp:
        Record("sound levelup");
        break;
    case TSound::EndOfGame:
        Record("sound gameover");
        break;
    case TSound::HighScore:
        Record("sound highscore");
        break;
    }
}

// Every cell starts as a wall, so only columns 1 to 6 of rows 1 to 13 change. Blank lines are
// skipped, leading spaces are dropped and characters past the sixth are ignored; ".12..." sets
// column 1 empty and columns 2 and 3 to jewels 1 and 2.
void SetWell(const std::string& rows) {
    for (auto& column : Board) {
        for (auto& cell : column) {
            cell = CellWall;
        }
    }
    std::istringstream lines(rows);
    std::string line;
    int r = 0;
    while (std::getline(lines, line)) {
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos) {
            continue;
        }
        line = line.substr(first);
        // The row count rises before the check, so a fourteenth line throws.
        if (++r > WellRows || line.size() < static_cast<size_t>(WellColumns)) {
            throw std::invalid_argument("a well is 13 rows of 6 cells");
        }
        for (int c = 1; c <= WellColumns; ++c) {
            const char ch = line[static_cast<size_t>(c - 1)];
            Board[c][r] = ch == '.' ? CellEmpty : static_cast<uint8_t>(ch - '0');
        }
    }
    if (r != WellRows) {
        throw std::invalid_argument("a well is 13 rows of 6 cells");
    }
}

std::string WellText() {
    std::string rows;
    for (int r = 1; r <= WellRows; ++r) {
        for (int c = 1; c <= WellColumns; ++c) {
            rows += Board[c][r] == CellEmpty ? '.' : static_cast<char>('0' + Board[c][r]);
        }
        rows += '\n';
    }
    return rows;
}
