// The controller's creation, its start-up sequence, the table build, new games, restarts and
// the deal.
#include <cassert>
#include <cstdio>

#include "effects/EffectsManager.h"
#include "effects/SoundManager.h"
#include "platform/files/Files.h"
#include "platform/scene/SaturatingInt.h"
#include "platform/scene/Scene.h"
#include "play/Constants.h"
#include "play/KlondikeController.h"
#include "play/KlondikeSavedTable.h"
#include "progress/JSONStateManager.h"
#include "types/MessageHandler.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "table/CardManager.h"
#include "settings/GameSettings.h"
#include "lang/LocalizationManager.h"
#include "ui/OrientationHandler.h"
#include "theme/ThemeManager.h"
#include "ui/UILayout.h"
#include "ui/UI_LabeledDialog.h"

namespace klondike {

using Constants::Klondike;

// The state manager factory is optional: when it is empty, Awake builds a JSONStateManager
// instead. Nothing on the table is created here; that waits for Awake and GameInit.
KlondikeController::KlondikeController(Refs refs)
    : msgHandler(refs.msgHandler),
      statManager(refs.statManager),
      shuffleManager(refs.shuffleManager),
      eventSystem(refs.eventSystem),
      testState(refs.testState),
      _stateManagerFactory(std::move(refs.stateManagerFactory)) {}

KlondikeController::~KlondikeController() = default;

// Valid between Awake and OnDestroy. The assert is compiled out when NDEBUG is defined, so callers
// must keep to that span themselves.
KlondikeController& KlondikeController::Instance() {
    assert(_instance && "the scene has no KlondikeController");
    return *_instance;
}

void KlondikeController::Awake() {
    _instance = this;
    // The saved table comes first because both ways of making the state manager take a reference
    // to it.
    _savedTable = std::make_unique<KlondikeSavedTable>(*this);
    _stateManager = _stateManagerFactory ? _stateManagerFactory(*_savedTable)
                                         : std::make_unique<JSONStateManager>(*_savedTable, msgHandler);
    _hintManager = std::make_unique<HintEngine>(*this);
    _slots.clear();
    _pressedCards.reset();
    _originalCardsPos = {0, 0};
    assert(shuffleManager && "the controller needs the card set");
    // Passing this as the owner lets OnDestroy drop both handlers with UnsubscribeOwner; a handler
    // left behind would call into a destroyed controller.
    shuffleManager->CardPressed.Subscribe([this](const CardEventArgs& a) { OnCardPressed(a); }, this);
    shuffleManager->CardReleased.Subscribe([this](const CardEventArgs& a) { OnCardReleased(a); }, this);
    GetScene().Time().targetFrameRate = 60;
}

void KlondikeController::OnDestroy() {
    if (shuffleManager) {
        shuffleManager->CardPressed.UnsubscribeOwner(this);
        shuffleManager->CardReleased.UnsubscribeOwner(this);
    }
    // Cleared only while it still points here, so that destroying an old controller after another
    // has run Awake doesn't unregister the newer one.
    if (_instance == this) _instance = nullptr;
}

void KlondikeController::Start() {
    if (AdsManager::HasInstance()) AdsManager::Instance().Init();
    StartTask(GameInit());
}

void KlondikeController::Msg(const std::string& text) {
    if (msgHandler) msgHandler->AddMsg(text);
}

// Runs as a coroutine, finishing each step before the next, because later steps use earlier
// results: the language and the deck type come from the loaded settings, and the slot sprites from
// the initialized theme. _isInitInProgress stays set to the end, which makes OnRestartClicked
// ignore presses meanwhile.
engine::Task KlondikeController::GameInit() {
    auto& layout = UILayout::Instance();
    auto& settings = GameSettings::Instance();
    if (layout.loadingScreen) layout.loadingScreen->SetActive(true);
    _isInitInProgress = true;
    Msg("1: load app settings");
    co_await StartTask(settings.Load());
    // The layout set its hint control from the settings on its first frame, before they were read.
    layout.OnHintEnabledChanged();
    Msg("3: load sounds");
    if (auto* sound = SoundManager::Instance()) co_await StartTask(sound->LoadSounds());
    Msg("4: load language");
    co_await StartTask(LocalizationManager::ReadLangXml(settings.Data.Language));
    if (testState) {
        Msg("4.1: copy test state");
        // The copy is finished before the state manager is initialized and reads, so a test state
        // is already on disk by then.
        co_await StartTask(CopyTestState());
    }
    Msg("5: initialize state manager");
    co_await StartTask(_stateManager->Init());
    Msg("5.1: read saved state");
    co_await StartTask(_stateManager->Read());
    Msg("6: initialize theme manager");
    co_await StartTask(ThemeManager::Init());
    Msg("7: initialize game objects");
    // The table has to exist before ApplyTheme, which uses _deck and the foundation slots, and
    // before a saved state is applied to the slots.
    InitTableObjects();
    Msg("8: initialize winnable shuffle base");
    shuffleManager->CopyWinnableBase();
    ApplyTheme();
    layout.Layout();
    while (!PlayerRating::isAssigned.load(std::memory_order_acquire)) co_await engine::NextFrame{};

    bool restored = false;
    if (_stateManager->HasState()) {
        Msg("7.2: load saved game");
        co_await StartTask(_stateManager->ApplySavedState());
        restored = !_stateManager->RestoreRefused();
        // A refused game leaves a partly filled table behind; the new deal starts from a clean one.
        if (!restored) InitTableObjects();
    }
    // A restored game needs no deal, so the playable flag is set here; on the other branch
    // DealCards sets it once the cards lie in place.
    if (restored) {
        IsGamePlayable = true;
        CheckGame();
    } else {
        Msg("7.3: starting new game");
        shuffleManager->Shuffle(false, _deck->DeckType());
        co_await StartTask(DealCards(settings.Data.BgAnimEnabled, 0.01f));
    }

    // Subscribed only after the settings are loaded and the table is filled, so a change raised
    // earlier in the start-up cannot reach OnGameTypeChanged and begin a second deal.
    for (auto* e : {&settings.DeckTypeChanged, &settings.ThreeDecksEnabledChanged, &settings.TimerEnableChanged,
                    &settings.ScoreTypeChanged})
        e->Subscribe([this] { OnGameTypeChanged(); }, this);

    OrientationHandler::SetRotationEnabled(settings.Data.ChangeOrient);
    OrientationHandler::Init();
    if (layout.loadingScreen) layout.loadingScreen->SetActive(false);
    _isInitInProgress = false;
}

// Replaces states.json in the persistent folder with the one shipped in the streaming assets. A
// missing or empty source leaves the existing file as it is. The closing co_return is what makes
// this a coroutine, since nothing in it is awaited.
engine::Task KlondikeController::CopyTestState() {
    const auto bytes = engine::Files::ReadAll(engine::Files::Join(engine::Files::StreamingAssetsPath(), "states.json"));
    if (bytes && !bytes->empty())
        engine::Files::WriteAll(engine::Files::Join(engine::Files::PersistentDataPath(), "states.json"), *bytes);
    co_return;
}

// Used for the first build and for every later new game. The root object and the slots are created
// once and afterwards only emptied, so pointers kept in _slots, _stackRefs and _foundationRefs
// stay good from game to game.
void KlondikeController::InitTableObjects() {
    UILayout::Instance().SetAutoPlayEnabled(false);
    if (!_rootObject) _rootObject = &GetScene().CreateObject("table");
    shuffleManager->Init(*_rootObject);
    InitFields();
    InitStacks();
    InitFoundation();
    InitDeck();
}

// Puts the per-game values back to their start. The history is emptied with them, so UndoLastMove
// finds nothing from the previous deal to take back.
void KlondikeController::InitFields() {
    SetGameTime({});
    _isAnyActionPerformed = false;
    _simulationValue = 0;
    PlayerController::HintCountPerGame = 0;
    _totalTime = 0;
    _penaltyTime = -1;
    _timeWithoutUserAction = 0;
    SetScore(0);
    _hintManager->ClearHint();
    IsGamePaused = false;
    _moveHistory.clear();
}

void KlondikeController::InitStacks() {
    for (int i = 0; i < Klondike::StackCount; ++i) {
        auto& stack = _stacks[static_cast<std::size_t>(i)];
        // An existing stack is emptied and kept: making a new one would leave the raw pointers in
        // _stackRefs and _slots dangling.
        if (stack) {
            stack->Clear();
            continue;
        }
        stack = Slot::Create<KlondikeCardStack>(GetScene(), i);
        stack->cardManager = shuffleManager;
        stack->Object()->SetParent(_rootObject);
        _stackRefs[static_cast<std::size_t>(i)] = stack.get();
        _slots[stack->Name()] = stack.get();
    }
}

void KlondikeController::InitFoundation() {
    for (int i = 0; i < Klondike::FoundationCount; ++i) {
        auto& slot = _foundationSlots[static_cast<std::size_t>(i)];
        if (slot) {
            // The qualified name runs the base class's Clear even if KlondikeSlot has one of its
            // own.
            slot->Slot::Clear();
            slot->SetShown(true);
            continue;
        }
        auto& object = GetScene().CreateObject("foundation", _rootObject);
        object.SetLayer(8);
        slot = Slot::Create<KlondikeSlot>(GetScene(), i, &object, EffectsManager::Instance().CrateEffectOfCurrentStyle());
        slot->cardManager = shuffleManager;
        _foundationRefs[static_cast<std::size_t>(i)] = slot.get();
        _slots[slot->Name()] = slot.get();
    }
}

void KlondikeController::InitDeck() {
    if (_deck) {
        _deck->Clear();
    } else {
        auto& object = KlondikeDeck::CreateDeckObject(GetScene());
        object.SetParent(_rootObject);
        // Subscribed only when the deck is created. Doing it on each reset would make one click
        // run ProcessDeckClick several times.
        object.GetComponent<DeckController>()->DeckClicked.Subscribe([this] { ProcessDeckClick(); }, this);
        _deck = Slot::Create<KlondikeDeck>(GetScene(), 0, &object);
        _deck->cardManager = shuffleManager;
        _slots[_deck->Name()] = _deck.get();
    }
    // Read from the settings on each reset, so a changed game type reaches the stock together with
    // the new deal and not in the middle of a game.
    _deck->SetDeckType(GameSettings::Instance().Data.DeckType);
}

void KlondikeController::ApplyTheme() {
    _deck->SetSprite(ThemeManager::SlotSprite());
    for (auto* f : _foundationRefs) f->SetSprite(ThemeManager::FoundationSprite());
}

// Books the new game in the counters and analytics, then hands over to NewGameStep, at once for
// AdsCase::None and otherwise from the advertisement's callback. Held cards go back first, because
// the reset empties the slots they belong to.
void KlondikeController::NewGame(bool newShuffle, AdsCase adsCase) {
    // The pointer cannot reach a control while it holds cards, but the keyboard's hand can be full.
    PutBackHeldCards();
    UILayout::Instance().HintButtonEnabled(true);
    PlayerController::SetIsContinueGame(false);
    PlayerController::HintCountPerGame = 0;
    PlayerController::SetTotalGames(engine::SaturatingAdd(PlayerController::TotalGames(), 1));
    OnNewGame.Raise();
    EffectsManager::Instance().SkipFinalAnimation();
    // TotalGames was raised just above, so the first game counted here is the eleventh.
    if (PlayerController::TotalGames() > 10) PlayerController::SetGamesToWin(engine::SaturatingAdd(PlayerController::GamesToWin(), 1));
    // Taken before the new deal: the score, clock and deal are still those of the game left.
    const auto parameters = BuildParameters();
    AnalyticsController::StartGameEvent(parameters);
    AnalyticsController::LevelStartEvent(parameters);
    if (adsCase == AdsCase::None) {
        NewGameStep(newShuffle);
        return;
    }
    // An interstitial's waits may come before the new-game step: the table counts as rebuilt from
    // now on, so that a second restart meanwhile cannot start a deal of its own under this one.
    _isInitInProgress = true;
    CheckAndShowAds([this, newShuffle](bool) { NewGameStep(newShuffle); }, adsCase);
}

// Clears the table and starts the deal. Without a new shuffle, DealCards takes ShuffledCards in
// the order they already have, which is how the same deal is played again.
void KlondikeController::NewGameStep(bool newShuffle) {
    _isInitInProgress = true;
    InitTableObjects();
    if (newShuffle) {
        PlayerController::IsReplay = 0;
        shuffleManager->Shuffle(false, _deck->DeckType());
    } else {
        PlayerController::IsReplay = 1;
    }
    // From here on the restart guard rests on IsDealingInProgress, which DealCards sets before its
    // first wait.
    _isInitInProgress = false;
    if (auto* sound = SoundManager::Instance()) sound->ResetSongCursor();
    StartTask(DealCards(GameSettings::Instance().Data.BgAnimEnabled, 0.01f));
}

void KlondikeController::OnRestartClicked(bool newShuffle) {
    GameSettings::Instance().Hide();
    // A second press while the cards are still flying is nearly always a double click: a second
    // deal over the running one would put cards in two places at once.
    if (IsDealingInProgress || _isInitInProgress) return;
    // Counted after the guard above, so ignored double clicks don't raise the number.
    PlayerController::RestartCountPerSession += 1;
    if (EffectsManager::Instance().IsFinalPlaying()) {
        RestartStep(newShuffle, true);
        return;
    }
    // An untouched game has nothing to lose, so it restarts without asking: no action made, a
    // score of 0 and a clock that hasn't started. One second on the clock is enough to bring up
    // the question.
    if (!_isAnyActionPerformed && Score() == 0 && !(GameTime().totalSeconds > 0)) {
        RestartStep(newShuffle, true);
        return;
    }
    auto* question = UILayout::Instance().labeledDialog;
    if (!question) return;
    question->Show(
        [this, newShuffle](bool yes) {
            AddLoseStat();
            PlayerController::SetTotalLoses(engine::SaturatingAdd(PlayerController::TotalLoses(), 1));
            PlayerController::GameEndCountPerSession += 1;
            RestartStep(newShuffle, yes);
        },
        "restartQuestionLabel", "restartQuestionMessage");
}

void KlondikeController::RestartStep(bool newShuffle, bool yes) {
    if (yes) {
        PlayerController::SetTotalResets(engine::SaturatingAdd(PlayerController::TotalResets(), 1));
        // The elapsed time is read before NewGame, whose reset sets the clock back to zero.
        PlayerRating::SetGameStage(GameCase::Reset, GameTime().TotalSeconds());
        NewGame(newShuffle, AdsCase::Restart);
        OrientationHandler::SetRotationEnabled(GameSettings::Instance().Data.ChangeOrient);
        return;
    }
    CheckAndShowAds(
        [](bool) { OrientationHandler::SetRotationEnabled(GameSettings::Instance().Data.ChangeOrient); },
        AdsCase::Restart);
}

// Reached from the four settings events subscribed in GameInit. It always shuffles and, unlike
// OnRestartClicked, asks no question.
void KlondikeController::OnGameTypeChanged() {
    PlayerController::RestartCountPerSession += 1;
    // The settings hold the new type already; the stock takes it with the new deal.
    AnalyticsController::GameTypeChangedEvent(GameTypeName(GameSettings::Instance().Data.DeckType));
    NewGame(true, AdsCase::Restart);
}

// Fills the stock with the first DeckSize cards and gives the rest to the stacks, stack i taking i
// + 1 cards with only its last face up. ShuffledCards must therefore hold at least DeckSize +
// StackCount * (StackCount + 1) / 2 cards, or cards[k] reads past the end; seven stacks, for
// example, take 28. With withDelay false it never waits and finishes in one go.
engine::Task KlondikeController::DealCards(bool withDelay, float delay) {
    OrientationHandler::SetRotationEnabled(false);
    PlaySound(SoundId::Shuffle, 0.2f, SoundManager::RandomPitch());
    IsDealingInProgress = true;
    // A copy, because the function is suspended between cards and must not depend on the manager's
    // list staying unchanged.
    const std::vector<Card*> cards = shuffleManager->ShuffledCards;
    std::size_t k = 0;
    // While isReady is false, KlondikeDeck::AddCard appends cards face down. Left true, it would
    // treat each one as a waste card returned by undo.
    _deck->isReady = false;
    for (std::size_t j = 0; j < cards.size(); ++j) {
        Card* card = cards[j];
        card->MoveInstantly(_deck->Position());
        card->SetSide(true, false, 0, -1);
        if (j < static_cast<std::size_t>(Klondike::DeckSize)) {
            _deck->AddCard(card, false, 0);
            ++k;
        }
    }
    _deck->isReady = true;
    for (int i = 0; i < Klondike::StackCount; ++i) {
        for (int j = 0; j <= i; ++j) {
            Card* card = cards[k];
            card->SetSide(j != i, false, 0, -1);
            card->MoveInstantly(_deck->Position());
            _stackRefs[static_cast<std::size_t>(i)]->AddCard(card, withDelay, 0);
            ++k;
            if (withDelay) co_await engine::WaitSeconds{delay};
        }
    }
    // The last card has only just set off, so its flight is waited out before rotation is allowed
    // again and the table becomes playable.
    if (withDelay) co_await engine::WaitSeconds{CardAnimationSettings::CardMoveDuration()};
    OrientationHandler::SetRotationEnabled(GameSettings::Instance().Data.ChangeOrient);
    IsDealingInProgress = false;
    IsGamePlayable = true;
    OnCardsDealt.Raise();
    CheckGame();
}

void KlondikeController::NewGameDebug(int number) {
    Redeal([this, number] { shuffleManager->ShuffleDebug(_deck->DeckType(), number); });
}

// Deals again without the counters, analytics and advertisements of NewGame. The shuffle runs
// after InitTableObjects because NewGameDebug's callback asks the deck for its type, which
// InitDeck has just refreshed.
void KlondikeController::Redeal(const std::function<void()>& shuffle) {
    UILayout::Instance().HintButtonEnabled(true);
    _isInitInProgress = true;
    InitTableObjects();
    _isInitInProgress = false;
    shuffle();
    if (auto* sound = SoundManager::Instance()) sound->ResetSongCursor();
    StartTask(DealCards(GameSettings::Instance().Data.BgAnimEnabled, 0.01f));
}

}  // namespace klondike
