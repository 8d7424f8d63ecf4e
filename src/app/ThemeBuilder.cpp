/*
 * Builds three full-screen windows under the canvas root, for choosing a theme, browsing for a
 * picture and framing it, and connects them through callbacks. The picker is built first, then the
 * gallery, then the preview, which needs the gallery as its picture source; the picker in turn
 * gets the preview. Each window built here is switched off once its children are in place. The
 * callbacks keep references and raw pointers to scene objects, so they are good only while the
 * scene lives. Positions count upwards, so offsets from a top edge are negative.
 */
#include "app/ThemeBuilder.h"

#include <cstdlib>

#include "app/CanvasBuilder.h"
#include "app/ControlLooks.h"
#include "app/DialogBuilder.h"
#include "effects/SoundManager.h"
#include "lang/LocalizationManager.h"
#include "platform/desktop/DesktopGalleryPicker.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"
#include "play/KlondikeController.h"
#include "settings/GameSettings.h"
#include "screens/BackPreviewController.h"
#include "screens/PreviewImageController.h"
#include "screens/TextureScaler.h"
#include "screens/ThemeSettings.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "ui/OrientationHandler.h"
#include "ui/UILayout.h"
#include "ui/UIVariant.h"
#include "ui/UI_LabeledDialog.h"
#include "ui/WindowAnimation.h"

namespace klondike {

using canvas::Place;
using engine::TextAnchor;
using engine::Vec2;

namespace {
constexpr engine::Color Frame{0.98f, 0.8f, 0.3f, 1};
constexpr engine::Color Screen{0.03f, 0.09f, 0.05f, 1};
constexpr engine::Color Caption{0.95f, 0.95f, 0.9f, 1};

// What an empty custom slot shows: a dim card with a plus sign.
engine::Sprite AddSignSprite() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 144;
    texture->height = 220;
    texture->name = "add custom back";
    texture->pixels.resize(144 * 220 * 4);
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 144; ++x) {
            // Two crossing bars: each is 11 pixels thick (x from 67 to 77 for the upright one) and
            // 67 long (y from 77 to 143), centred on 72, 110.
            const bool plus = (std::abs(x - 72) < 6 && std::abs(y - 110) < 34) || (std::abs(y - 110) < 6 && std::abs(x - 72) < 34);
            const std::uint8_t v = plus ? 235 : 40;
            // Rows follow one another with four bytes per pixel, so x 1, y 2 starts at byte (2 *
            // 144 + 1) * 4 = 1156.
            std::uint8_t* p = texture->pixels.data() + (static_cast<std::size_t>(y) * 144 + static_cast<std::size_t>(x)) * 4;
            p[0] = p[1] = p[2] = v;
            p[3] = plus ? 255 : 150;
        }
    // Comes after the loop, which writes every byte of the picture and would undo the rounding.
    TextureScaler::RoundCorners(*texture, 15);
    return engine::Sprite::FromTexture(std::move(texture), 100);
}

// A row of four toggles in one group; each shows its picture in the child the picker fills.
std::array<engine::Toggle*, 4> ToggleRow(engine::Scene& scene, engine::GameObject& section, const std::string& name,
                                         Vec2 size, engine::ToggleGroup& group, float top) {
    std::array<engine::Toggle*, 4> toggles{};
    const float gap = 40;
    for (int i = 0; i < 4; ++i) {
        // Centres the row on the section: cards 170 wide step by 210, giving centres at -315,
        // -105, 105 and 315 and a row 800 wide in all.
        const float x = (static_cast<float>(i) - 1.5f) * (size.x + gap);
        // The centre lies half a height below top. With top -70 and a height of 260 it is at -200,
        // so the toggle runs from 70 to 330 below the section's upper edge, clear of the 60 high
        // caption and inside the 340 high section.
        auto& object = canvas::Panel(scene, section, name + std::to_string(i), {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, top - size.y / 2}, size}, Frame);
        // Must stay the first child made here: BuildPicker reaches it through Children().front().
        // It is 16 smaller than the toggle each way, which leaves 8 of the frame colour showing on
        // every side.
        auto& preview = canvas::Panel(scene, object, "Preview", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16}}, {1, 1, 1, 1});
        preview.GetComponent<engine::Image>()->preserveAspect = true;
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.graphic = object.GetComponent<engine::Image>();
        canvas::AddControlLooks(scene, object, toggle, 8);
        toggle.SetGroup(&group);
        toggles[static_cast<std::size_t>(i)] = &toggle;
    }
    return toggles;
}

