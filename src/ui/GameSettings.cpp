#include "ui/GameSettings.h"

namespace klondike {

engine::Task GameSettings::Load() {
    // Nothing to read yet: the record keeps what it holds (the defaults, or what a test set).
    co_return;
}

void GameSettings::TryToSetCardBack(int index, const std::function<void(bool)>& callback) {
    const bool changed = Data.CardBack != index;
    Data.CardBack = index;
    Modified = true;
    if (callback) callback(changed);
}

}  // namespace klondike
