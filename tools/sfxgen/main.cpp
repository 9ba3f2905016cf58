// brindlex-sfxgen: writes the game's sound effects.
//
//   brindlex-sfxgen <sounds directory>
//
// The sounds are synthesised, not recorded, so that every one of them is ours and a change of
// pitch or length is one edit and a re-run. Output is deterministic: a second run writes the
// same bytes, which the tests hold the committed files to.

#include "sfx.h"
#include "synth.h"
#include "wav.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

// In the layout of pictures/pictures.qrc, so both resource files read alike.
std::string resourceFile(const std::vector<sfxgen::Sound>& sounds) {
    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/sounds\">\n";
    for (const sfxgen::Sound& sound : sounds)
        qrc += "    <file>" + sound.fileName + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    return qrc;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: brindlex-sfxgen <sounds directory>\n", stderr);
        return 2;
    }
    const std::filesystem::path directory(argv[1]);
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        std::fprintf(stderr, "brindlex-sfxgen: no such directory: %s\n", argv[1]);
        return 1;
    }

    const std::vector<sfxgen::Sound> sounds = sfxgen::allSounds();
    for (const sfxgen::Sound& sound : sounds) {
        const std::filesystem::path path = directory / sound.fileName;
        if (!writeFile(path, sfxgen::wavFile(sound.samples, sfxgen::kSampleRate))) {
            std::fprintf(stderr, "brindlex-sfxgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    if (!writeFile(directory / "sounds.qrc", resourceFile(sounds))) {
        std::fputs("brindlex-sfxgen: cannot write sounds.qrc\n", stderr);
        return 1;
    }
    return 0;
}
