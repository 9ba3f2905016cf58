// Prints what the game window's well and preview show (tests/lib/screen/
// WellReader.h tells the letters), for the end-to-end tests.
// Usage: read-well WINDOW-ID        the game window on $DISPLAY
//        read-well --ppm FILE X Y   a screenshot whose client area begins at (X, Y)
// Exit status 1 when there is nothing to read: no such window, not shown,
// or not a PPM file.
#include "tests/lib/screen/WellReader.h"
#include "tests/lib/screen/X11ClientArea.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: read-well WINDOW-ID | read-well --ppm FILE X Y\n");
    return 2;
}

// A binary PPM (P6, 8 bits a sample), as grim writes it.
std::string ReadPpm(const TWellReader& reader, const char* file, int x, int y) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get(); // the one white-space character before the pixels
    if (!in || magic != "P6" || maximum != 255 || width <= 0 || height <= 0) {
        throw std::runtime_error(std::string(file) + ": not a PPM file of 8 bits a sample");
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
        throw std::runtime_error(std::string(file) + ": cut short");
    }
    TScreenImage image;
    image.Data = reinterpret_cast<const uint8_t*>(bytes.data());
    image.Width = width;
    image.Height = height;
    image.BytesPerLine = width * 3;
    image.Format = TScreenImage::TFormat::Rgb24;
    return reader.ClientArea(image, x, y);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const TWellReader reader;
        if (argc == 5 && std::string(argv[1]) == "--ppm") {
            std::fputs(ReadPpm(reader, argv[2], std::atoi(argv[3]), std::atoi(argv[4])).c_str(),
                       stdout);
            return 0;
        }
        if (argc != 2) {
            return Usage();
        }
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            std::fprintf(stderr, "read-well: cannot open the display\n");
            return 1;
        }
        int status = 1;
        {
            TX11ClientArea area(display, std::strtoul(argv[1], nullptr, 0));
            if (area.Read()) {
                std::fputs(reader.ClientArea(area.Image(), 0, 0).c_str(), stdout);
                status = 0;
            }
        }
        XCloseDisplay(display);
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "read-well: %s\n", e.what());
        return 1;
    }
}
