/*
 * Runs the window that picks the background, card faces and card back, and turns a player's
 * picture into a new back. A click goes from a toggle to its handler, which asks GameSettings to
 * store the index; the answer comes back through a callback that marks either the new choice or
 * the stored one. Simple and custom backs share one index range, simple ones first. Show attaches
 * the toggle listeners and Hide detaches them, while a dropped picture is heard even with the
 * window closed and joins the path of a clicked slot when its back is finished.
 */
#include "screens/ThemeSettings.h"

#include "platform/files/Files.h"
#include "platform/files/Images.h"
#include "platform/files/ResourceStore.h"
#include "platform/input/Touches.h"
#include "platform/scene/GameObject.h"
#include "platform/system/GalleryPicker.h"
#include "platform/system/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "screens/BackPreviewController.h"
#include "settings/GameSettings.h"
#include "theme/ThemeManager.h"

namespace klondike {
namespace {

// Custom backs follow the simple ones in Data.CardBack: with four simple backs, 0 to 3 are simple
// and custom slot 2 is stored as 6. The count also bounds a loop over a four-element array, so it
// must not exceed 4.
constexpr int SimpleCount = CardsBackStyleCount;
// The card whose face stands for its style: the King of Spades shows the figures best.
constexpr int StylePreviewCard = 50;

// Looks at the first child only, so the order of children in the scene matters. Null stands for a
// missing or childless toggle too, and callers test for it.
engine::Image* PreviewOf(engine::Toggle* toggle) {
    if (!toggle || toggle->Object().Children().empty()) return nullptr;
    return toggle->Object().Children().front()->GetComponent<engine::Image>();
}

// The first toggle of the array that is on, or -1; the player's click is heard here.
int SelectedIndex(const std::array<engine::Toggle*, 4>& toggles) {
    // If several toggles are on, the lowest index wins; null entries are skipped.
    for (int i = 0; i < 4; ++i)
        if (toggles[static_cast<std::size_t>(i)] && toggles[static_cast<std::size_t>(i)]->IsOn()) return i;
    return -1;
}

GameSettings& Settings() { return GameSettings::Instance(); }

}  // namespace

void ThemeSettings::Awake() {
    // Lasts as long as the component, not just while the window is shown, because a drop may open
    // the window itself. The lambda holds this, so OnDestroy has to remove it by the same owner.
    engine::Input::onFileDropped.Subscribe([this](const std::string& path) { TakeDroppedPicture(path); }, this);
}

void ThemeSettings::OnDestroy() { engine::Input::onFileDropped.UnsubscribeOwner(this); }

// ---- Opening and closing ---------------------------------------------------------------------

void ThemeSettings::Show() {
    // TakeDroppedPicture calls Show whatever the state; on an open window this keeps the table
    // from being covered twice.
    if (shown) return;
    if (coverTable) coverTable(true);
    // The listeners are already attached when the marks are set below. That works because Select
    // switches toggles on without notifying; otherwise each mark would be handled as a click.
    EnableListeners();
    RefreshBackPreviews();
    RefreshCustomBackPreviews();
    RefreshThemePreviews(true);
    const SettingsData& data = Settings().Data;
    SelectBgToggle(data.Background);
    SelectCardStyleToggle(data.CardStyle);
    SelectBackToggle(data.CardBack);
    Object().SetActive(true);
    if (playShow) playShow();
    shown = true;
}

void ThemeSettings::Hide() {
    if (!shown) return;
    // A back half made goes with the window.
    if (previewCtrl && previewCtrl->IsOpen()) previewCtrl->Cancel(true);
    DisableListeners();
    if (coverTable) coverTable(false);
    Settings().Save();
    // Cleared before the closing animation starts, so a Show during the animation passes its own
    // guard.
    shown = false;
    RefreshThemePreviews(false);
    if (playHide)
        playHide();
    else
        Object().SetActive(false);
}

void ThemeSettings::EnableListeners() {
    // A second subscription would run each handler twice for one click.
    if (listening) return;
    listening = true;
    // Binds one handler to a whole row. The handler is not told which toggle changed and finds out
    // through SelectedIndex.
    const auto listen = [this](std::array<engine::Toggle*, 4>& toggles, void (ThemeSettings::*handler)(bool)) {
        for (engine::Toggle* t : toggles)
            if (t) t->onValueChanged.Subscribe([this, handler](bool value) { (this->*handler)(value); }, this);
    };
    listen(simpleBackToggles, &ThemeSettings::OnSimpleBackClicked);
    listen(customBackToggles, &ThemeSettings::OnCustomBackClicked);
    listen(bgTypeToggles, &ThemeSettings::OnBgChanged);
    listen(cardStyleToggles, &ThemeSettings::OnDeckStyleChanged);
}

void ThemeSettings::DisableListeners() {
    listening = false;
    for (auto* toggles : {&simpleBackToggles, &customBackToggles, &bgTypeToggles, &cardStyleToggles})
        for (engine::Toggle* t : *toggles)
            if (t) t->onValueChanged.UnsubscribeOwner(this);
}

// ---- Previews --------------------------------------------------------------------------------

void ThemeSettings::RefreshBackPreviews() {
    for (int i = 0; i < SimpleCount; ++i)
        if (engine::Image* image = PreviewOf(simpleBackToggles[static_cast<std::size_t>(i)]))
            image->sprite = ThemeManager::GetSimpleSprite(i);
}

void ThemeSettings::RefreshCustomBackPreviews() {
    for (int i = 0; i < ThemeManager::CustomBackCount; ++i) RefreshCustomBackPreview(i);
}

void ThemeSettings::RefreshCustomBackPreview(int i) {
    // The preview is indexed with i directly, so a slot outside the range has to stop here.
    if (i < 0 || i >= ThemeManager::CustomBackCount) return;
    engine::Image* image = PreviewOf(customBackToggles[static_cast<std::size_t>(i)]);
    const engine::Sprite custom = ThemeManager::GetCustomSprite(i);
    // An empty slot keeps the picture the scene gave it (the "add" sign).
    if (image && custom) image->sprite = custom;
}

void ThemeSettings::RefreshThemePreviews(bool load) {
    // A face and a background of every style, only while the window is open: four backgrounds
    // cost tens of megabytes, which the table does not need.
    engine::ResourceStore& store = engine::ResourceStore::Instance();
    for (int i = 0; i < 4; ++i) {
        engine::Image* style = PreviewOf(cardStyleToggles[static_cast<std::size_t>(i)]);
        engine::Image* bg = PreviewOf(bgTypeToggles[static_cast<std::size_t>(i)]);
        if (load) {
            if (style)
                style->sprite = store.LoadSprite(
                    "cards/" + Name(static_cast<CardsStyle>(i)) + "/" + std::to_string(StylePreviewCard),
                    ThemeManager::CardPixelsPerUnit);
            if (bg)
                bg->sprite = store.LoadSprite("background/bg" + std::to_string(i) + "Vert",
                                              ThemeManager::BackgroundPixelsPerUnit);
            continue;
        }
        // Release compares textures, not indices: a preview that shares its texture with the
        // background or card face now in use only lets go of it, and the rest are unloaded. The
        // comparison uses the style in force at closing, which may differ from the one at opening.
        for (engine::Image* image : {style, bg}) {
            if (!image || image->sprite->IsEmpty()) continue;
            // The table's own pictures stay cached; the others go.
            if (image->sprite->texture != ThemeManager::BGSpriteVert().texture &&
                image->sprite->texture != ThemeManager::CardSprite(StylePreviewCard).texture)
                store.Unload(image->sprite);
            // Emptied in both cases, so the image does not keep an unloaded texture and a repeated
            // release skips it.
            image->sprite = engine::Sprite{};
        }
    }
}

// ---- Marking the selection -------------------------------------------------------------------

void ThemeSettings::Select(std::array<engine::Toggle*, 4>& toggles, int index, float scale) {
    // All scales are reset before the index is checked, so an index of -1 leaves the row with
    // nothing enlarged. SelectBackToggle relies on this for the row that does not hold the choice.
    for (engine::Toggle* t : toggles)
        if (t) t->Object().SetLocalScale({1, 1, 1});
    if (index < 0 || index >= 4 || !toggles[static_cast<std::size_t>(index)]) return;
    engine::Toggle& t = *toggles[static_cast<std::size_t>(index)];
    // Quietly: marking what the settings hold is not the player's choice.
    t.SetIsOn(true, false);
    t.Object().SetLocalScale({scale, scale, 1});
}

void ThemeSettings::SelectBgToggle(int index) { Select(bgTypeToggles, index, themeIconScale); }

void ThemeSettings::SelectCardStyleToggle(int index) { Select(cardStyleToggles, index, selectedToggleScale); }

// Splits the common back index over the two rows. With four simple backs, index 6 gives the simple
// row -1 and the custom row 2; index 1 gives them 1 and -1.
void ThemeSettings::SelectBackToggle(int index) {
    Select(simpleBackToggles, index < SimpleCount ? index : -1, selectedToggleScale);
    Select(customBackToggles, index >= SimpleCount ? index - SimpleCount : -1, selectedToggleScale);
}

// ---- Choices ---------------------------------------------------------------------------------

void ThemeSettings::OnBgChanged(bool) {
    // The pick is read from the toggles; the bool of the notification is not used.
    const int index = SelectedIndex(bgTypeToggles);
    if (index < 0) return;
    if (playClick) playClick();
    // The background already in use is only marked again, without a request to the settings.
    if (index == Settings().Data.Background) {
        SelectBgToggle(Settings().Data.Background);
        return;
    }
    // On refusal the mark returns to the stored background, read when the answer arrives rather
    // than when the click was made.
    Settings().TryToSetBg(
        index, [this, index](bool changed) { SelectBgToggle(changed ? index : Settings().Data.Background); });
}

void ThemeSettings::OnDeckStyleChanged(bool value) {
    const int index = SelectedIndex(cardStyleToggles);
    // The notification of a toggle going off is dropped, so changing the pick acts only for the
    // one coming on.
    if (!value || index < 0) return;
    if (playClick) playClick();
    ApplyCardStyleSetting(index);
}

void ThemeSettings::ApplyCardStyleSetting(int i) {
    // The mark waits for the answer: a refusal puts it back on the stored style and raises no
    // event.
    Settings().TryToSetCardStyle(i, [this, i](bool changed) {
        if (!changed) {
            SelectCardStyleToggle(Settings().Data.CardStyle);
            return;
        }
        SelectCardStyleToggle(i);
        // The theme manager has the new faces already: it loaded them when the style was stored.
        RaiseEvent(CardStyleChanged);
    });
}

void ThemeSettings::OnSimpleBackClicked(bool value) {
    const int index = SelectedIndex(simpleBackToggles);
    if (!value || index < 0) return;
    if (playClick) playClick();
    ApplyBackSetting(index);
}

// Takes the common index, so custom callers add SimpleCount first. CardBackChanged is raised only
// after the settings have accepted the back.
void ThemeSettings::ApplyBackSetting(int i) {
    Settings().TryToSetCardBack(i, [this, i](bool changed) {
        if (!changed) {
            SelectBackToggle(Settings().Data.CardBack);
            return;
        }
        SelectBackToggle(i);
        RaiseEvent(CardBackChanged);
    });
}

void ThemeSettings::OnCustomBackClicked(bool value) {
    const int k = SelectedIndex(customBackToggles);
    if (!value || k < 0) return;
    if (playClick) playClick();
    // An empty slot goes straight to making a back. A filled one is selected, or replaced if the
    // player agrees.
    if (!ThemeManager::GetCustomSprite(k)) {
        CreateBack(k);
        return;
    }
    // The custom back in use is neither asked about nor stored again: with four simple backs, a
    // click on slot 2 while CardBack is 6 ends here.
    if (Settings().Data.CardBack == k + SimpleCount) return;
    // With no way to ask, the existing picture is kept and selected.
    if (!askReplace) {
        ApplyBackSetting(k + SimpleCount);
        return;
    }
    askReplace([this, k](bool yes) {
        if (yes)
            CreateBack(k);
        else
            ApplyBackSetting(k + SimpleCount);
    });
}

void ThemeSettings::CreateBack(int slotId) {
    // The click has already switched the slot's toggle on, so without a preview the mark must go
    // back to the stored back.
    if (!previewCtrl) {
        SelectBackToggle(Settings().Data.CardBack);
        return;
    }
    previewCtrl->CreateBack(
        [this, slotId](bool success, engine::TexturePtr tex) { OnBackCreated(slotId, success, std::move(tex)); });
}

bool ThemeSettings::TakeDroppedPicture(const std::string& path) {
    // While a picker or a preview is open the drop is theirs, and other windows come first.
    if (!previewCtrl || previewCtrl->IsOpen() || (previewCtrl->imagePicker && previewCtrl->imagePicker->IsShown()))
        return false;
    if (otherWindowOpen && otherWindowOpen()) return false;
    int slot = -1;
    // Stops at the first empty slot: with 0 and 1 filled, slot becomes 2.
    for (int i = 0; i < ThemeManager::CustomBackCount && slot < 0; ++i)
        if (!ThemeManager::GetCustomSprite(i)) slot = i;
    if (slot < 0) {
        engine::Log::Warning("picture not taken, every custom back is in use: " + path);
        return false;
    }
    // The picker opens behind the preview, so that the new back is seen selected afterwards.
    Show();
    // Without notifying, because Show has attached the listeners and a heard change would run
    // OnCustomBackClicked and start CreateBack for the same slot.
    if (engine::Toggle* t = customBackToggles[static_cast<std::size_t>(slot)]) t->SetIsOn(true, false);
    previewCtrl->CreateBackFrom(
        path, [this, slot](bool success, engine::TexturePtr tex) { OnBackCreated(slot, success, std::move(tex)); });
    return true;
}

void ThemeSettings::OnBackCreated(int slotId, bool success, engine::TexturePtr tex) {
    // A cancelled or failed attempt leaves the slot's toggle on, so the stored back is marked
    // again.
    if (!success || !tex) {
        SelectBackToggle(Settings().Data.CardBack);
        return;
    }
    // The slot is filled before its index is applied, so whoever repaints on CardBackChanged finds
    // the new sprite. Slot 1 is applied as 5 with four simple backs.
    ApplyCustomBackTexture(slotId, std::move(tex));
    ApplyBackSetting(slotId + SimpleCount);
}

void ThemeSettings::ApplyCustomBackTexture(int i, engine::TexturePtr tex) {
    if (i < 0 || i >= ThemeManager::CustomBackCount || !tex) return;
    tex->name = ThemeManager::CustomBackFileName(i);  // as the file reads back at the next start
    // Encoding comes first because the texture is moved into the sprite below. A failed encoding
    // or write only logs; the sprite is set all the same.
    const auto png = engine::Images::EncodePng(*tex);
    if (!png || !engine::Files::WriteAll(ThemeManager::CustomBackPath(i), *png))
        engine::Log::Warning("custom back not saved, it lasts until the game closes: " + ThemeManager::CustomBackPath(i));
    ThemeManager::SetCustomSprite(i,
                                  engine::Sprite::FromTexture(std::move(tex), ThemeManager::CustomBackPixelsPerUnit));
    RefreshCustomBackPreview(i);
}

// Returns whether anyone was there to hear the event.
bool ThemeSettings::RaiseEvent(ThemeChanged& e) {
    if (!e.HasSubscribers()) return false;
    e.Raise();
    return true;
}

}  // namespace klondike
