// The --script reader: every line checked before any plays, and each line made into its steps
// only when it plays. Flattened at once, 80 KB of long drags held 2.3 GB of steps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/Script.h"

using engine::Script;
using engine::ScriptStep;
using Kind = ScriptStep::Kind;

namespace {

TEST(Script, EachLineBecomesItsStepsWhenItsTurnComes) {
    // Holds a comment line, an empty line and a comment after a command. None of them makes a turn
    // of its own, so three lines of steps come out.
    std::istringstream in("tap 10 20\n# a note\n\ndrag 0 0 60 0 0.05\nwait 0.5  # half a second\n");
    engine::ScriptError error;
    auto script = Script::Parse(in, error);
    ASSERT_TRUE(script);
    std::vector<ScriptStep> steps;
    std::vector<std::vector<Kind>> lines;
    std::vector<float> xs;
    // Each call replaces what the vector held with the steps of one line, so the loop has to copy
    // what it wants to keep.
    while (script->NextSteps(steps)) {
        lines.emplace_back();
        for (const ScriptStep& s : steps) {
            lines.back().push_back(s.kind);
            if (s.kind == Kind::Move) xs.push_back(s.position.x);
        }
    }
    const std::vector<std::vector<Kind>> expected = {
        {Kind::Down, Kind::Frames, Kind::Up, Kind::Frames},
        {Kind::Down, Kind::Frames, Kind::Move, Kind::Frames, Kind::Move, Kind::Frames, Kind::Move, Kind::Frames, Kind::Up,
         Kind::Frames},
        {Kind::Frames},
    };
    EXPECT_EQ(lines, expected);
    // Frames are counted at 60 a second, so 0.05 seconds are three moves. The first is already a
    // third of the way along and the last lands on the end point.
    EXPECT_EQ(xs, (std::vector<float>{20, 40, 60}));
    // The call that reported the end left the vector as it was, so it still holds the wait: one
    // step of 0.5 * 60 = 30 frames.
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].frames, 30);
    EXPECT_FALSE(script->NextSteps(steps)) << "the end stays the end";
}

TEST(Script, ALongScriptOfDragsHoldsOneLinesStepsAtATime) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "drag 1 2 300 400 60\n";
    std::istringstream in(text);
    engine::ScriptError error;
    auto script = Script::Parse(in, error);
    ASSERT_TRUE(script);
    std::vector<ScriptStep> steps;
    int lines = 0;
    std::size_t most = 0;
    while (script->NextSteps(steps)) {
        ++lines;
        most = std::max(most, steps.size());
    }
    EXPECT_EQ(lines, 2000);
    // Down, each of the 3,600 moves and Up are all followed by a Frames step: 2 * (3,600 + 2) =
    // 7,204. All 2,000 lines at once would be over 14 million steps.
    EXPECT_EQ(most, 2u * (Script::FramesFor(60) + 2)) << "one drag of 3,600 moves, never more";
}

TEST(Script, AMalformedLineAnywhereRefusesTheWholeScriptBeforeAnyLinePlays) {
    // The bad line comes last, after two good ones, and lacks two of a drag's five numbers. The
    // error counts lines from 1 and quotes the text.
    std::istringstream in("tap 1 2\nwait 1\ndrag 1 2 3\n");
    engine::ScriptError error;
    EXPECT_FALSE(Script::Parse(in, error));
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.text, "drag 1 2 3");
}

}  // namespace
