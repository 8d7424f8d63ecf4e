/*
 * Turns the text of a script into steps in two passes. Parse puts each line that is not blank
 * through ParseLine, throws the steps away and keeps the line's text; NextSteps later puts one
 * kept line through ParseLine again and hands its steps over. ParseLine therefore has to depend on
 * its line alone, since the second pass does not look at its result. Commands that give the app
 * input end in a Frames step, so that the next command's input falls in a later frame.
 */
#include "platform/desktop/Script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "platform/desktop/AppOptions.h"
#include "platform/desktop/KeyNames.h"

namespace engine {
namespace {
using Kind = ScriptStep::Kind;

// Limits that keep every number of a script inside what the app can do: a pointer well off any
// screen still means something, a wait or a drag longer than this is a mistake, not a test.
constexpr float MaxCoordinate = 4.0f * AppOptions::MaxSide;
constexpr float MaxWaitSeconds = 3600.0f;
constexpr float MaxDragSeconds = 60.0f;
constexpr float MaxWheelSteps = 100.0f;

bool InRange(float v, float low, float high) { return v >= low && v <= high; }
bool Point(const float* v) {
    return InRange(v[0], -MaxCoordinate, MaxCoordinate) && InRange(v[1], -MaxCoordinate, MaxCoordinate);
}

// Reads exactly `count` numbers and nothing after them.
bool Numbers(std::istringstream& in, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        std::string word;
        if (!(in >> word)) return false;
        try {
            std::size_t used = 0;
            out[i] = std::stof(word, &used);
            // stof stops at the first character it cannot use, so "12px" reads as 12 with 2 of 4
            // characters used; it also takes "inf" and "nan".
            if (used != word.size() || !std::isfinite(out[i])) return false;
        } catch (const std::exception&) {
            // Thrown for a word that does not start with a number and for one beyond float's
            // range, such as "1e99".
            return false;
        }
    }
    std::string extra;
    return !(in >> extra);
}

// The rest of the line as one argument (a file name may hold spaces).
bool Rest(std::istringstream& in, std::string& out) {
    // Blanks inside stay; those at the end go, such as the ones before a '#' comment or the
    // carriage return of a Windows line.
    std::getline(in >> std::ws, out);
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    return !out.empty();
}

ScriptStep Pointer(Kind kind, float x, float y) {
    ScriptStep s;
    s.kind = kind;
    s.position = {x, y};
    return s;
}

ScriptStep Frames(int n) {
    ScriptStep s;
    s.kind = Kind::Frames;
    s.frames = n;
    return s;
}

// Appends the steps of one line. A refused line appends nothing, as each branch checks its
// arguments before its first push.
bool ParseLine(const std::string& line, std::vector<ScriptStep>& steps) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    float v[5];
    if (command == "down" || command == "move" || command == "up") {
        if (!Numbers(in, v, 2) || !Point(v)) return false;
        steps.push_back(Pointer(command == "down" ? Kind::Down : command == "move" ? Kind::Move : Kind::Up, v[0], v[1]));
        steps.push_back(Frames(1));
    } else if (command == "tap") {
        if (!Numbers(in, v, 2) || !Point(v)) return false;
        steps.push_back(Pointer(Kind::Down, v[0], v[1]));
        steps.push_back(Frames(1));
        steps.push_back(Pointer(Kind::Up, v[0], v[1]));
        steps.push_back(Frames(1));
    } else if (command == "drag") {
        if (!Numbers(in, v, 5) || !Point(v) || !Point(v + 2) || !InRange(v[4], 0, MaxDragSeconds)) return false;
        const Vec2 from{v[0], v[1]}, to{v[2], v[3]};
        // At least one move, so that a drag of 0 seconds still reaches its end. "drag 0 0 30 0
        // 0.05" gives n = 3 and moves at x = 10, 20 and 30; the longest drag, 60 seconds, gives
        // 3600 moves.
        const int n = std::max(1, Script::FramesFor(v[4]));
        steps.push_back(Pointer(Kind::Down, from.x, from.y));
        steps.push_back(Frames(1));
        for (int i = 1; i <= n; ++i) {
            const Vec2 p = Lerp(from, to, static_cast<float>(i) / n);
            steps.push_back(Pointer(Kind::Move, p.x, p.y));
            steps.push_back(Frames(1));
        }
        steps.push_back(Pointer(Kind::Up, to.x, to.y));
        steps.push_back(Frames(1));
    } else if (command == "wait") {
        if (!Numbers(in, v, 1) || !InRange(v[0], 0, MaxWaitSeconds)) return false;
        steps.push_back(Frames(Script::FramesFor(v[0])));
    } else if (command == "key") {
        ScriptStep s;
        s.kind = Kind::Key;
        if (!Rest(in, s.text)) return false;
        const auto name = ScriptKeyName(s.text);
        // A misspelt key thus stops the script at reading, before any step has played.
        if (!name) return false;
        s.text = *name;
        steps.push_back(s);
        steps.push_back(Frames(1));
    } else if (command == "resize") {
        const float side = static_cast<float>(AppOptions::MaxSide);
        // Whole numbers only: the casts below would cut 800.5 to 800 unnoticed.
        if (!Numbers(in, v, 2) || !InRange(v[0], 1, side) || !InRange(v[1], 1, side) || v[0] != std::floor(v[0]) ||
            v[1] != std::floor(v[1]))
            return false;
        ScriptStep s;
        s.kind = Kind::Resize;
        s.width = static_cast<int>(v[0]);
        s.height = static_cast<int>(v[1]);
        steps.push_back(s);
        steps.push_back(Frames(1));
    } else if (command == "window") {
        const float side = static_cast<float>(AppOptions::MaxSide);
        // Negative positions are allowed, since a display may lie left of or above the main one.
        if (!Numbers(in, v, 2) || !InRange(v[0], -side, side) || !InRange(v[1], -side, side) ||
            v[0] != std::floor(v[0]) || v[1] != std::floor(v[1]))
            return false;
        ScriptStep s;
        s.kind = Kind::MoveWindow;
        s.position = {v[0], v[1]};
        steps.push_back(s);
        steps.push_back(Frames(1));
    } else if (command == "wheel") {
        if (!Numbers(in, v, 1) || !InRange(v[0], -MaxWheelSteps, MaxWheelSteps)) return false;
        ScriptStep s;
        s.kind = Kind::Wheel;
        s.steps = v[0];
        steps.push_back(s);
        steps.push_back(Frames(1));
    } else if (command == "drop" || command == "type") {
        ScriptStep s;
        s.kind = command == "drop" ? Kind::Drop : Kind::Type;
        if (!Rest(in, s.text)) return false;
        steps.push_back(s);
        steps.push_back(Frames(1));
    } else if (command == "screenshot" || command == "dump") {
        ScriptStep s;
        // No frame follows, so a screenshot and a dump in a row show the same frame.
        s.kind = command == "dump" ? Kind::Dump : Kind::Screenshot;
        if (!Rest(in, s.text)) return false;
        steps.push_back(s);
    } else if (command == "quit" || command == "pause" || command == "resume") {
        std::string extra;
        if (in >> extra) return false;
        ScriptStep s;
        s.kind = command == "quit" ? Kind::Quit : command == "pause" ? Kind::Pause : Kind::Resume;
        steps.push_back(s);
        if (s.kind != Kind::Quit) steps.push_back(Frames(1));
    } else {
        return false;
    }
    return true;
}
}  // namespace

// Rounds to the nearest frame, so 0.1 seconds is 6 frames and 0.005 is none; the longest wait,
// 3600 seconds, is 216000, well within an int.
int Script::FramesFor(float seconds) { return static_cast<int>(std::lround(seconds / FrameSeconds)); }

std::optional<Script> Script::Parse(std::istream& in, ScriptError& error) {
    Script script;
    std::vector<ScriptStep> steps;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error is the one an editor shows.
        ++number;
        // Cuts at the first '#' wherever it stands, so typed text and file names cannot hold one.
        std::string content = line.substr(0, line.find('#'));
        if (content.find_first_not_of(" \t\r") == std::string::npos) continue;
        steps.clear();
        if (!ParseLine(content, steps)) {
            error.line = number;
            error.text = line;
            return std::nullopt;
        }
        script._lines.push_back(std::move(content));
    }
    return script;
}

bool Script::NextSteps(std::vector<ScriptStep>& steps) {
    if (_next >= _lines.size()) return false;
    steps.clear();
    ParseLine(_lines[_next++], steps);  // checked when the script was read
    return true;
}

}  // namespace engine
