// Prints the game window's geometry as the code has it, so that the tests and
// the bench take it from here rather than restating it: "sh" writes shell
// variables, "h" a C++ header without Qt.
// Usage: print_geometry sh|h FILE
#include "core/GameState.h"
#include "ui/ClientArea.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct TValue {
    const char* Shell;
    const char* Cpp;
    int Value;
    const char* Meaning;
};

constexpr TValue Values[] = {
    {"CELL", "Cell", TClientArea::CellSize, "a cell's side in pixels at 1x"},
    {"COLUMNS", "Columns", WellColumns, "the well's columns"},
    {"ROWS", "Rows", WellRows, "the well's rows"},
    {"CLIENT_WIDTH", "ClientWidth", TClientArea::Width, "the client area's width"},
    {"CLIENT_HEIGHT", "ClientHeight", TClientArea::Height,
     "its height: the window's bottom pixels, under the menu bar"},
    {"PREVIEW_X", "PreviewX", TClientArea::PreviewOrigin.x(),
     "the preview's left, in the client area"},
    {"PREVIEW_Y", "PreviewY", TClientArea::PreviewOrigin.y(), "the preview's top"},
};

} // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "sh" && kind != "h") {
        std::fprintf(stderr, "usage: print_geometry sh|h FILE\n");
        return 2;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    if (kind == "sh") {
        out << "# shellcheck shell=bash disable=SC2034\n"
               "# The game window's geometry, written by tests/lib/geometry/print_geometry.\n";
        for (const TValue& v : Values) {
            out << v.Shell << '=' << v.Value << " # " << v.Meaning << '\n';
        }
    } else {
        out << "// The game window's geometry, written by tests/lib/geometry/print_geometry.\n"
               "#pragma once\n\nnamespace wellgeometry {\n\n";
        for (const TValue& v : Values) {
            out << "constexpr int " << v.Cpp << " = " << v.Value << "; // " << v.Meaning << '\n';
        }
        out << "\n} // namespace wellgeometry\n";
    }
    return out.good() ? 0 : 1;
}
