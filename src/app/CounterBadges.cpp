#include "app/CounterBadges.h"

#include "app/CanvasBuilder.h"
#include "app/TableScene.h"
#include "platform/files/ResourceStore.h"
#include "play/KlondikeController.h"
#include "ui/UI_HintButton.h"
#include "ui/UI_UndoButton.h"

namespace klondike {
namespace {
struct Badge {
    engine::GameObject* object;
    engine::Text* text;
};

// The control's own icon, which shows the advertisement's mark when none is left: a press then
// plays one that refills the allowance.
engine::Image* IconOf(engine::GameObject& button) {
    auto* icon = button.FindChild("Icon");
    return icon ? icon->GetComponent<engine::Image>() : nullptr;
}

engine::Sprite Picture(const std::string& path) { return engine::ResourceStore::Instance().LoadSprite(path, 100); }

Badge AddBadge(engine::Scene& scene, engine::GameObject& button) {
    // On the top right corner of the icon, which sits centred in the control: placed from the
    // middle, so that a narrow control (the landscape bar) does not push it over the icon, and
    // close enough to it to stay on its own control in the narrowest bar.
    auto& badge = canvas::Panel(scene, button, "Counter", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {38, -28}, {48, 46}},
                                {0.78f, 0.16f, 0.14f, 1});
    badge.GetComponent<engine::Image>()->raycastTarget = false;
    auto& text = canvas::Label(scene, badge, "Count", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-6, -6}}, "", 32,
                               engine::TextAnchor::MiddleCenter, true);
    text.color = {1, 1, 1, 1};
    return {&badge, &text};
}
}  // namespace

void AddCounterBadges(engine::Scene& scene, engine::GameObject& bar, const TableScene& table) {
    if (auto* undoButton = bar.FindChild("UndoButton")) {
        const Badge badge = AddBadge(scene, *undoButton);
        auto& undo = undoButton->AddComponent<UI_UndoButton>();
        undo._undoCounterObject = badge.object;
        undo._remainingUndosText = badge.text;
        undo._undoImage = IconOf(*undoButton);
        undo._undoNormal = Picture("icons/undo");
        undo._undoAd = Picture("icons/undoAd");
        undo.onNewGame = &table.controller->OnNewGame;
    }
    if (auto* hintButton = bar.FindChild("HintButton")) {
        const Badge badge = AddBadge(scene, *hintButton);
        auto& hint = hintButton->AddComponent<UI_HintButton>();
        hint._hintCounter = table.hints;
        hint._hintCounterObject = badge.object;
        hint._remainingHintsText = badge.text;
        hint._hintImage = IconOf(*hintButton);
        hint._hintNormal = Picture("icons/hint");
        hint._hintAd = Picture("icons/hintAd");
    }
}

}  // namespace klondike
