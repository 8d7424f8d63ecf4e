#pragma once
// Finds the next useful move. The search comes with the hints; until then there is never a hint.
namespace klondike {

class KlondikeController;
class Move;

class HintEngine {
public:
    explicit HintEngine(KlondikeController& controller) : _controller(controller) {}
    void ClearCurrentHint() { _currentHint = nullptr; }
    void HideHint() {}
    const Move* CurrentHint() const { return _currentHint; }

private:
    [[maybe_unused]] KlondikeController& _controller;
    const Move* _currentHint = nullptr;
};

}  // namespace klondike
