/*
 * Assembles the settings controls from panels, labels and engine components. Each builder makes a
 * root object whose image covers the area to press, adds the control component to it, and gives it
 * a highlight and a focus ring through AddControlLooks. Child objects form the parts that change,
 * and the component gets pointers to them. The drop-down has a second tree under `overlay` for its
 * open list, which stays inactive until it is wanted.
 */
#include "app/ControlBuilder.h"

#include "app/ControlLooks.h"

#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/ScrollList.h"
#include "screens/ButtonSwitch.h"

namespace klondike::canvas {
namespace {
constexpr engine::Color Ink{0.13f, 0.18f, 0.14f, 1};
constexpr engine::Color Gold{0.98f, 0.76f, 0.26f, 1};

// Stretches over the whole parent; `inset` is added to the parent's size, so negative values
// shrink it. With {-20, -16} a parent of 300 by 100 gives 280 by 84, which leaves 10 units free at
// the left and right and 8 above and below.
Place Fill(engine::Vec2 inset = {0, 0}) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, inset}; }

// The raised face the table's buttons have, in `tint`.
engine::GameObject& Face(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                         engine::Color tint) {
    auto& object = Panel(scene, parent, name, place, tint);
    // Relies on Panel having put an Image on the object; the pointer is not tested.
    SetButtonPicture(*object.GetComponent<engine::Image>());
    return object;
}

// Takes a tap without being a control the keyboard can reach.
class TapCatcher : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit TapCatcher(std::function<void()> onTap) : _onTap(std::move(onTap)) {}
    // `onTap` must hold a function, since calling an empty std::function throws.
    void OnPointerClick(const engine::PointerEventData&) override { _onTap(); }

private:
    std::function<void()> _onTap;
};
}  // namespace

engine::Toggle& Toggle(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& key, const std::string& fallback, engine::ToggleGroup& group) {
    auto& object = Face(scene, parent, name, place, {1, 1, 1, 1});
    auto& toggle = object.AddComponent<engine::Toggle>();
    AddControlLooks(scene, object, toggle);
    auto& mark = Face(scene, object, "Checkmark", Fill({-10, -10}), Gold);
    // The mark covers nearly all of the toggle, so it must not catch the presses meant for the
    // toggle beneath it.
    mark.GetComponent<engine::Image>()->raycastTarget = false;
    toggle.graphic = mark.GetComponent<engine::Image>();
    // One line, shrunk to fit, when it can: broken over two, a caption can leave a lone word
    // against the edge.
    auto& caption = Caption(scene, object, "Label", Fill({-20, -16}), key, fallback, 40, engine::TextAnchor::MiddleCenter, true);
    caption.color = Ink;
    caption.wrapOnlyWhenNeeded = true;
    toggle.SetGroup(&group);
    return toggle;
}

ButtonSwitch& Switch(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place) {
    auto& object = Face(scene, parent, name, place, {1, 1, 1, 1});
    auto& button = object.AddComponent<engine::Button>();
    AddControlLooks(scene, object, button);
    auto& control = object.AddComponent<ButtonSwitch>();
    // One picture for both states; the colour tells them apart.
    control.onImage = control.offImage = object.GetComponent<engine::Image>()->sprite;
    control.onTint = {0.22f, 0.62f, 0.34f, 1};
    control.offTint = {0.45f, 0.45f, 0.45f, 1};
    control.label = &Label(scene, object, "Label", Fill({-16, -8}), "", 40, engine::TextAnchor::MiddleCenter, true);
    button.onClick.Subscribe([&control] { control.ChangeState(); });
    // Comes last, so that the pictures, tints and label are in place when the first state is
    // applied.
    control.SetState(false);
    return control;
}

engine::Slider& Slider(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place) {
    // All but transparent, yet as large as the whole control: this panel takes the finger, while
    // the bar, the fill and the handle drawn in it are kept out of the hit test.
    auto& object = Panel(scene, parent, name, place, {0, 0, 0, 0.001f});
    auto& slider = object.AddComponent<engine::Slider>();
    // The visible bar is thinner than the place that takes the finger, and short of its ends by
    // half the handle, so that the handle stays inside at 0 and at 1.
    auto& track = Panel(scene, object, "Track", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-44, 18}}, {0, 0, 0, 0.45f});
    track.GetComponent<engine::Image>()->raycastTarget = false;
    auto& fill = Panel(scene, track, "Fill", Fill(), Gold);
    fill.GetComponent<engine::Image>()->raycastTarget = false;
    auto& handle = Face(scene, track, "Handle", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 76}}, {1, 1, 1, 1});
    handle.GetComponent<engine::Image>()->raycastTarget = false;
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.handleRect = handle.GetComponent<engine::RectTransform>();
    // The root's own picture can hardly be seen, so the handle is named as the graphic that stands
    // for the control.
    slider.targetGraphic = handle.GetComponent<engine::Image>();
    AddControlLooks(scene, object, slider);
    return slider;
}

engine::Dropdown& Dropdown(engine::Scene& scene, engine::GameObject& parent, engine::GameObject& overlay,
                           const std::string& name, const Place& place) {
    auto& object = Face(scene, parent, name, place, {1, 1, 1, 1});
    auto& dropdown = object.AddComponent<engine::Dropdown>();
    AddControlLooks(scene, object, dropdown);
    // The caption ends where the arrow begins: in a control 400 wide it covers 24 to 324 and the
    // arrow 324 to 384, so a long choice does not run under the arrow.
    dropdown.captionText = &Label(scene, object, "Label", {{0, 0}, {1, 1}, {0, 0.5f}, {24, 0}, {-100, -8}}, "", 40,
                                  engine::TextAnchor::MiddleLeft, true);
    dropdown.captionText->color = Ink;
    Label(scene, object, "Arrow", {{1, 0}, {1, 1}, {1, 0.5f}, {-16, 0}, {60, 0}}, "\xE2\x96\xBC", 36,  // U+25BC
          engine::TextAnchor::MiddleCenter)
        .color = Ink;

    // The open list: a shade over everything that closes it when pressed, and the rows.
    auto& shade = Panel(scene, overlay, name + "List", Fill(), ShadeColor);
    // The shade hangs under `overlay`, not under the control, yet its handlers keep a reference to
    // the dropdown. Neither handler may run once the dropdown is gone.
    shade.AddComponent<TapCatcher>([&dropdown] { dropdown.Hide(); });
    // The tap catcher is out of the keyboard's reach, so cancel needs this way of its own to close
    // the list.
    shade.AddComponent<engine::NavigationScope>().onCancel.Subscribe([&dropdown] { dropdown.Hide(); });
    auto& box = Panel(scene, shade, "Box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 960}}, BoxColor);
    auto& rows = scene.CreateObject("Rows", &box);
    Rect(rows, Fill({-64, -64}));
    auto& list = rows.AddComponent<engine::ScrollList>();
    // A row takes 88 units with its gap, and the area is 960 - 64 = 896 high, so ten whole rows
    // show at once; more have to be scrolled to.
    list.rowHeight = 80;
    list.spacing = 8;
    // Called after this function has returned, so the scene it refers to must still exist then.
    // The row comes without text, place or action; whoever uses the template has to supply them.
    list.rowTemplate = [&scene](engine::GameObject& rowParent) -> engine::Button& {
        return Button(scene, rowParent, "Row", Place{}, std::string(), nullptr);
    };
    dropdown.rowColor = {1, 1, 1, 1};
    dropdown.chosenRowColor = Gold;
    dropdown.listRoot = &shade;
    dropdown.list = &list;
    shade.SetActive(false);
    return dropdown;
}

}  // namespace klondike::canvas
