// dealgen: makes and checks the graded base of winnable deals.
//
//   dealgen generate --type OneOnOne|ThreeOnThree --per-level N --seed S --out FILE [--threads T]
//   dealgen verify FILE [--type T] [--sample N] [--threads T]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Generator.h"
#include "solver/DealFile.h"

namespace {

// Returns 2 so that callers can tell a bad command line from a run that failed, which gives 1.
int Usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  dealgen generate --type OneOnOne|ThreeOnThree --per-level N --seed S --out FILE [--threads T]\n"
                 "  dealgen verify FILE [--type OneOnOne|ThreeOnThree] [--sample N] [--threads T]\n");
    return 2;
}

// Accepts the text only if all of it is a number. For "12x" stoll reads 2 of 3 characters, so the
// result is empty; for empty or out-of-range text it throws, which also gives an empty result.
// Callers can thus tell a real 0 from bad input.
std::optional<long long> Number(const std::string& text) {
    try {
        size_t used = 0;
        long long v = std::stoll(text, &used);
        if (used != text.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

int DefaultThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// Parses the options, runs the generator and writes its levels to one file. Progress and errors go
// to stderr, while the summary and the table go to stdout, so the report can be redirected alone.
int Generate(const std::vector<std::string>& args) {
    dealgen::GenerateOptions options;
    options.threads = DefaultThreads();
    std::string out;
    bool haveType = false, haveCount = false, haveSeed = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option here takes a value, so a name in last place is an error. The increment
        // below steps over the value, and the loop then moves to the next name.
        if (i + 1 >= args.size()) return Usage();
        const std::string& v = args[++i];
        if (a == "--type") {
            auto t = solver::ParseGameType(v);
            if (!t || *t == solver::GameType::OneOnThree) {
                std::fprintf(stderr, "dealgen: --type must be OneOnOne or ThreeOnThree\n");
                return 2;
            }
            options.type = *t;
            haveType = true;
        } else if (a == "--per-level") {
            auto n = Number(v);
            // The range is checked while the number is still a long long, so the cast to int below
            // cannot lose anything.
            if (!n || *n < 1 || *n > 100000) return Usage();
            options.perLevel = static_cast<int>(*n);
            haveCount = true;
        } else if (a == "--seed") {
            auto n = Number(v);
            if (!n) return Usage();
            // Negative seeds are allowed and wrap: -1 becomes the largest 64-bit value.
            options.seed = static_cast<uint64_t>(*n);
            haveSeed = true;
        } else if (a == "--threads") {
            auto n = Number(v);
            if (!n || *n < 1 || *n > 256) return Usage();
            options.threads = static_cast<int>(*n);
        } else if (a == "--out") {
            out = v;
        } else {
            return Usage();
        }
    }
    // Type, count and seed have defaults in GenerateOptions but must still be given, so the
    // command line states what the file was made from. Only the thread count may be left out.
    if (!haveType || !haveCount || !haveSeed || out.empty()) return Usage();

    // Grading calls this from several threads at once, so each line goes out in a single fprintf.
    auto result = dealgen::Generate(options, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    std::ofstream file(out, std::ios::binary);
    file << solver::WriteDealFile(result.levels);
    // A file that could not be opened also ends up here, since writing to a failed stream does
    // nothing and leaves it failed.
    if (!file) {
        std::fprintf(stderr, "dealgen: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %d levels of %d deals; drawn %llu, winnable within three passes %llu, not winnable %llu, undecided %llu; %.0f s on %d threads\n\n",
                out.c_str(), solver::LevelCount, options.perLevel, (unsigned long long)result.drawn,
                (unsigned long long)result.winnable, (unsigned long long)result.notWinnable,
                (unsigned long long)result.undecided, result.seconds, options.threads);
    std::printf("%s", dealgen::FiguresTable(result).c_str());
    return 0;
}

// Reads a whole deal file, passes the text to VerifyDealFile and prints what it found. Returns 0
// for a good report, 1 for an unreadable file or a bad report, and 2 for wrong arguments.
int Verify(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    std::string path = args[0];
    solver::VerifyOptions options;
    options.threads = DefaultThreads();
    // The file name gives the first guess at the game type; --type replaces it. If neither gives
    // one, the run stops before the file is opened.
    std::optional<solver::GameType> type = solver::GameTypeFromFileName(path);
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) return Usage();
        const std::string& v = args[++i];
        if (a == "--type") {
            type = solver::ParseGameType(v);
            if (!type) return Usage();
        } else if (a == "--sample") {
            auto n = Number(v);
            if (!n || *n < 1) return Usage();
            options.sampleEvery = static_cast<size_t>(*n);
        } else if (a == "--threads") {
            auto n = Number(v);
            if (!n || *n < 1 || *n > 256) return Usage();
            options.threads = static_cast<int>(*n);
        } else {
            return Usage();
        }
    }
    if (!type) {
        std::fprintf(stderr, "dealgen: cannot tell the game type from the file name; give --type\n");
        return 2;
    }
    options.type = *type;
    // Binary mode passes the bytes on as stored, with no line-end conversion, matching how
    // generate writes them.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "dealgen: cannot read %s\n", path.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    solver::VerifyReport report = solver::VerifyDealFile(text.str(), options);
    for (const std::string& e : report.errors) std::fprintf(stderr, "%s: %s\n", path.c_str(), e.c_str());
    std::printf("%s: %zu deals, %zu re-solved, %zu faults\n", path.c_str(), report.deals, report.checked,
                report.errors.size());
    return report.Ok() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    std::string command = args[0];
    // Removing the command leaves each handler only its own arguments; Verify relies on this to
    // find the file name at index 0. The command was copied first, so it is still valid below.
    args.erase(args.begin());
    if (command == "generate") return Generate(args);
    if (command == "verify") return Verify(args);
    return Usage();
}
