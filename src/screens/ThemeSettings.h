#pragma once
// The theme picker: the window in which the player chooses the table background, the card
// faces and the card back, four built in and four made from the player's own pictures. Every
// choice applies at once; the settings are saved when the window closes.
//
// The window reaches what lies above the theme folder (the game's pause, the window animation,
// the shared question) through the hooks the scene sets.
#include <array>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Sprite.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace klondike {

class BackPreviewController;

using ThemeChanged = engine::Event<>;

class ThemeSettings : public engine::Component {
public:
    static constexpr float selectedToggleScale = 1.1f;

    // Raised after a new back or face style is in place; the card set repaints on them.
    static inline ThemeChanged CardBackChanged;
    static inline ThemeChanged CardStyleChanged;

    // Set by the scene. Each toggle's preview is the first Image among its children.
    std::array<engine::Toggle*, 4> simpleBackToggles{};
    std::array<engine::Toggle*, 4> customBackToggles{};
    std::array<engine::Toggle*, 4> bgTypeToggles{};
    std::array<engine::Toggle*, 4> cardStyleToggles{};
    BackPreviewController* previewCtrl = nullptr;
    // Pauses the game and hides the table (true), or resumes and shows it (false).
    std::function<void(bool covered)> coverTable;
    std::function<void()> playShow;
    // Shrinks the window and then deactivates it, unless it was shown again meanwhile.
    std::function<void()> playHide;
    // Asks whether custom back k is to be replaced by a new picture; answers once.
    std::function<void(std::function<void(bool yes)>)> askReplace;
    // The toggles' click (the settings screen plays the same).
    std::function<void()> playClick;
    // Whether a window other than this one is open (a question, the finish window, ...): a
    // picture dropped then is not taken.
    std::function<bool()> otherWindowOpen;

    float themeIconScale = 1.3f;

    void Show();
    void Hide();
    bool Shown() const { return shown; }

    void OnSimpleBackClicked(bool value);
    void OnCustomBackClicked(bool value);
    void OnBgChanged(bool value);
    void OnDeckStyleChanged(bool value);

    void SelectBgToggle(int index);
    void SelectCardStyleToggle(int index);
    void SelectBackToggle(int index);
    void RefreshBackPreviews();
    void RefreshCustomBackPreviews();
    void RefreshCustomBackPreview(int i);
    // The face and background previews: loaded while the window is open, let go when it closes.
    void RefreshThemePreviews(bool load);

    void CreateBack(int slotId);
    // A picture dropped onto the window: a new back in the first empty custom slot. False when
    // it is not taken (another window is open, a back is being made, every slot is full).
    bool TakeDroppedPicture(const std::string& path);
    void ApplyCustomBackTexture(int i, engine::TexturePtr tex);
    void ApplyBackSetting(int i);
    void ApplyCardStyleSetting(int i);
    static bool RaiseEvent(ThemeChanged& e);

    void Awake() override;
    void OnDestroy() override;

private:
    void EnableListeners();
    void DisableListeners();
    void Select(std::array<engine::Toggle*, 4>& toggles, int index, float scale);
    void OnBackCreated(int slotId, bool success, engine::TexturePtr tex);

    bool shown = false;
    bool listening = false;
};

}  // namespace klondike
