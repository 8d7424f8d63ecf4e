#include "theme/ThemeManager.h"

#include <algorithm>
#include <cassert>

#include "platform/files/Files.h"
#include "platform/files/Images.h"
#include "platform/files/ResourceStore.h"
#include "platform/system/Log.h"
#include "platform/system/TextNumber.h"
#include "settings/GameSettings.h"

namespace klondike {
namespace {

engine::ResourceStore& Store() { return engine::ResourceStore::Instance(); }

bool HoldsTexture(const std::vector<engine::Sprite>& sprites, const engine::TexturePtr& texture) {
    return std::any_of(sprites.begin(), sprites.end(), [&](const engine::Sprite& s) { return s.texture == texture; });
}

// Drops the store's copy of every replaced picture. A picture the new set also shows (the same
// style picked again) stays, or the next load would decode it a second time.
void UnloadReplaced(std::vector<engine::Sprite>& previous, const std::vector<engine::Sprite>& current) {
    for (const engine::Sprite& s : previous)
        if (s.texture && !HoldsTexture(current, s.texture)) Store().Unload(s);
    previous.clear();
}

template <std::size_t N>
engine::Sprite At(const std::array<engine::Sprite, N>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(N) ? sprites[static_cast<std::size_t>(index)] : engine::Sprite{};
}

engine::Sprite At(const std::vector<engine::Sprite>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)]
                                                                   : engine::Sprite{};
}

}  // namespace

std::string ThemeManager::CustomBackFileName(int index) {
    return engine::WithNumber(CUSTOM_BACK_TEMPL, index);
}

std::string ThemeManager::CustomBackPath(int index) {
    return engine::Files::Join(engine::Files::PersistentDataPath(), CustomBackFileName(index));
}

ThemeManager& ThemeManager::Get() {
    assert(instance && "the scene has no ThemeManager");
    return *instance;
}

ThemeManager::~ThemeManager() {
    if (instance == this) instance = nullptr;
}

void ThemeManager::Start() {
    if (!GameSettings::HasInstance()) return;
    _subscribedSettings = &GameSettings::Instance();
    _subscribedSettings->CardStyleSelected.Subscribe([this] { OnCardStyleChanged(); }, this);
    _subscribedSettings->BackgroundSelected.Subscribe([this] { OnBackgroundSelected(); }, this);
}

void ThemeManager::OnDestroy() {
    Unsubscribe();
    if (instance == this) instance = nullptr;
}

void ThemeManager::Unsubscribe() {
    // The settings may have left the scene first; only a live one still holds our handlers.
    if (_subscribedSettings && GameSettings::HasInstance() && &GameSettings::Instance() == _subscribedSettings) {
        _subscribedSettings->CardStyleSelected.UnsubscribeOwner(this);
        _subscribedSettings->BackgroundSelected.UnsubscribeOwner(this);
    }
    _subscribedSettings = nullptr;
}

// ---- Loading ---------------------------------------------------------------------------------

engine::Task ThemeManager::Init() {
    // Each load runs on the manager, so it stops with the manager; the starter only waits. The
    // settings are read as each step begins, as the step would read them on its own.
    static constexpr std::array<engine::Task (*)(ThemeManager&), 5> Loads{
        [](ThemeManager& m) { return m.LoadCards(GameSettings::Instance().Data.CardStyle); },
        [](ThemeManager& m) { return m.LoadTheme("default"); },
        [](ThemeManager& m) { return m.LoadBackground(GameSettings::Instance().Data.Background); },
        [](ThemeManager& m) { return m.LoadSimpleCardBacks(); },
        [](ThemeManager& m) { return m.LoadCustomCardBacks(); },
    };
    for (auto load : Loads) {
        if (!instance) co_return;
        co_await instance->StartTask(load(*instance));
    }
}

void ThemeManager::OnCardStyleChanged() { StartTask(LoadCards(GameSettings::Instance().Data.CardStyle)); }

void ThemeManager::OnBackgroundSelected() { StartTask(LoadBackground(GameSettings::Instance().Data.Background)); }

