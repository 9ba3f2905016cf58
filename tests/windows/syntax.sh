#!/usr/bin/env bash
# The code that the Windows build will share compiles there: every source
# file of core/, frontend/ and the portable part of store/ (its platform
# folders aside) with Debian's mingw-w64, <windows.h> and <mmsystem.h>
# included first as a Win32 front end includes them, and warning-free. Before
# that, none of these files includes a header beyond the C++ standard
# library's: the system's calls belong in a platform folder. Syntax only:
# nothing is linked or run.
# Usage: syntax.sh SOURCE-DIR
set -euo pipefail
cd "$1"
cxx=x86_64-w64-mingw32-g++-posix
shopt -s nullglob
portable=(core/*.h core/*.cpp frontend/*.h frontend/*.cpp store/*.h store/*.cpp)
sources=(core/*.cpp frontend/*.cpp store/*.cpp)

# The standard library's headers have no ".h"; those of the system and of
# other libraries have.
if grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*<[^>]*\.h>' "${portable[@]}"; then
    echo "FAIL: portable code includes the headers above; move the calls behind an" \
        "interface with one implementation per platform folder" >&2
    exit 1
fi

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "FAIL: $cxx is missing; install g++-mingw-w64-x86-64 (scripts/setup does)" >&2
    exit 1
fi
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Wshadow -Werror
    -include windows.h -include mmsystem.h -I.)
if ! printf '%s\n' "${sources[@]}" | xargs -P 2 -I '{}' "$cxx" "${flags[@]}" '{}'; then
    echo "FAIL: the files above do not compile with $cxx beside <windows.h>" >&2
    exit 1
fi
echo "windows: ${#sources[@]} files of core/, frontend/ and store/ compile with $cxx" \
    "beside <windows.h>"
