// A --script file: parsed into steps or refused with a line number, never more.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    engine::ScriptError error;
    auto script = engine::Script::Parse(in, error);
    if (!script && error.line <= 0) __builtin_trap();  // a refusal always names its line
    // Each line checked at reading makes its steps again when it plays.
    std::vector<engine::ScriptStep> steps;
    while (script && script->NextSteps(steps)) {
    }
    return 0;
}
