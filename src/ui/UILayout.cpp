#include "ui/UILayout.h"

#include <cassert>

#include "effects/SoundManager.h"
#include "platform/Screen.h"
#include "play/KlondikeController.h"
#include "ui/ThemeManager.h"

namespace klondike {

UILayout& UILayout::Instance() {
    assert(_instance && "the scene has no UILayout");
    return *_instance;
}

CardLayout UILayout::LayoutOfCurrentResolution() {
    return engine::Screen::Height() < engine::Screen::Width() ? CardLayout::Horizontal : CardLayout::Vertical;
}

void UILayout::ShowFinishWindow(bool isSuccess) {
    KlondikeController::Instance().PauseGame();
    _finishShown = true;
    _finishSuccess = isSuccess;
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(isSuccess ? 9 : 10, 1.0f, 1.0f);
}

void UILayout::FinishWindowNextGame() {
    if (!_finishShown) return;
    _finishShown = false;
    KlondikeController::Instance().NewGame(true, AdsCase::EndGame);
}

void UILayout::Layout() { Layout(LayoutOfCurrentResolution()); }

void UILayout::Layout(CardLayout layout) {
    auto& controller = KlondikeController::Instance();
    if (controller.IsDealingInProgress) return;
    _layoutType = layout;
    TableLayoutInput in;
    in.layout = layout;
    in.card = ThemeManager::CardSize();
    in.aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    in.topPanel = topPanelHeight;
    in.canvas = canvasHeight;
    const TableLayoutFigures f = ComputeTableLayout(in);
    if (tableCamera) {
        tableCamera->orthographicSize = f.cameraSize;
        tableCamera->Object().SetPosition(f.camera);
    }
    for (int i = 0; i < 4; ++i) {
        auto* slot = controller.Foundation()[static_cast<std::size_t>(i)];
        slot->SetPosition(f.foundations[static_cast<std::size_t>(i)]);
        slot->SetShown(true);
    }
    for (int i = 0; i < 7; ++i) {
        auto* column = controller.Stacks()[static_cast<std::size_t>(i)];
        column->SetPosition(f.columns[static_cast<std::size_t>(i)]);
        column->SetMaxOffset(f.maxOffset);
        column->SetMaxLen(f.maxLen);
        column->SetBackOffset(f.backOffset);
        column->SetShown(true);
    }
    auto* deck = controller.Deck();
    deck->SetPosition(f.stock);
    deck->UpdateFlushed(false, 0);
    deck->UpdateShown(false, false, false);
    deck->SetShown(true);
}

}  // namespace klondike
