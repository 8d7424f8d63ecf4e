/*
 * Builds two yes-or-no windows and a component that opens them through callbacks. BuildWindow
 * makes both from one layout; BuildRatePrompt then hands the component a function to show each
 * window and the addresses of three of the controller's events, and returns pointers to the parts.
 */
#include "app/RatePromptBuilder.h"

#include "app/CanvasBuilder.h"
#include "app/TableScene.h"
#include "play/KlondikeController.h"
#include "services/RateGameDialog.h"
#include "ui/BooleanDialog.h"

namespace klondike {
namespace {

struct QuestionWindow {
    BooleanDialog* dialog;
    engine::Button* yes;
    engine::Button* no;
};

QuestionWindow BuildWindow(engine::Scene& scene, engine::GameObject& root, const std::string& name,
                           const std::string& questionKey, const std::string& questionFallback,
                           const std::string& yesKey, const std::string& yesFallback) {
    Window w = MakeWindow(scene, root, name, {900, 560});
    auto& dialog = w.shade->AddComponent<BooleanDialog>();
    dialog._animation = w.animation;
    // The text area is 560 - 240 = 320 high and moved up by 50, so its lower edge lies at 170,
    // just where the buttons end (40 + 130).
    canvas::Caption(scene, *w.box, "Question", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 50}, {-80, -240}}, questionKey,
                    questionFallback, 46, engine::TextAnchor::MiddleCenter);
    auto& yes = canvas::Button(scene, *w.box, "Yes", {{0, 0}, {0, 0}, {0, 0}, {50, 40}, {370, 130}}, yesKey, yesFallback,
                               [&dialog] { dialog.OnAccept(); });
    auto& no = canvas::Button(scene, *w.box, "No", {{1, 0}, {1, 0}, {1, 0}, {-50, 40}, {370, 130}}, "no", "No",
                              [&dialog] { dialog.OnDecline(); });
    // Starts out inactive, so that building the scene opens no question.
    w.shade->SetActive(false);
    return {&dialog, &yes, &no};
}

}  // namespace

RatePrompt BuildRatePrompt(engine::Scene& scene, TableScene& table) {
    auto& root = *table.canvasRoot;
    const QuestionWindow like =
        BuildWindow(scene, root, "RateQuestion", "rateLikeQuestion", "Do you enjoy this game?", "yes", "Yes");
    const QuestionWindow rate = BuildWindow(scene, root, "RateAskForRating", "rateAskQuestion",
                                            "Would you rate us in the store?", "rateNow", "Rate");
    auto& prompt = scene.CreateObject("RateGameDialog").AddComponent<RateGameDialog>();
    // Captures only the BooleanDialog pointer, by value, because the local QuestionWindow is gone
    // by the time the callback runs.
    prompt.questionDialog = [d = like.dialog](std::function<void(bool)> answer) { d->Show(std::move(answer)); };
    prompt.askForRatingDialog = [d = rate.dialog](std::function<void(bool)> answer) { d->Show(std::move(answer)); };
    // Only addresses are handed over, so the controller must live as long as the prompt uses them.
    prompt.onNewGame = &table.controller->OnNewGame;
    prompt.onCardsDealt = &table.controller->OnCardsDealt;
    prompt.onGameWon = &table.controller->OnGameWon;
    // Filled by position in RatePrompt's field order; the four buttons share one type, so the
    // compiler would not notice a swap.
    return {&prompt, like.yes, like.no, rate.yes, rate.no, like.dialog, rate.dialog};
}

}  // namespace klondike
