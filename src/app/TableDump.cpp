/*
 * Turns the state of the running game into JSON. DumpTable walks the slots, the history and the
 * stock itself and puts the results of the small helpers beside them, which read the sound, the
 * advertisements, the settings, the windows and the player record. Much of this comes from
 * singletons and from the window pointers of the layout. What does not exist yet is written as
 * null, as an empty text or object, or its keys are left out, so a dump can be taken before the
 * table is built. DumpTheme is part of the table's dump, while DumpCursor is called separately.
 */
#include "app/TableDump.h"

#include "effects/EffectsManager.h"
#include "effects/SoundManager.h"
#include "platform/scene/Camera.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/PointerRaycaster.h"
#include "play/CardCursor.h"
#include "play/KlondikeController.h"
#include "play/WinnableView.h"
#include "solver/GameModel.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "services/AdsManager.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "ui/UILayout.h"
#include "ui/UI_LabeledDialog.h"
#include "platform/desktop/DesktopGalleryPicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"
#include "settings/GameSettings.h"
#include "screens/BackPreviewController.h"
#include "screens/PreviewImageController.h"
#include "theme/ThemeManager.h"
#include "screens/ThemeSettings.h"
#include "platform/ui/Text.h"
#include "screens/DebugController.h"
#include "progress/KlondikeStatistics.h"
#include "screens/StatisticsWindow.h"

