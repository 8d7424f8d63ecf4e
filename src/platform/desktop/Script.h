#pragma once
// A test script: one command a line, '#' starts a comment, blank lines are skipped.
//   down X Y | move X Y | up X Y     pointer at screen pixels from the top left; one frame
//   tap X Y                          down, one frame, up, one frame
//   drag X1 Y1 X2 Y2 SECONDS         down, one move a frame over SECONDS, up
//   wait SECONDS                     that many frames of 1/60 s
//   key NAME                         a key going down (an SDL key name, "Ctrl+" before it for
//                                    the Control key held); one frame
//   type TEXT                        the keyboard typing TEXT (case kept); one frame
//   resize W H                       a new screen size (the desktop's rotation); one frame
//   window X Y                       the window moved to X Y on the desktop (nothing headless); one frame
//   drop FILE                        a file dropped onto the window; one frame
//   wheel STEPS                      the mouse wheel turned (up is positive); one frame
//   screenshot FILE | dump FILE      the picture or the state of the last frame
//   pause | resume                   the app going to the background (no frames run there) and
//                                    coming back; one frame
//   quit
// Every line is checked before the first one plays; each line is then made into its steps only
// when its turn comes, so that a script of long drags never holds millions of steps at once.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace engine {

struct ScriptStep {
    enum class Kind { Down, Move, Up, Frames, Key, Type, Resize, MoveWindow, Drop, Wheel, Screenshot, Dump, Pause, Resume, Quit };
    Kind kind = Kind::Frames;
    Vec2 position;
    int frames = 0;              // Frames: how many
    float steps = 0;             // Wheel
    int width = 0, height = 0;   // Resize
    std::string text;            // key name, typed text or file
};

struct ScriptError {
    int line = 0;
    std::string text;
};

class Script {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    // Larger than any script a test writes; a bigger file is refused rather than read.
    static constexpr std::size_t MaxFileBytes = 1u << 20;

    // Null on the first malformed line, described in `error`.
    static std::optional<Script> Parse(std::istream& in, ScriptError& error);
    static int FramesFor(float seconds);

    bool Empty() const { return _lines.empty(); }
    // The steps of the next line into `steps` (replacing what was there); false after the last.
    bool NextSteps(std::vector<ScriptStep>& steps);

private:
    std::vector<std::string> _lines;  // the commands, comments and blank lines left out
    std::size_t _next = 0;
};

}  // namespace engine
