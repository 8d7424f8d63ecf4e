#include "app/TableDump.h"

#include "effects/SoundManager.h"
#include "platform/Camera.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/PointerRaycaster.h"
#include "play/KlondikeController.h"
#include "table/Card.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "ui/UILayout.h"
#include "ui/UI_LabeledDialog.h"

namespace klondike {
namespace {

// "clock" is where in the device's output a sound asked for now is heard, so that a test can
// find the sounds of its moves in a recording.
nlohmann::json DumpSound() {
    const auto& device = engine::AudioDevice::Instance();
    nlohmann::json j = {{"device", device.Name()}, {"clock", device.Clock()}};
    if (const auto* sound = SoundManager::Instance()) {
        j["loaded"] = sound->IsLoaded();
        j["paused"] = sound->IsPaused();
        j["songCursor"] = sound->SongCursor();
        j["background"] = sound->BackgroundSoundNames();
    }
    return j;
}

}  // namespace

nlohmann::json DumpTable(KlondikeController& controller, const engine::Camera& camera) {
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& [name, slot] : controller.Slots()) {
        nlohmann::json cards = nlohmann::json::array();
        for (Card* c : slot->Cards()) {
            const engine::Vec3 world = c->Object().Position();
            const engine::Vec2 screen = engine::WorldToScreenPixels(camera, world);
            cards.push_back({{"index", c->Index},
                             {"name", c->Object().Name()},
                             {"faceUp", c->IsUp},
                             {"world", {world.x, world.y, world.z}},
                             {"screen", {screen.x, screen.y}},
                             {"sortingLayer", c->SortingLayer()},
                             {"sortingOrder", c->sr->sortingOrder},
                             {"touchable", c->Active() && c->Object().ActiveInHierarchy()}});
        }
        const engine::Vec3 p = slot->Position();
        const engine::Vec2 screen = engine::WorldToScreenPixels(camera, p);
        slots.push_back({{"name", name}, {"position", {p.x, p.y, p.z}}, {"screen", {screen.x, screen.y}}, {"cards", cards}});
    }
    const auto& layout = UILayout::Instance();
    return {{"slots", slots},
            {"score", controller.Score()},
            {"time", layout.TimeText()},
            {"playable", controller.IsGamePlayable},
            {"dealing", controller.IsDealingInProgress},
            {"layout", layout.LayoutType() == CardLayout::Horizontal ? "Horizontal" : "Vertical"},
            {"camera", {{"size", camera.orthographicSize}, {"x", camera.Object().Position().x}, {"y", camera.Object().Position().y}}},
            {"finishWindow", layout.finishWindow && layout.finishWindow->IsOpen() ? (layout.LastFinishWasWin() ? "win" : "loss") : ""},
            {"dialogOpen", (layout.dialog && layout.dialog->Ready()) || (layout.labeledDialog && layout.labeledDialog->IsOpen())},
            {"sound", DumpSound()}};
}

}  // namespace klondike