engine::Task ThemeManager::LoadCards(int styleIndex) {
    // Runs inside StartTask up to the first wait: whoever changed the style repaints the cards
    // right after, and must find the new faces already here.
    std::vector<engine::Sprite> previous = std::move(_cardSprites);
    _cardSprites = Store().LoadAllSprites("cards/" + Name(static_cast<CardsStyle>(styleIndex)), CardPixelsPerUnit);
    co_await engine::NextFrame{};

    // NoFaces courts carry no figures; the symbols of the last style stay and go unused.
    const auto style = static_cast<CardsStyle>(GameSettings::Instance().Data.CardStyle);
    if (style != CardsStyle::NoFaces) _cardSymbols = Store().LoadAllSprites("symbols/" + Name(style), SymbolPixelsPerUnit);
    CardsLoaded.Raise();
    UnloadReplaced(previous, _cardSprites);
    co_await engine::NextFrame{};
}

engine::Task ThemeManager::LoadTheme(std::string themeName) {
    const std::string t = themeName + "/";
    _slotSprite = Store().LoadSprite(t + "slot", CardPixelsPerUnit);
    _glowSprite = Store().LoadSprite(t + "glow", CardPixelsPerUnit);
    _hintSprite = Store().LoadSprite(t + "glowTip", CardPixelsPerUnit);
    _recycleSprite = Store().LoadSprite(t + "recycle", CardPixelsPerUnit);
    _stopSprite = Store().LoadSprite(t + "stop", CardPixelsPerUnit);
    _foundationSprite = Store().LoadSprite(t + "foundation", CardPixelsPerUnit);
    for (int passes = 1; passes <= 3; ++passes)
        _recyclePassSprites[static_cast<std::size_t>(passes - 1)] =
            Store().LoadSprite(t + "recycle" + std::to_string(passes), CardPixelsPerUnit);
    _shadowSprite = Store().LoadSprite(t + "shadow", CardPixelsPerUnit);
    _cardBorder = Store().LoadTexture(t + "cardBorder");
    _suitSymbols = Store().LoadAllSprites("symbols/suits", SymbolPixelsPerUnit);
    co_await engine::NextFrame{};
}

engine::Task ThemeManager::LoadBackground(int bgIndex) {
    std::vector<engine::Sprite> previous;
    for (const auto* slot : {&_backgroundSpriteV, &_backgroundSpriteH})
        if (*slot) previous.push_back(**slot);
    _background = bgIndex;
    _backgroundSpriteV.reset();
    _backgroundSpriteH.reset();
    BackgroundLoaded.Raise();  // whoever shows it asks for the orientation it needs
    std::vector<engine::Sprite> current;
    for (const auto* slot : {&_backgroundSpriteV, &_backgroundSpriteH})
        if (*slot) current.push_back(**slot);
    UnloadReplaced(previous, current);
    co_await engine::NextFrame{};
}

engine::Sprite ThemeManager::Background(std::optional<engine::Sprite>& slot, const char* orientation) {
    if (!slot && _background >= 0)
        slot = Store().LoadSprite("background/bg" + std::to_string(_background) + orientation, BackgroundPixelsPerUnit);
    return slot.value_or(engine::Sprite{});
}

engine::Task ThemeManager::LoadSimpleCardBacks() {
    for (int b = 0; b < CardsBackStyleCount; ++b)
        _simpleBackSprites[static_cast<std::size_t>(b)] =
            Store().LoadSprite("back/" + Name(static_cast<CardsBackStyle>(b)), CardPixelsPerUnit);
    co_await engine::NextFrame{};
}

engine::Task ThemeManager::LoadCustomCardBacks() {
    for (int i = 0; i < CustomBackCount; ++i) {
        const auto bytes = engine::Files::ReadAll(CustomBackPath(i));
        if (!bytes) continue;
        // A file that does not decode (cut short, not a picture, larger than a back we write)
        // counts as absent: the slot keeps what it had and the cards show the first built-in
        // back meanwhile.
        engine::TexturePtr texture =
            bytes->empty() ? nullptr : engine::Images::Decode(*bytes, CustomBackFileName(i), CustomBackLimits);
        if (!texture) {
            engine::Log::Warning("custom card back " + CustomBackFileName(i) +
                                 " is not a picture the game can show; the first built-in back stands in for it");
            continue;
        }
        _customBackSprites[static_cast<std::size_t>(i)] =
            engine::Sprite::FromTexture(std::move(texture), CustomBackPixelsPerUnit, {0.5f, 0.5f});
    }
    co_await engine::NextFrame{};
}

