// Helpers for the profile tests: a folder's names, and running programs, one
// with its output captured or several at once, on POSIX systems and on
// Windows alike.
#pragma once

#include "tests/TestFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace storetest {

// The names in a directory, sorted.
inline std::vector<std::string> ListDirectory(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct RunResult {
    int exitCode = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

#ifdef _WIN32

inline std::wstring WideText(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return wide;
}

// The command line that gives the program back argv, by the rules of
// CommandLineToArgvW: quoted, a quotation mark and the backslashes before it
// escaped.
inline std::wstring CommandLine(const std::vector<std::string>& argv) {
    std::wstring line;
    for (const std::string& arg : argv) {
        if (!line.empty()) {
            line += L' ';
        }
        line += L'"';
        std::size_t backslashes = 0;
        for (const wchar_t c : WideText(arg)) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        line.append(2 * backslashes, L'\\');
        line += L'"';
    }
    return line;
}

// A program started with the given standard handles (none: the test's own);
// waited for by Finish, or when it goes.
class TProgram {
public:
    explicit TProgram(const std::vector<std::string>& argv, HANDLE in = nullptr,
                      HANDLE out = nullptr, HANDLE err = nullptr) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (in != nullptr) {
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdInput = in;
            startup.hStdOutput = out;
            startup.hStdError = err;
        }
        std::wstring line = CommandLine(argv);
        PROCESS_INFORMATION process{};
        if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, in != nullptr, 0, nullptr,
                             nullptr, &startup, &process)) {
            ::CloseHandle(process.hThread);
            FProcess = process.hProcess;
        }
    }
    ~TProgram() { Finish(); }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // Its exit code; -1 when it could not be started.
    int Finish() {
        if (FProcess != nullptr) {
            DWORD code = 0;
            ::WaitForSingleObject(FProcess, INFINITE);
            FExitCode = ::GetExitCodeProcess(FProcess, &code) ? static_cast<int>(code) : -1;
            ::CloseHandle(FProcess);
            FProcess = nullptr;
        }
        return FExitCode;
    }

private:
    HANDLE FProcess = nullptr;
    int FExitCode = -1;
};

// Runs a program with the given standard input, capturing its output in
// files of the scratch directory.
inline RunResult RunProgram(const testfiles::TempDirectory& scratch,
                            const std::vector<std::string>& argv, const std::string& input = "") {
    const std::string paths[] = {scratch / ".run-in", scratch / ".run-out", scratch / ".run-err"};
    testfiles::WriteFile(paths[0], input);
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE handles[3];
    for (int i = 0; i < 3; ++i) {
        handles[i] =
            ::CreateFileW(WideText(paths[i]).c_str(), i == 0 ? GENERIC_READ : GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                          i == 0 ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    RunResult result;
    result.exitCode = TProgram(argv, handles[0], handles[1], handles[2]).Finish();
    for (HANDLE handle : handles) {
        ::CloseHandle(handle);
    }
    result.out = testfiles::ReadFile(paths[1]);
    result.err = testfiles::ReadFile(paths[2]);
    for (const std::string& path : paths) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return result;
}

#else

// A program started with the test's standard handles; waited for by Finish,
// or when it goes.
class TProgram {
public:
    explicit TProgram(const std::vector<std::string>& argv) {
        FPid = ::fork();
        if (FPid == 0) {
            Exec(argv);
        }
    }
    ~TProgram() { Finish(); }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // Its exit status; -1 when it did not exit normally or could not start.
    int Finish() {
        if (FPid > 0) {
            int status = 0;
            if (::waitpid(FPid, &status, 0) == FPid && WIFEXITED(status)) {
                FExitCode = WEXITSTATUS(status);
            }
            FPid = -1;
        }
        return FExitCode;
    }

    [[noreturn]] static void Exec(const std::vector<std::string>& argv) {
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }

private:
    pid_t FPid = -1;
    int FExitCode = -1;
};

// Runs a program with the given standard input, capturing its output in
// files of the scratch directory.
inline RunResult RunProgram(const testfiles::TempDirectory& scratch,
                            const std::vector<std::string>& argv, const std::string& input = "") {
    const std::string inPath = scratch / ".run-in";
    const std::string outPath = scratch / ".run-out";
    const std::string errPath = scratch / ".run-err";
    testfiles::WriteFile(inPath, input);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen(inPath.c_str(), "rb", stdin) ||
            !std::freopen(outPath.c_str(), "wb", stdout) ||
            !std::freopen(errPath.c_str(), "wb", stderr)) {
            ::_exit(126);
        }
        TProgram::Exec(argv);
    }
    RunResult result;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.out = testfiles::ReadFile(outPath);
    result.err = testfiles::ReadFile(errPath);
    for (const std::string& path : {inPath, outPath, errPath}) {
        ::unlink(path.c_str());
    }
    return result;
}

#endif

} // namespace storetest
