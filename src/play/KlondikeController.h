#pragma once
// The game controller: owns the table (seven columns, four foundations, the stock), the moves,
// the clock and the score, and sequences start-up, deals, new games and restarts.
// Its duties are split over KlondikeController_*.cpp, one file per duty.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "types/GameTypes.h"
#include "play/HintEngine.h"
#include "table/IUndoableUserMove.h"
#include "play/KlondikeCardStack.h"
#include "play/KlondikeDeck.h"
#include "play/KlondikeSlot.h"
#include "play/TimeSpan.h"
#include "progress/StateManager.h"
#include "table/CardGroup.h"

namespace engine {
class Camera;
}

namespace klondike {

class Card;
class CardManager;
class KlondikeStatistics;
class MessageHandler;
struct CardEventArgs;

class KlondikeController : public engine::Component {
public:
    // What the scene gives the controller before it wakes up.
    struct Refs {
        MessageHandler* msgHandler = nullptr;
        KlondikeStatistics* statManager = nullptr;
        CardManager* shuffleManager = nullptr;
        engine::Component* eventSystem = nullptr;
        bool testState = false;
        // Makes the saved-game manager over the table it is given; the JSON manager when empty.
        std::function<std::unique_ptr<StateManager>(SavedTable&)> stateManagerFactory;
    };

    explicit KlondikeController(Refs refs);
    ~KlondikeController() override;

    static KlondikeController& Instance();
    static bool HasInstance() { return _instance != nullptr; }

    // Engine calls.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Start-up, new games and the deal.
    void NewGame(bool newShuffle, AdsCase adsCase);
    void OnRestartClicked(bool newShuffle);
    void OnGameTypeChanged();
    void NewGameDebug(int number);
    // Deals the deal a code names (see CardManager::ParseDealCode); false, changing nothing,
    // when the code names no deal.
    bool PlayDealByCode(const std::string& code);
    void ApplyTheme();

    // Analytics: the game parameters as they are now, and the entries controls may call.
    engine::AnalyticsParameters BuildParameters() const;
    void LogNewGameEvent() const;
    void LogResetGameEvent() const;
    void LogReplayEvent() const;
    engine::Task DealCards(bool withDelay, float delay);

    // The interstitial policy: whether one is due, and the continuation run at once or after it.
    bool MustShowAdsWithCase(AdsCase adsCase) const;
    void CheckAndShowAds(const std::function<void(bool)>& callback, AdsCase adsCase);

    // Game end (the checks after each change of the table).
    void CheckGame();
    void AddLoseStat();
    void AskToContinue();
    void OnLose();
    void OnWin();
    void OnFinalEnded();
    engine::Task AutoPlay();
    bool IsWin() const;
    bool IsLoss() const;
    bool CanAutoPlay() const;

    // Clock, pause, visibility and saving.
    void Update() override;
    // The clock's next second while it ticks; dragged cards follow the pointer's events.
    double NextStepIn() const override;
    void OnApplicationPause(bool paused) override;
    void UpdateTimers();
    void PauseGame();
    void ResumeGame();
    void SetObjectsVisibility(bool value);
    void SaveGameState();

    // The stock's taps.
    void ProcessDeckClick();

    // Card input.
    engine::Vec2 GetTouchPosition() const;
    void UpdatePositions();
    Slot* FindSlotWithCard(const Card* card) const;
    bool CardCanBeMovedToSlot(Slot*& target) const;
    bool FindSlotForCardGroup(const CardGroup& group, Slot*& slot) const;
    bool TryMoveByTap();
    void MoveCardsBetweenSlots(Slot* from, const CardGroup& cards, Slot* to);
    void OnInvalidMove();
    bool IfCardsWereMoved() const;
    CardGroup* PressedCards() const { return _pressedCards.get(); }

    // The keyboard's hand (KlondikeController_Keys.cpp). A group picked up from the keys stays
    // where it lies, lifted, until it is dropped on a place that takes it or put back; a drop on
    // one that does not shakes it and keeps it in hand. A tap from the keys is a press that ends
    // where it began. Each is refused (false) wherever the pointer's press would be.
    bool PickUpWithKeys(Card* card);
    bool DropHeldCards(Slot* target);
    void PutBackHeldCards();
    bool TapWithKeys(Card* card);
    bool IsHeldByKeys() const { return _heldByKeys && IsCardsPressed(); }
    // Whether a group may be dropped on this slot: the same rules for the pointer and the keys.
    bool AcceptsDrop(const Slot* slot, const CardGroup& group) const;

