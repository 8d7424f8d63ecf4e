#pragma once
// Every picture of the table and the card size all measurements use. Loaded once at start-up;
// the card faces and the background are reloaded when the player picks another style or table.
// Main thread only: the loads are frame tasks that each wait at least one frame.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/files/Images.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"
#include "theme/ThemeTypes.h"

namespace klondike {

class GameSettings;

using ThemeEvent = engine::Event<>;

class ThemeManager : public engine::Component {
public:
    // File name of custom back {0} = 0..3 in the persistent data folder.
    static constexpr const char* CUSTOM_BACK_TEMPL = "customBack{0}.png";
    static constexpr int CustomBackCount = 4;
    // CUSTOM_BACK_TEMPL with the number in it.
    static std::string CustomBackFileName(int index);
    // That file in the persistent data folder, where the picker writes it and the start reads it.
    static std::string CustomBackPath(int index);
    // Faces are drawn at 288 x 440, so a card is 0.8 x 1.2222 world units; every card-sized
    // picture uses the same scale so slots, glows and shadows line up with the faces.
    static constexpr float CardPixelsPerUnit = 360;
    // Custom backs are half-size pictures (144 x 220) shown at the size of a face.
    static constexpr float CustomBackPixelsPerUnit = 180;
    // The game writes its custom backs at 144 x 220, so a saved back far larger than that was
    // not written by us; refusing it from the header keeps a tiny file that claims a huge
    // picture from costing hundreds of megabytes at every start.
    static constexpr engine::ImageLimits CustomBackLimits{1024, 1024LL * 1024};
    static constexpr float SymbolPixelsPerUnit = 360;
    // The layout scales the background to the view, so its scale only has to be sensible.
    static constexpr float BackgroundPixelsPerUnit = 100;

    static inline ThemeEvent CardsLoaded;       // after every card style load
    static inline ThemeEvent BackgroundLoaded;  // after every background load

    // The start-up load: faces, theme pictures, background, built-in backs, custom backs.
    static engine::Task Init();

    static engine::Sprite CardSprite(int index);
    // The drawn size of card 0's face in world units.
    static engine::Vec2 CardSize();
    // The back the settings choose; a missing custom back resets the choice to back 0.
    static engine::Sprite BackSprite();
    static engine::Sprite GetSimpleSprite(int index);
    static engine::Sprite GetCustomSprite(int index);
    // Replaces custom back `index`; the texture of the one it replaces is destroyed.
    static void SetCustomSprite(int index, engine::Sprite sprite);
    // 0..3 suit symbols, 4 and above the style's Jacks, Queens, Kings; suits only for NoFaces.
    static engine::Sprite SymbolSprite(int index);

    static engine::Sprite SlotSprite() { return Get()._slotSprite; }
    static engine::Sprite GlowSprite() { return Get()._glowSprite; }
    static engine::Sprite HintSprite() { return Get()._hintSprite; }
    static engine::Sprite RecycleSprite() { return Get()._recycleSprite; }
    // The recycle mark with 1..3 passes left written in it (the plain mark when it is missing).
    static engine::Sprite RecycleSprite(int passesLeft);
    // The empty foundation's marker: the slot with a faint Ace (the plain slot when it is missing).
    static engine::Sprite FoundationSprite();
    static engine::Sprite StopSprite() { return Get()._stopSprite; }
    static engine::Sprite ShadowSprite() { return Get()._shadowSprite; }
    static engine::TexturePtr CardBorder() { return Get()._cardBorder; }
    // The chosen background for a tall and for a wide table. Each is read from its file the first
    // time it is asked for, so the orientation the screen never takes costs no memory.
    static engine::Sprite BGSpriteVert() { return Get().Background(Get()._backgroundSpriteV, "Vert"); }
    static engine::Sprite BGSpriteHor() { return Get().Background(Get()._backgroundSpriteH, "Hor"); }

    // The colour the table is cleared with around a background: a running blend of every tenth
    // pixel, bottom row first, so it leans towards the top rows. White for no pixels.
    static engine::Color TextureAvgColor(const engine::Texture& texture);
    static engine::Color TextureAvgColor(const engine::TexturePtr& texture);

    static bool HasInstance() { return instance != nullptr; }

    void OnCardStyleChanged();
    void OnBackgroundSelected();

    engine::Task LoadCards(int styleIndex);
    engine::Task LoadTheme(std::string themeName);
    engine::Task LoadBackground(int bgIndex);
    engine::Task LoadSimpleCardBacks();
    engine::Task LoadCustomCardBacks();

    ThemeManager() { instance = this; }
    ~ThemeManager() override;
    void Start() override;
    void OnDestroy() override;

    static inline ThemeManager* instance = nullptr;

private:
    static ThemeManager& Get();
    void Unsubscribe();
    engine::Sprite Background(std::optional<engine::Sprite>& slot, const char* orientation);

    std::vector<engine::Sprite> _cardSprites;
    std::array<engine::Sprite, CardsBackStyleCount> _simpleBackSprites;
    std::array<engine::Sprite, CustomBackCount> _customBackSprites;
    engine::Sprite _slotSprite, _glowSprite, _hintSprite, _recycleSprite, _stopSprite, _shadowSprite;
    engine::Sprite _foundationSprite;
    std::array<engine::Sprite, 3> _recyclePassSprites;
    std::vector<engine::Sprite> _cardSymbols;
    std::vector<engine::Sprite> _suitSymbols;
    int _background = -1;  // the loaded background's number; none before the first load
    std::optional<engine::Sprite> _backgroundSpriteV, _backgroundSpriteH;  // unset until first asked for
    engine::TexturePtr _cardBorder;
    GameSettings* _subscribedSettings = nullptr;
};

}  // namespace klondike
