// The quit question in the real game: Escape asks it in the player's language, with that
// language's words for yes and no, not the "OK" and "Close" of a notice.
#include <algorithm>

#include "e2e/GameRun.h"

using namespace e2e;

namespace {
struct Words {
    const char* language;
    const char* yes;
    const char* no;
    const char* notice;  // the close caption of a notice, which the question must not show
};

class QuitQuestionTest : public GameRun, public ::testing::WithParamInterface<Words> {};

bool Shows(const nlohmann::json& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
}  // namespace

TEST_P(QuitQuestionTest, EscapeAsksWithTheWordsForYesAndNo) {
    const Words w = GetParam();
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "settings.json") << R"({"Language":")" << w.language << R"("})";
    ASSERT_EQ(RunScript("wait 2\nkey Escape\nwait 0.6\ndump " + Path("quit.json").string() + "\nquit\n"), 0) << Stderr();
    const auto texts = ReadJson(Path("quit.json"))["canvasTexts"];
    EXPECT_TRUE(Shows(texts, w.yes)) << texts;
    EXPECT_TRUE(Shows(texts, w.no)) << texts;
    EXPECT_FALSE(Shows(texts, w.notice)) << texts;
}

INSTANTIATE_TEST_SUITE_P(Languages, QuitQuestionTest,
                         ::testing::Values(Words{"English", "Yes", "No", "Close"}, Words{"German", "Ja", "Nein", "Schließen"},
                                           Words{"Russian", "Да", "Нет", "Закрыть"}),
                         [](const auto& info) { return std::string(info.param.language); });