// A titled section of the picker: portrait sections stack in one column, landscape ones fill
// two columns side by side.
engine::GameObject& Section(engine::Scene& scene, engine::GameObject& box, const std::string& name, const std::string& key,
                            const std::string& fallback, float height, float portraitTop, int column, float landscapeTop) {
    auto& section = scene.CreateObject(name, &box);
    // This is the portrait place: full sheet width, portraitTop below the sheet's upper edge. The
    // variant below holds the landscape one, and the height is the same in both.
    canvas::Rect(section, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -portraitTop}, {0, height}});
    auto& variant = section.AddComponent<UIVariant>();
    variant.originalLayout = CardLayout::Vertical;
    // Column 0 spans anchors 0 to 0.5 and column 1 spans 0.5 to 1, so a section is half the sheet
    // wide without a width of its own.
    variant.minAnchor = {0.5f * static_cast<float>(column), 1};
    variant.maxAnchor = {0.5f * static_cast<float>(column + 1), 1};
    variant.pivot = {0.5f, 1};
    variant.pos1 = {0, -landscapeTop, 0};
    variant.pos2 = {0, height};
    auto& caption = canvas::Caption(scene, section, "Caption", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-80, 60}}, key, fallback,
                                    44, TextAnchor::MiddleCenter, true);
    caption.color = Caption;
    return section;
}

// Returns the picker component, which sits on the window's shade, with its toggles and animations
// connected. Its previewCtrl and its links to the table are left for BuildThemeWindows to fill.
ThemeSettings& BuildPicker(engine::Scene& scene, engine::GameObject& root) {
    Window w = MakeWindow(scene, root, "ThemeSettings", {0, 0});
    auto* boxRect = w.box->GetComponent<engine::RectTransform>();
    // Stretches the box MakeWindow made with no size of its own over the whole shade, less 25 on
    // each side.
    boxRect->anchorMin = {0, 0};
    boxRect->anchorMax = {1, 1};
    boxRect->sizeDelta = {-50, -50};
    auto& picker = w.shade->AddComponent<ThemeSettings>();
    // The sections are laid out on a sheet of one size per screen shape, drawn as large as the
    // window allows: the previews keep their shapes and never spill over the frame or the Close.
    auto& fit = scene.CreateObject("Fit", w.box);
    canvas::Rect(fit, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& sheet = scene.CreateObject("Sheet", &fit);
    // The portrait sheet. The lowest section starts at 1180 and ends at 1520, while Close covers
    // 1550 to 1670, so 30 stays free between them. Making a section taller means moving those
    // below it or enlarging the sheet.
    canvas::Rect(sheet, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1700}});
    auto& sheetVariant = sheet.AddComponent<UIVariant>();
    sheetVariant.originalLayout = CardLayout::Vertical;
    sheetVariant.minAnchor = sheetVariant.maxAnchor = sheetVariant.pivot = {0.5f, 0.5f};
    // The landscape sheet gives two columns of 920, enough for a row of 800. Its sections end at
    // 820 and Close starts at 870.
    sheetVariant.pos2 = {1840, 1020};
    auto& scaler = fit.AddComponent<engine::ScaleToFit>();
    scaler.content = sheet.GetComponent<engine::RectTransform>();
    scaler.margin = {20, 20};
    canvas::Caption(scene, sheet, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-80, 90}}, "themes", "Themes", 60,
                    TextAnchor::MiddleCenter, true)
        .color = Caption;

    // Both rows of card backs join this one group, so the four simple and four custom backs form a
    // single choice of eight. Card faces and backgrounds have groups of their own and are chosen
    // independently.
    auto& backs = w.shade->AddComponent<engine::ToggleGroup>();
    auto& styles = scene.CreateObject("StyleGroup", w.shade).AddComponent<engine::ToggleGroup>();
    auto& tables = scene.CreateObject("BackgroundGroup", w.shade).AddComponent<engine::ToggleGroup>();
    const Vec2 table{150, 267}, card{170, 260};
    // The last three numbers are the portrait top, the landscape column and the landscape top. In
    // landscape, backgrounds and faces stack on the left and the two rows of backs on the right,
    // both columns starting at 120.
    auto& bg = Section(scene, sheet, "Backgrounds", "themeBackgrounds", "Background", 350, 120, 0, 120);
    picker.bgTypeToggles = ToggleRow(scene, bg, "Background", table, tables, -70);
    auto& faces = Section(scene, sheet, "CardFaces", "themeCardFaces", "Cards", 340, 480, 0, 480);
    picker.cardStyleToggles = ToggleRow(scene, faces, "Style", card, styles, -70);
    auto& simple = Section(scene, sheet, "CardBacks", "themeCardBacks", "Card backs", 340, 830, 1, 120);
    picker.simpleBackToggles = ToggleRow(scene, simple, "Back", card, backs, -70);
    auto& custom = Section(scene, sheet, "CustomBacks", "themeCustomBacks", "Custom backs", 340, 1180, 1, 480);
    picker.customBackToggles = ToggleRow(scene, custom, "CustomBack", card, backs, -70);
    const engine::Sprite add = AddSignSprite();
    // The first child is the Preview panel from ToggleRow; the four empty slots start with the
    // same sprite.
    for (engine::Toggle* t : picker.customBackToggles)
        t->Object().Children().front()->GetComponent<engine::Image>()->sprite = add;

    canvas::Button(scene, sheet, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {420, 120}}, "close", "Close",
                   [&picker] { picker.Hide(); });
    picker.playShow = [animation = w.animation] { animation->Show(); };
    // Shown is asked when the condition runs and not when hiding begins, so a picker shown again
    // in between is not taken for a hidden one.
    picker.playHide = [animation = w.animation, shade = w.shade, &picker] {
        WindowAnimation::HideThenDeactivate(animation, *shade, [&picker] { return !picker.Shown(); });
    };
    w.shade->SetActive(false);
    return picker;
}

