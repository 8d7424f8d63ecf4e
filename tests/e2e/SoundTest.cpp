// The real game heard through OpenAL Soft's file-writing backend: a scripted game leaves a
// recording whose loud spots are where its moves were, and silence between them.
#include "e2e/GameRun.h"
#include "platform/files/Files.h"
#include "platform/audio/Wav.h"

using namespace e2e;

namespace {

constexpr double Block = 0.01;  // seconds of output per step of the loudness curve

// The peak of each 10 ms of the recording, in full-scale units.
std::vector<double> Loudness(const engine::PcmSound& out) {
    const std::size_t block = static_cast<std::size_t>(Block * out.sampleRate) * out.channels;
    std::vector<double> peaks;
    for (std::size_t at = 0; at < out.samples.size(); at += block) {
        double peak = 0;
        for (std::size_t i = at; i < std::min(at + block, out.samples.size()); ++i)
            peak = std::max(peak, std::abs(out.samples[i]) / 32768.0);
        peaks.push_back(peak);
    }
    return peaks;
}

double LoudestBetween(const std::vector<double>& loudness, double from, double to) {
    double peak = 0;
    for (auto i = static_cast<std::ptrdiff_t>(from / Block); i < static_cast<std::ptrdiff_t>(to / Block); ++i)
        if (i >= 0 && i < static_cast<std::ptrdiff_t>(loudness.size())) peak = std::max(peak, loudness[i]);
    return peak;
}

}  // namespace

TEST_F(GameRun, TheMovesOfAScriptedGameAreHeardWhenTheyAreMade) {
    std::ofstream(Path("alsoft.conf")) << "[general]\ndrivers = wave\nchannels = mono\nfrequency = 44100\n"
                                          "sample-type = int16\n[wave]\nfile = "
                                       << Path("heard.wav").string() << "\n";
    environment = "SDL_AUDIODRIVER= ALSOFT_DRIVERS=wave ALSOFT_CONF='" + Path("alsoft.conf").string() + "'";
    // Three cards turned from the stock, with time between them. A dump before and after each
    // tap brackets the place in the recording where its sound belongs.
    std::string script = "wait 3\n";
    auto dump = [this](int move, const char* when) {
        return "dump " + Path("move" + std::to_string(move) + when + ".json").string() + "\n";
    };
    for (int move = 1; move <= 3; ++move) script += dump(move, "before") + TapStock() + dump(move, "after") + "wait 3\n";
    ASSERT_EQ(RunScript(script + "quit\n", "--headless --seed 5 --size 1080x1920"), 0) << Stderr();

    struct Move {
        double before, after;  // the device's clock
    };
    std::vector<Move> moves;
    for (int move = 1; move <= 3; ++move) {
        const auto before = ReadJson(Path("move" + std::to_string(move) + "before.json"))["sound"];
        const auto after = ReadJson(Path("move" + std::to_string(move) + "after.json"))["sound"];
        ASSERT_EQ(after["device"], "OpenAL Soft") << Stderr();
        EXPECT_EQ(after["loaded"], true);
        moves.push_back({before["clock"].get<double>(), after["clock"].get<double>()});
    }
    const auto bytes = engine::Files::ReadAll(Path("heard.wav").string());
    ASSERT_TRUE(bytes) << "the backend wrote no file";
    const auto out = engine::Wav::Decode(*bytes);
    ASSERT_TRUE(out);
    const auto loudness = Loudness(*out);
    ASSERT_GT(loudness.size() * Block, moves.back().after + 0.2) << "the recording runs past the last move";

    // The card turned from the stock is asked for at half volume: about a third of full scale.
    // The clock moves in steps of the device's mixing period, hence the margins.
    constexpr double Period = 0.03;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_GT(LoudestBetween(loudness, moves[i].before - Period, moves[i].after + Period), 0.2)
            << "move " << i + 1 << " is heard";
        if (i + 1 < moves.size()) {
            EXPECT_LT(LoudestBetween(loudness, moves[i].after + 0.25, moves[i + 1].before - Period), 0.01)
                << "silence after move " << i + 1;
        }
    }
}