// ---- Accessors -------------------------------------------------------------------------------

engine::Sprite ThemeManager::CardSprite(int index) { return At(Get()._cardSprites, index); }

engine::Vec2 ThemeManager::CardSize() { return CardSprite(0).Size(); }

engine::Sprite ThemeManager::GetSimpleSprite(int index) { return At(Get()._simpleBackSprites, index); }

engine::Sprite ThemeManager::GetCustomSprite(int index) { return At(Get()._customBackSprites, index); }

engine::Sprite ThemeManager::BackSprite() {
    ThemeManager& m = Get();
    GameSettings& settings = GameSettings::Instance();
    const int back = settings.Data.CardBack;
    if (back >= 0 && back < CardsBackStyleCount) return m._simpleBackSprites[static_cast<std::size_t>(back)];
    const int custom = back - CardsBackStyleCount;
    if (engine::Sprite sprite = GetCustomSprite(custom)) return sprite;
    // A chosen custom back that is missing or unusable is still the player's choice: the first
    // built-in back stands in until another is picked. A number that was never a back is mended.
    if (custom < 0 || custom >= CustomBackCount) settings.TryToSetCardBack(0, [](bool) {});
    return m._simpleBackSprites[0];
}

void ThemeManager::SetCustomSprite(int index, engine::Sprite sprite) {
    if (index < 0 || index >= CustomBackCount) return;
    engine::Sprite& slot = Get()._customBackSprites[static_cast<std::size_t>(index)];
    if (slot.texture && slot.texture != sprite.texture) {
        // Destroyed, not just dropped: cards still showing the old back must not keep its
        // pixels (or the renderer's copy) alive until they are repainted.
        engine::Texture& old = *slot.texture;
        old.pixels.clear();
        old.pixels.shrink_to_fit();
        old.PixelsChanged();
        old.width = 0;
        old.height = 0;
    }
    slot = std::move(sprite);
}

engine::Sprite ThemeManager::RecycleSprite(int passesLeft) {
    ThemeManager& m = Get();
    if (passesLeft < 1 || passesLeft > 3) return m._recycleSprite;
    const engine::Sprite& numbered = m._recyclePassSprites[static_cast<std::size_t>(passesLeft - 1)];
    return numbered ? numbered : m._recycleSprite;
}

engine::Sprite ThemeManager::FoundationSprite() {
    ThemeManager& m = Get();
    return m._foundationSprite ? m._foundationSprite : m._slotSprite;
}

engine::Sprite ThemeManager::SymbolSprite(int index) {
    ThemeManager& m = Get();
    if (static_cast<CardsStyle>(GameSettings::Instance().Data.CardStyle) == CardsStyle::NoFaces)
        return index < 0 ? engine::Sprite{} : At(m._suitSymbols, index % 4);
    if (index < 4) return At(m._suitSymbols, index);
    return At(m._cardSymbols, index - 4);
}

engine::Color ThemeManager::TextureAvgColor(const engine::TexturePtr& texture) {
    engine::Color result{1, 1, 1, 1};
    if (texture) texture->ReadPixels([&](const engine::Texture& t) { result = TextureAvgColor(t); });
    return result;
}

engine::Color ThemeManager::TextureAvgColor(const engine::Texture& texture) {
    const std::size_t width = texture.width > 0 ? static_cast<std::size_t>(texture.width) : 0;
    const std::size_t height = texture.height > 0 ? static_cast<std::size_t>(texture.height) : 0;
    const std::size_t count = width * height;
    if (count == 0 || texture.pixels.size() < count * 4) return {1, 1, 1, 1};

    // Pixel k counts from the bottom-left corner, row by row upwards; storage is top row first.
    const auto pixel = [&](std::size_t k) {
        const std::size_t row = height - 1 - k / width;
        const std::uint8_t* p = texture.pixels.data() + (row * width + k % width) * 4;
        return engine::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    };
    engine::Color result = pixel(0);
    for (std::size_t k = 10; k < count; k += 10) {
        const engine::Color p = pixel(k);
        result.r += (p.r - result.r) * 0.5f;
        result.g += (p.g - result.g) * 0.5f;
        result.b += (p.b - result.b) * 0.5f;
        result.a += (p.a - result.a) * 0.5f;
    }
    return result;
}

}  // namespace klondike