engine::GalleryPicker& BuildGallery(engine::Scene& scene, engine::GameObject& root) {
    auto& window = canvas::Panel(scene, root, "Gallery", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Screen);
    auto& gallery = window.AddComponent<engine::DesktopGalleryPicker>();
    gallery.title = &canvas::Label(scene, window, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-80, 90}}, "", 56,
                                   TextAnchor::MiddleCenter, true);
    gallery.title->color = Caption;
    gallery.folderLabel = &canvas::Label(scene, window, "Folder", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {-80, 60}}, "",
                                         36, TextAnchor::MiddleLeft);
    gallery.folderLabel->color = Caption;
    auto& listObject = scene.CreateObject("Entries", &window);
    // Leaves 190 free above the list and 210 below: 200 each from the height, shifted by the
    // upward offset of 10. The folder line ends exactly at 190 and Cancel reaches up to 160.
    canvas::Rect(listObject, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-80, -400}});
    auto& list = listObject.AddComponent<engine::ScrollList>();
    list.rowHeight = 96;
    list.spacing = 12;
    // Makes one row under the parent it is given. It keeps a reference to the scene, which must
    // therefore outlive the list.
    list.rowTemplate = [&scene](engine::GameObject& parent) -> engine::Button& {
        auto& button = canvas::Button(scene, parent, "Entry", {}, std::string(), nullptr);
        auto* text = button.Object().GetComponentInChildren<engine::Text>();
        text->alignment = TextAnchor::MiddleLeft;
        // Insets the text by 30 at the left and right and by 4 above and below.
        text->Object().GetComponent<engine::RectTransform>()->sizeDelta = {-60, -8};
        text->bold = false;
        return button;
    };
    gallery.SetList(list);
    canvas::Button(scene, window, "Cancel", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {420, 120}}, "cancel", "Cancel",
                   [&gallery] { gallery.Cancel(); });
    window.SetActive(false);
    return gallery;
}