    // Moves and undo.
    void UndoLastMove();
    void OnAnyUserAction();
    bool IsCardsPressed() const { return _pressedCards && _pressedCards->Active; }

    // Score and clock.
    int Score() const;
    void SetScore(int value);
    // A score read back from a saved game may sit at the int's limit: it stays there.
    void AddScore(int points);
    TimeSpan GameTime() const { return _gameTime; }
    void SetGameTime(TimeSpan t);
    std::string ElapsedTimeString() const;

    bool EventsSystemEnabled() const;
    void SetEventsSystemEnabled(bool enabled);

    const std::array<KlondikeCardStack*, 7>& Stacks() const { return _stackRefs; }
    const std::array<KlondikeSlot*, 4>& Foundation() const { return _foundationRefs; }
    KlondikeDeck* Deck() const { return _deck.get(); }
    const std::map<std::string, Slot*>& Slots() const { return _slots; }
    std::vector<std::unique_ptr<IUndoableUserMove>>& History() { return _moveHistory; }
    HintEngine& HintManager() { return *_hintManager; }
    StateManager& StateManagerRef() { return *_stateManager; }
    bool IsAnyActionPerformed() const { return _isAnyActionPerformed; }
    bool IsStateCanBeSaved() const;
    bool IsInitInProgress() const { return _isInitInProgress; }

    MessageHandler* msgHandler = nullptr;
    KlondikeStatistics* statManager = nullptr;
    CardManager* shuffleManager = nullptr;
    engine::Component* eventSystem = nullptr;
    engine::Camera* mainCamera = nullptr;  // converts touches to table positions
    bool isObjectsVisible = true;
    bool testState = false;

    engine::Event<> OnCardsDealt;
    engine::Event<> OnShowHintPlayerRequest;
    engine::Event<> OnNewGame;
    engine::Event<> OnGameWon;

    bool IsDealingInProgress = false;
    bool IsGamePlayable = false;
    bool IsGamePaused = false;

private:
    engine::Task GameInit();
    engine::Task CopyTestState();
    void Msg(const std::string& text);
    void InitTableObjects();
    void InitFields();
    void InitStacks();
    void InitFoundation();
    void InitDeck();
    void NewGameStep(bool newShuffle);
    // A new table dealt at once from what `shuffle` puts in the card set (the debug panel's
    // and the deal codes' deals).
    void Redeal(const std::function<void()>& shuffle);
    void RestartStep(bool newShuffle, bool yes);
    void UndoStep(bool success, bool rewardedCase);
    engine::Rect GroupRect() const;
    void SetInputEnabled(bool enabled) { SetEventsSystemEnabled(enabled); }
    void ShowSandwatch(bool shown);
    void OnCardPressed(const CardEventArgs& a);
    bool PickUp(Card* card, bool withTrail);
    void DropPressedCards(Slot* target);
    void OnCardReleased(const CardEventArgs& a);

    std::array<std::unique_ptr<KlondikeCardStack>, 7> _stacks;
    std::array<KlondikeCardStack*, 7> _stackRefs{};
    std::array<std::unique_ptr<KlondikeSlot>, 4> _foundationSlots;
    std::array<KlondikeSlot*, 4> _foundationRefs{};
    std::unique_ptr<KlondikeDeck> _deck;
    std::map<std::string, Slot*> _slots;
    std::unique_ptr<CardGroup> _pressedCards;
    engine::Vec2 _pressedOffset;
    engine::Vec2 _originalCardsPos;
    std::string _originalCardsLayer;
    bool _heldByKeys = false;
    TimeSpan _gameTime;
    int _totalTime = 0;
    int _penaltyTime = -1;
    int _timeWithoutUserAction = 0;
    std::vector<std::unique_ptr<IUndoableUserMove>> _moveHistory;
    engine::GameObject* _rootObject = nullptr;
    std::unique_ptr<SavedTable> _savedTable;  // outlives the manager that holds it
    std::unique_ptr<StateManager> _stateManager;
    bool _isInitInProgress = false;
    bool _isAnyActionPerformed = false;
    int _simulationValue = 0;
    std::unique_ptr<HintEngine> _hintManager;
    std::function<std::unique_ptr<StateManager>(SavedTable&)> _stateManagerFactory;

    static inline KlondikeController* _instance = nullptr;
};

}  // namespace klondike
