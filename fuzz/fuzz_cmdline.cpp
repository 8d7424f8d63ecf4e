// The command line: the input is the arguments, separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

// Splits the input at its NUL bytes into arguments behind a fixed program name, parses them, and
// traps when the result breaks a promise: a refusal without a reason, a given side above MaxSide,
// or a deal that is neither empty nor 52 cards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"klondike"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    // The last word has no NUL after it: empty input still gives one empty argument.
    words.push_back(word);
    std::vector<const char*> argv;
    // These pointers lead into the strings of words, which must stay unchanged until the parse is
    // done.
    for (const std::string& w : words) argv.push_back(w.c_str());
    std::string error;
    const auto line = app::CommandLine::ParseArguments(static_cast<int>(argv.size()), argv.data(), error);
    if (!line && error.empty()) __builtin_trap();  // a refusal always says why
    const engine::AppOptions* options = line ? &line->engine : nullptr;
    if (options && options->SizeGiven() &&
        (options->width > engine::AppOptions::MaxSide || options->height > engine::AppOptions::MaxSide))
        __builtin_trap();
    if (line && !line->game.dealCards.empty() && line->game.dealCards.size() != 52) __builtin_trap();
    return 0;
}
