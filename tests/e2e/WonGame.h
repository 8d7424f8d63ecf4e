#pragma once
// A twin of the game as the binary runs it, built and stepped in this process, that turns the
// solver's moves into the script lines (drags and taps, or keys) that play them in the real binary.
// Used by the end-to-end test of a won deal and by the desktop benchmark's whole game.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"
#include "play/KlondikeController.h"
#include "solver/Solver.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "ui/UILayout.h"

namespace e2e {

constexpr int TwinWidth = 1080, TwinHeight = 1920;

inline std::string Point(engine::Vec2 p) {
    return std::to_string(static_cast<int>(std::lround(p.x))) + " " + std::to_string(static_cast<int>(std::lround(p.y)));
}

// The game as the binary runs it, stepped here to know where every card is before each move.
struct Twin {
    engine::Scene scene;
    engine::DesktopApp desktop;
    klondike::KlondikeController* controller = nullptr;
    engine::Camera* camera = nullptr;

    Twin(const engine::AppOptions& options, const app::GameOptions& game) : desktop(options) {
        engine::Screen::SetSize(TwinWidth, TwinHeight);
        app::BuildGameScene(scene, desktop, game);
        controller = &klondike::KlondikeController::Instance();
        camera = klondike::UILayout::Instance().tableCamera;
        camera->aspect = static_cast<float>(TwinWidth) / TwinHeight;
        Frames(120);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60.0f);
    }
    engine::Vec2 Screen(engine::Vec3 world) const { return camera->WorldToScreenPoint(world, engine::Screen::Size()); }

    // The script lines of one solver move; the move is played here too.
    std::string Play(const solver::SolutionMove& m) {
        if (m.kind == solver::MoveKind::StockTap) {
            const std::string line = "tap " + Point(Screen(controller->Deck()->Position())) + "\nwait 0.05\n";
            controller->ProcessDeckClick();
            return line;
        }
        klondike::Slot* from = controller->Slots().at(m.from);
        klondike::Slot* to = controller->Slots().at(m.to);
        klondike::Card* root = controller->shuffleManager->CardIndexToRef(m.card);
        // Pressed on its visible strip, dropped with its centre on the destination's top card.
        const engine::Rect touch = root->Collider().WorldRect();
        const engine::Vec3 grip{touch.Center().x, touch.Center().y, 0};
        const engine::Vec3 centre = root->Object().Position();
        engine::Vec3 target = to->Position();
        if (to->Head() && dynamic_cast<klondike::KlondikeCardStack*>(to)) target = to->Head()->Object().Position();
        const engine::Vec3 drop = target + (grip - centre);
        const std::string line = "drag " + Point(Screen(grip)) + " " + Point(Screen(drop)) + " 0.1\nwait 0.05\n";
        const klondike::CardGroup group = from->GetGroup(root);
        controller->MoveCardsBetweenSlots(from, group, to);
        controller->CheckGame();
        return line;
    }

    // The same move from the keys alone: the card cursor goes to the card (the digits reach the
    // columns, Left from the first column the stock, the waste and the foundations), Up takes
    // the run above the top card, Space picks it up, and Return on the place drops it.
    std::string PlayByKeys(const solver::SolutionMove& m) {
        if (m.kind == solver::MoveKind::StockTap) {
            controller->ProcessDeckClick();
            return GoTo("KlondikeDeck", false) + "key Space\nwait 0.05\n";
        }
        klondike::Slot* from = controller->Slots().at(m.from);
        klondike::Card* root = controller->shuffleManager->CardIndexToRef(m.card);
        std::string line = GoTo(m.from, true);
        if (dynamic_cast<klondike::KlondikeCardStack*>(from)) {
            const auto& cards = from->Cards();
            for (auto i = std::find(cards.begin(), cards.end(), root) + 1; i < cards.end(); ++i) line += "key Up\n";
        }
        line += "key Space\n" + GoTo(m.to, false) + "key Return\nwait 0.05\n";
        klondike::Slot* to = controller->Slots().at(m.to);
        const klondike::CardGroup group = from->GetGroup(root);
        controller->MoveCardsBetweenSlots(from, group, to);
        controller->CheckGame();
        return line;
    }

private:
    // The keys to a slot; the stock's slot is the waste when a card is taken from it. Portrait
    // order: the foundations, the waste, the stock, then the columns.
    static std::string GoTo(const std::string& slot, bool taking) {
        if (slot.rfind("Stack_", 0) == 0) return "key " + std::to_string(std::stoi(slot.substr(6)) + 1) + "\n";
        const int lefts = slot == "KlondikeDeck" ? (taking ? 2 : 1) : 6 - std::stoi(slot.substr(9));
        std::string keys = "key 1\n";
        for (int i = 0; i < lefts; ++i) keys += "key Left\n";
        return keys;
    }
};

}  // namespace e2e