namespace klondike {
namespace {

// "clock" is where in the device's output a sound asked for now is heard, so that a test can
// find the sounds of its moves in a recording.
nlohmann::json DumpSound() {
    // Without a sound manager just the device and its clock are written, so a reader has to test
    // for the other keys before using them.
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

// Everything the player record keeps, this run's counters, and the rating behind the next deal.
nlohmann::json DumpPlayer() {
    using P = PlayerController;
    using R = PlayerRating;
    // A braced list whose elements are all pairs starting with a string becomes a JSON object; one
    // element of another shape would turn the whole into an array. The entries without parentheses
    // are plain counters and flags of the class, the others are asked for through functions.
    return {{"UndosRemaining", P::UndosRemaining()},
            {"ShuffleDifficulty", P::ShuffleDifficulty()},
            {"CurrentShuffleData", P::CurrentShuffleData()},
            {"ShufflesInCollection", P::ShufflesInCollection()},
            {"IsContinueGame", P::IsContinueGame()},
            {"IsLastGameWin", P::IsLastGameWin()},
            {"DebugMenuEnabled", P::DebugMenuEnabled()},
            {"DifficultyRange", P::DifficultyRange()},
            {"CurrentShuffleNumber", P::CurrentShuffleNumber()},
            {"TotalGames", P::TotalGames()},
            {"GamesToWin", P::GamesToWin()},
            {"TotalWins", P::TotalWins()},
            {"TotalLoses", P::TotalLoses()},
            {"TotalResets", P::TotalResets()},
            {"DatabaseId", P::DatabaseId()},
            {"RestartCountPerSession", P::RestartCountPerSession},
            {"GameEndCountPerSession", P::GameEndCountPerSession},
            {"HintCountPerGame", P::HintCountPerGame},
            {"IsReplay", P::IsReplay},
            {"ReplayCountPerSession", P::ReplayCountPerSession},
            {"RatingPoints", R::RatingPoints()},
            {"RatingPointsV2", R::RatingPointsV2()},
            {"PlayerStage", R::PlayerStage()},
            {"PlayerRandomInInkWl", R::PlayerRandomInInkWl()}};
}

// The level and the id are optional. A missing one is written as null, so the keys are there for
// every deal and a missing id cannot be taken for id 0.
nlohmann::json DumpDeal(const CardManager& cards) {
    const auto& deal = cards.CurrentDeal();
    auto orNull = [](const std::optional<int>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); };
    return {{"gameType", GameTypeName(deal.gameType)}, {"level", orNull(deal.level)}, {"id", orNull(deal.id)}};
}
// The advertisement on the screen: null, "interstitial" or "rewarded".
nlohmann::json DumpAd() {
    // Three things can be missing in turn: the manager, its SDK and a showing advertisement. The
    // order of the tests matters, as each one guards the next access. A format other than Rewarded
    // is written as "interstitial".
    const engine::AdsSdk* sdk = AdsManager::HasInstance() ? AdsManager::Instance().Sdk() : nullptr;
    if (!sdk || !sdk->Showing()) return nullptr;
    return *sdk->Showing() == engine::AdFormat::Rewarded ? "rewarded" : "interstitial";
}

bool ConsentQuestionShown() {
    // False also when there is no advertising manager or it has no consent service.
    const engine::ConsentService* consent = AdsManager::HasInstance() ? AdsManager::Instance().Consent() : nullptr;
    return consent && consent->IsFormShown();
}

// The settings screen and the record it edits.
nlohmann::json DumpSettings() {
    // The deck type here is the player's choice. The "gameType" that DumpTable writes comes from
    // the stock on the table, so compare the two to see whether a choice has reached the running
    // game.
    const auto& settings = GameSettings::Instance();
    const auto& d = settings.Data;
    return {{"open", settings.IsShown()},
            {"deckType", GameTypeName(d.DeckType)},
            {"scoreType", ScoreTypeName(d.ScoreType)},
            {"threeFlips", d.ThreeFlips},
            {"timer", d.TimerEnabled},
            {"volume", d.Volume},
            {"soundEnabled", d.SoundEnabled},
            {"language", d.Language},
            {"adsEnabled", d.AdsEnabled}};
}

// The stored daily counts, and the window's page as it reads.
nlohmann::json DumpStatistics(const UILayout& layout) {
    // The two counts are read from the statistics' store and do not depend on the window, while
    // "open" is false when no window was built.
    nlohmann::json statistics = {{"open", layout.statisticsWindow && layout.statisticsWindow->IsShown()},
                                 {"gamesToday", KlondikeStatistics::Read(KlondikeStatistics::GAMES_TODAY_KEY)},
                                 {"winsToday", KlondikeStatistics::Read(KlondikeStatistics::WINS_TODAY_KEY)}};
    // The page number and the texts are there just when the window exists. The texts are taken
    // from the labels as they stand, also while the window is hidden, and a label that was not
    // created gives "". The first entry of the list spells out std::pair because the type of the
    // whole list is deduced from it.
    if (const auto* w = layout.statisticsWindow) {
        statistics["page"] = w->index;
        for (auto [name, text] : {std::pair{"title", w->currentLabel}, {"games", w->gamesTxt}, {"wins", w->winsTxt},
                                  {"winRate", w->winPrcTxt}, {"avgScore", w->avgScoreTxt}, {"dealCode", w->dealCodeTxt}})
            statistics[name] = text ? text->text.Get() : "";
    }
    return statistics;
}

nlohmann::json DumpFinishTexts(const UILayout& layout) {
    nlohmann::json texts = nlohmann::json::object();
    // Filled whether or not the window is open, so look at "finishWindow" to learn if the player
    // sees these texts. Without a window the object stays empty.
    if (const auto* f = layout.finishWindow)
        for (auto [name, text] : {std::pair{"gamesToday", f->gamesToday}, {"winsToday", f->winsToday}, {"score", f->score},
                                  {"time", f->time}, {"dealCode", f->dealCode}})
            texts[name] = text ? text->text.Get() : "";
    return texts;
}

// The solver's last answer about the table, the indicator's text and the deal's code.
nlohmann::json DumpWinnable(KlondikeController& controller) {
    // These two keys need no solver and are written in every case. The rest is left out when there
    // is no winnable check.
    nlohmann::json j = {{"dealCode", controller.shuffleManager->CurrentDealCode()},
                        {"indicatorOn", GameSettings::Instance().Data.WinnableIndicator}};
    const WinnableCheck* check = WinnableCheck::Instance();
    if (!check) return j;
    const WinnableAnswer& a = check->Answer();
    j["answer"] = WinnableKindName(a.kind);
    j["thinking"] = check->Thinking();
    j["undoMoves"] = a.undoMoves;
    j["text"] = WinnableSentence(a);
    // Empty while the indicator is switched off, although "text" above still carries the full
    // sentence of the same answer.
    j["indicator"] = GameSettings::Instance().Data.WinnableIndicator ? WinnableShortText(a) : "";
    j["nextMove"] = a.nextMove ? nlohmann::json(solver::Describe(*a.nextMove)) : nlohmann::json(nullptr);
    // A hint is written just when its source, its target and its cards are all known, as the names
    // and the root card's index are read through them. Otherwise it is null.
    const Move* shown = controller.HintManager().SolverHint();
    j["solverHint"] = shown && shown->From() && shown->To() && shown->Cards()
                          ? nlohmann::json({{"from", shown->From()->Name()}, {"to", shown->To()->Name()}, {"card", shown->Cards()->Root->Index}})
                          : nlohmann::json(nullptr);
    return j;
}

}  // namespace

// Takes the layout, the settings and the effects manager as present and uses them without a test.
// The stock, the windows and the advertising manager may be missing and are tested where they are
// read.
nlohmann::json DumpTable(KlondikeController& controller, const engine::Camera& camera) {
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& [name, slot] : controller.Slots()) {
        nlohmann::json cards = nlohmann::json::array();
        for (Card* c : slot->Cards()) {
            // Given both in the world and in pixels, so that a script can check the layout with
            // the one and aim the pointer with the other.
            const engine::Vec3 world = c->Object().Position();
            const engine::Vec2 screen = engine::WorldToScreenPixels(camera, world);
            // Cards are written in the order the slot holds them. A card whose own flag is active
            // but which sits under an inactive object is not touchable, so both are asked. The
            // picture is "" when the sprite has no texture; the sprite itself has to be there.
            cards.push_back({{"index", c->Index},
                             {"name", c->Object().Name()},
                             {"faceUp", c->IsUp},
                             {"world", {world.x, world.y, world.z}},
                             {"screen", {screen.x, screen.y}},
                             {"sortingLayer", c->SortingLayer()},
                             {"sortingOrder", c->sr->sortingOrder.Get()},
                             {"picture", c->sr->sprite->texture ? c->sr->sprite->texture->name : ""},
                             {"touchable", c->Active() && c->Object().ActiveInHierarchy()}});
        }
        // The slot's own place is written apart from its cards, so an empty slot can still be
        // found on the screen.
        const engine::Vec3 p = slot->Position();
        const engine::Vec2 screen = engine::WorldToScreenPixels(camera, p);
        const engine::Sprite& mark = slot->Mark();
        slots.push_back({{"name", name},
                         {"position", {p.x, p.y, p.z}},
                         {"screen", {screen.x, screen.y}},
                         {"mark", mark.texture ? mark.texture->name : ""},
                         {"cards", cards}});
    }
    // One price per move, in the order of the history, so the length of the array is the number of
    // moves it holds.
    nlohmann::json history = nlohmann::json::array();
    for (const auto& move : controller.History()) history.push_back(move->Price());
    // Before the first frames of start-up there is no table yet, nor a stock.
    nlohmann::json stock = nlohmann::json::object();
    // With no stock yet the object stays empty, and its keys are missing rather than null.
    if (const KlondikeDeck* deck = controller.Deck()) {
        // The mark it shows once gone through: the recycle sign (with the passes left under the
        // three-passes rule) or the stop sign; "" while cards cover it.
        const engine::SpriteRenderer& icon = deck->Icon();
        // The texture is read only after this test, so an icon that is hidden or has no picture
        // gives "". The passes left are null unless the three-passes rule is on, which keeps "no
        // limit" apart from 0 passes left.
        const bool shown = icon.Object().ActiveInHierarchy() && icon.sprite->texture;
        stock = {{"cursor", deck->Cursor()},
                 {"passes", deck->Flips()},
                 {"mark", shown ? icon.sprite->texture->name : ""},
                 {"passesLeft", GameSettings::Instance().Data.ThreeFlips ? nlohmann::json(deck->PassesLeft())
                                                                         : nlohmann::json(nullptr)}};
    }
    nlohmann::json dealt = nlohmann::json::array();
    for (const Card* c : controller.shuffleManager->ShuffledCards) dealt.push_back(c->Index);
    const auto& layout = UILayout::Instance();
    auto& effects = EffectsManager::Instance();
    // Read once, so that the test for an empty name and the value written come from the same
    // moment.
    const std::string celebration = effects.PlayingName();
    // Absence has several forms here. A closed finish window is "", as is the deal's text in a
    // missing debug panel, while the celebration, the game type and the theme are null.
    // LastFinishWasWin is asked just while the window is open, so an earlier result does not show
    // up after it has closed.
    return {{"slots", slots},
            {"celebration", celebration.empty() ? nlohmann::json(nullptr) : nlohmann::json(celebration)},
            {"effects", effects.LiveEffectCount()},
            {"score", controller.Score()},
            {"time", layout.TimeText()},
            {"playable", controller.IsGamePlayable},
            {"dealing", controller.IsDealingInProgress},
            {"paused", controller.IsGamePaused},
            {"history", history},
            {"dealt", dealt},
            {"stock", stock},
            {"layout", layout.LayoutType() == CardLayout::Horizontal ? "Horizontal" : "Vertical"},
            {"camera",
             {{"size", camera.orthographicSize.Get()},
              {"x", camera.Object().Position().x},
              {"y", camera.Object().Position().y}}},
            {"finishWindow",
             layout.finishWindow && layout.finishWindow->IsOpen() ? (layout.LastFinishWasWin() ? "win" : "loss") : ""},
            // The stock holds the running game's type; there is none before the table is built.
            {"gameType",
             controller.Deck() ? nlohmann::json(GameTypeName(controller.Deck()->DeckType())) : nlohmann::json()},
            {"finishTexts", DumpFinishTexts(layout)},
            {"settings", DumpSettings()},
            {"statistics", DumpStatistics(layout)},
            {"debugPanel",
             {{"open", layout.debugPanel && layout.debugPanel->IsShown()},
              {"button", layout.debugButton && layout.debugButton->ActiveSelf()},
              {"deal", layout.debugPanel && layout.debugPanel->shuffleDataContent
                           ? layout.debugPanel->shuffleDataContent->text.Get()
                           : std::string()}}},
            {"dialogOpen",
             (layout.dialog && layout.dialog->Ready()) || (layout.labeledDialog && layout.labeledDialog->IsOpen())},
            {"sound", DumpSound()},
            {"ad", DumpAd()},
            // Whether advertisements may come now (the run and the player's switch), and with
            // them whether the allowances' counters are shown and counted.
            {"adsOn", AdsManager::HasInstance() && AdsManager::Instance().AdsSwitchedOn()},
            {"countersShown", GameSettings::Instance().Config().CountersEnabled},
            {"consentQuestion", ConsentQuestionShown()},
            {"theme", layout.themeSettings ? DumpTheme(*layout.themeSettings) : nlohmann::json()},
            {"player", DumpPlayer()},
            {"deal", DumpDeal(*controller.shuffleManager)},
            {"winnable", DumpWinnable(controller)}};
}

