#pragma once
// Runs the real game binary headless with a data folder of the test's own, and reads what it
// leaves behind: exit code, stderr, pictures and dumps.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/TableLayout.h"

namespace e2e {

namespace fs = std::filesystem;

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* binary = std::getenv("KLONDIKE_BINARY");
        ASSERT_TRUE(binary && *binary) << "KLONDIKE_BINARY names the game to run";
        _binary = binary;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's name holds a '/': flattened, so the folder is one and goes whole.
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        _dir = fs::temp_directory_path() / ("klondike-e2e-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path Path(const std::string& name) const { return _dir / name; }
    // A picture of the run, copied for a person to look at when asked for: KLONDIKE_SHOTS_DIR=folder.
    void KeepForLooking(const std::string& shot, const std::string& as) const {
        if (const char* keep = std::getenv("KLONDIKE_SHOTS_DIR"); keep && *keep)
            fs::copy_file(Path(shot), fs::path(keep) / as, fs::copy_options::overwrite_existing);
    }

    // Runs the game with `arguments` after the data folder and the default ones; returns its
    // exit code.
    int Run(const std::string& arguments) {
        // `environment` comes last so that a test can undo the defaults.
        const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " '" + _binary +
                                    "' --data-dir '" + Path("data").string() + "' " + defaultArguments + " " +
                                    arguments + " >'" + Path("stdout").string() + "' 2>'" +
                                    Path("stderr").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int RunScript(const std::string& script, const std::string& arguments = "--headless") {
        std::ofstream(Path("script.txt")) << script;
        return Run(arguments + " --script '" + Path("script.txt").string() + "'");
    }
    std::string Stderr() const {
        std::ifstream in(Path("stderr"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Variables set for the game, "NAME=value ...".
    std::string environment;
    // No consent question or advertisement stands in a scripted game's way, unless a test of
    // them clears this.
    std::string defaultArguments = "--no-ads";
    std::string _binary;
    fs::path _dir;
};

// A script line tapping the stock on a 1080 x 1920 screen.
inline std::string TapStock() {
    klondike::TableLayoutInput in;
    in.card = {288.0f / 360.0f, 440.0f / 360.0f};
    in.aspect = 1080.0f / 1920.0f;
    in.canvas = 1920;
    in.topPanel = 140;
    const auto f = klondike::ComputeTableLayout(in);
    const float left = f.camera.x - f.viewWidth / 2, top = f.camera.y + f.viewHeight / 2;
    const int x = static_cast<int>((f.stock.x - left) / f.viewWidth * 1080);
    const int y = static_cast<int>((top - f.stock.y) / f.viewHeight * 1920);
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Width and height from a PNG's header, or zeros when the file is not a PNG.
inline std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature, signature + 8, header) || std::string(header + 12, header + 16) != "IHDR")
        return {0, 0};
    auto be = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 | std::uint32_t(header[at + 2]) << 8 |
               header[at + 3];
    };
    return {be(16), be(20)};
}

// How many cards of the stock lie face up (turned onto the waste); -1 without a stock.
inline int TurnedCards(const nlohmann::json& dump) {
    for (const auto& slot : dump["slots"])
        if (slot["name"] == "KlondikeDeck") {
            int n = 0;
            for (const auto& c : slot["cards"]) n += c["faceUp"].get<bool>() ? 1 : 0;
            return n;
        }
    return -1;
}

inline nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

}  // namespace e2e
