// soundgen: synthesises every sound of the game into the resource folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Sounds.h"
#include "platform/files/Files.h"

// Walks the catalogue in order, synthesising, encoding and writing one sound at a time. A failed
// write is counted and the rest still go ahead.
int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists.
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: soundgen --out DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    int failures = 0;
    const auto sounds = soundgen::Catalogue();
    for (const auto& sound : sounds) {
        const std::filesystem::path file = out / sound.path;
        // With an error code passed in, a folder that can't be made doesn't throw and end the run.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!engine::Files::WriteAll(file.string(), engine::Wav::Encode(sound.make()))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            ++failures;
        }
    }
    std::printf("soundgen: %zu sounds in %s\n", sounds.size(), out.c_str());
    // One failed write is enough for exit code 1; 2 means bad arguments.
    return failures == 0 ? 0 : 1;
}