// Needs the finished gallery, because the maker takes its pictures from it, and the canvas the
// screen is drawn on.
BackPreviewController& BuildPreview(engine::Scene& scene, engine::GameObject& root, engine::Canvas* canvas,
                                    engine::GalleryPicker& gallery) {
    auto& screen = canvas::Panel(scene, root, "BackPreview", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Screen);
    auto& maker = screen.AddComponent<BackPreviewController>();
    maker.screen = &screen;
    maker.canvas = canvas;
    maker.imagePicker = &gallery;

    auto& picture = canvas::Panel(scene, screen, "Picture", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
                                  {1, 1, 1, 1});
    auto& framing = picture.AddComponent<PreviewImageController>();
    // The frame takes its size from framing, so that component has to exist first. It is anchored
    // to the picture's lower left corner, not its middle.
    auto& frame = canvas::Panel(scene, picture, "Frame", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, framing.frameSize}, {1, 1, 1, 1});
    // The frame lies over the picture and would otherwise catch the presses meant for dragging it.
    frame.GetComponent<engine::Image>()->raycastTarget = false;
    framing.cursorBorder = frame.GetComponent<engine::RectTransform>();
    maker.preview = &framing;

    canvas::Caption(scene, screen, "Hint", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-80, 80}}, "previewHint",
                    "Drag to move, scroll to zoom", 44, TextAnchor::MiddleCenter, true)
        .color = Caption;
    canvas::Button(scene, screen, "Cancel", {{0, 0}, {0, 0}, {0, 0}, {60, 40}, {400, 120}}, "cancel", "Cancel",
                   [&maker] { maker.Cancel(true); });
    canvas::Button(scene, screen, "Apply", {{1, 0}, {1, 0}, {1, 0}, {-60, 40}, {400, 120}}, "apply", "Apply",
                   [&maker] { maker.Apply(); });
    auto& loading = canvas::Panel(scene, screen, "Loading", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Screen);
    canvas::Caption(scene, loading, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "loading", "Loading...", 64,
                    TextAnchor::MiddleCenter, true)
        .color = Caption;
    loading.SetActive(false);
    // The maker holds this cover, which fills the screen and starts inactive.
    maker.loading = &loading;
    maker.allowRotation = [](bool allowed) {
        // Rotation is enabled only when the maker permits it and the player's setting does too.
        // The setting is read at each call, so a change made after building counts.
        OrientationHandler::SetRotationEnabled(allowed && GameSettings::Instance().Data.ChangeOrient);
    };
    screen.SetActive(false);
    return maker;
}
}  // namespace

// The canvas root, the layout with its canvas and the controller must already be in the table. The
// picker, gallery and preview are built in that order because each link needs its target.
void BuildThemeWindows(engine::Scene& scene, TableScene& table) {
    engine::GameObject& root = *table.canvasRoot;
    ThemeSettings& picker = BuildPicker(scene, root);
    // A scene's own factory replaces the desktop browser entirely; the preview works with either
    // one through the GalleryPicker type.
    engine::GalleryPicker& gallery = table.galleryFactory ? table.galleryFactory(scene, root) : BuildGallery(scene, root);
    BackPreviewController& maker = BuildPreview(scene, root, table.layout->canvas, gallery);
    picker.previewCtrl = &maker;
    table.themeSettings = &picker;
    table.galleryPicker = &gallery;

    // The callbacks copy this pointer and the layout's instead of referring to table, so they do
    // not depend on how long that struct lives.
    KlondikeController* controller = table.controller;
    picker.coverTable = [controller](bool covered) {
        if (covered)
            controller->PauseGame();
        else
            controller->ResumeGame();
        controller->SetObjectsVisibility(!covered);
    };
    UILayout* layout = table.layout;
    picker.askReplace = [layout](std::function<void(bool)> answer) {
        // The dialog is looked up when the question comes, since it may be built after this. With
        // none there, the answer is an immediate no and nothing gets replaced.
        if (!layout->dialog) return answer(false);
        layout->dialog->Show(LocalizationManager::GetText("replaceQuestion"), DialogType::YesNo, std::move(answer),
                             LocalizationManager::GetText("replace"));
    };
    picker.playClick = [] {
        // The sound manager is looked up at each click; without one the click is silent.
        if (auto* sound = SoundManager::Instance()) sound->PlaySound(SoundId::Click, 1.0f, 1.0f);
    };
    maker.pickerTitle = [] { return LocalizationManager::GetText("selectImage", "Select Image"); };
    layout->themeSettings = &picker;
}

}  // namespace klondike