nlohmann::json DumpCursor(const CardCursor& cursor, const KlondikeController& controller) {
    const Card* chosen = cursor.ChosenCard();
    // The pressed cards are read just when the keys hold them. Cards pressed in another way leave
    // the list empty, and the check also comes before the pointer is followed.
    nlohmann::json held = nlohmann::json::array();
    if (controller.IsHeldByKeys())
        for (const Card* c : controller.PressedCards()->AllCards()) held.push_back(c->Index);
    return {{"place", CardCursor::PlaceName(cursor.At())},
            {"card", chosen ? nlohmann::json(chosen->Index) : nlohmann::json(nullptr)},
            {"depth", cursor.Depth()},
            {"held", held},
            {"ring", cursor.RingShown()}};
}

nlohmann::json DumpTheme(const ThemeSettings& picker) {
    // Index of the first toggle that is on, or -1 when none is. Null entries are skipped, so a
    // picker with fewer controls can be dumped too.
    const auto selected = [](const std::array<engine::Toggle*, 4>& toggles) {
        for (int i = 0; i < 4; ++i)
            if (toggles[static_cast<std::size_t>(i)] && toggles[static_cast<std::size_t>(i)]->IsOn()) return i;
        return -1;
    };
    // Simple and custom backs share one numbering, the custom ones after the simple ones: custom
    // toggle 2 is written as CardsBackStyleCount + 2. Index 0 is a valid custom back, hence the
    // test for >= 0 below. With none on, the simple toggles decide, and -1 means that neither
    // group has a mark.
    const int customOn = selected(picker.customBackToggles);
    nlohmann::json customBacks = nlohmann::json::array();
    for (int i = 0; i < ThemeManager::CustomBackCount; ++i) customBacks.push_back(static_cast<bool>(ThemeManager::GetCustomSprite(i)));
    const SettingsData& data = GameSettings::Instance().Data;
    // The stored choices stand beside what the toggles mark under "selected", so a test can see
    // when the picker and the settings disagree.
    nlohmann::json theme = {
        {"pickerOpen", picker.Shown()},
        {"background", data.Background},
        {"cardStyle", data.CardStyle},
        {"cardBack", data.CardBack},
        {"customBacks", customBacks},
        {"selected",
         {{"background", selected(picker.bgTypeToggles)},
          {"cardStyle", selected(picker.cardStyleToggles)},
          {"cardBack", customOn >= 0 ? customOn + CardsBackStyleCount : selected(picker.simpleBackToggles)}}}};
    // Both the preview and the gallery hang on this controller; without it neither key is written.
    if (const BackPreviewController* maker = picker.previewCtrl) {
        nlohmann::json preview = {{"open", maker->IsOpen()}, {"loading", maker->IsLoading()}, {"picture", nullptr}};
        // Guards the chain down to the texture, which is followed without further tests. Until
        // there is a picture, "picture" stays null and the frame and the region are left out.
        if (maker->HasPicture()) {
            const PreviewImageController& framing = *maker->preview;
            const engine::Texture& tex = *framing.SourceImage().sprite->texture;
            const PixelPair size = framing.RegionSize(), at = framing.RegionPosition();
            // Two numbers in braces become an array, [width, height], as the first is not a
            // string. The region below is an array for the same reason: x, y, width, height.
            preview["picture"] = {tex.width, tex.height};
            preview["frame"] = {{"x", framing.FramePosition().x}, {"y", framing.FramePosition().y}, {"scale", framing.ScaleFactor()}};
            preview["region"] = {at.x, at.y, size.x, size.y};
        }
        theme["preview"] = preview;
        if (const engine::GalleryPicker* gallery = maker->imagePicker) {
            nlohmann::json g = {{"open", gallery->IsShown()}};
            // The folder, its entries and the first row exist just for the desktop's picker;
            // another kind writes whether it is open and nothing more.
            if (const auto* desktop = dynamic_cast<const engine::DesktopGalleryPicker*>(gallery)) {
                g["folder"] = desktop->Browser().Folder();
                nlohmann::json entries = nlohmann::json::array();
                // A folder gets a slash at its end to tell it from a file: a folder "cards" is
                // written as "cards/".
                for (const engine::FolderEntry& e : desktop->Browser().Entries()) entries.push_back(e.folder ? e.name + "/" : e.name);
                g["entries"] = entries;
                // Row 0 is written when the list has not been created.
                g["firstRow"] = desktop->List() ? desktop->List()->FirstVisible() : 0;
            }
            theme["gallery"] = g;
        }
    }
    return theme;
}

}  // namespace klondike
