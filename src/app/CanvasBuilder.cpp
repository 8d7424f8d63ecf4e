/*
 * Builds canvas elements in layers: a child object gets its rectangle from a Place, then its image
 * or text, then the button behaviour. Label is the base of Caption, and both Button forms share
 * one body that differs only in how the label is made. IconButton puts its own parts together from
 * panels and a caption. The makers hand back what they made, so that the caller can adjust it
 * further.
 */
#include "app/CanvasBuilder.h"

#include "app/ControlLooks.h"
#include "lang/Translatable.h"
#include "platform/files/ResourceStore.h"

namespace klondike::canvas {

engine::RectTransform& Rect(engine::GameObject& object, const Place& place) {
    auto& r = object.AddComponent<engine::RectTransform>();
    r.anchorMin = place.anchorMin;
    r.anchorMax = place.anchorMax;
    r.pivot = place.pivot;
    r.anchoredPosition = place.position;
    r.sizeDelta = place.size;
    return r;
}

// Returns the object rather than its Image, because callers go on to add a button or children to
// it and fetch the Image when they need it.
engine::GameObject& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                          engine::Color color) {
    auto& object = scene.CreateObject(name, &parent);
    Rect(object, place);
    object.AddComponent<engine::Image>().color = color;
    return object;
}

engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                    const std::string& text, int fontSize, engine::TextAnchor alignment, bool bold) {
    auto& object = scene.CreateObject(name, &parent);
    Rect(object, place);
    auto& t = object.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.bold = bold;
    // The text takes no presses itself, so a caption does not catch the one meant for the button
    // under it.
    t.raycastTarget = false;
    t.resizeTextForBestFit = true;
    // A long text may shrink to half the asked size, 44 down to 22, to fit its rectangle.
    t.resizeTextMinSize = fontSize / 2;
    return t;
}

engine::Text& Caption(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                      const std::string& key, const std::string& fallback, int fontSize, engine::TextAnchor alignment,
                      bool bold) {
    auto& text = Label(scene, parent, name, place, fallback, fontSize, alignment, bold);
    // The component sits on the same object as the Text. The fallback goes to both: the text shows
    // it at once, and the component keeps it as the default for its key.
    auto& t = text.Object().AddComponent<TranslatableText>();
    t.phraseId = key;
    t.defaultValue = fallback;
    return text;
}

void SetButtonPicture(engine::Image& image) {
    image.sprite = engine::ResourceStore::Instance().LoadSprite("ui/button", 100);
    // The picture's rounded ends and lower edge keep their size on a long or tall button.
    image.sliceBorder = 22;
}

namespace {
// The body of both Button forms. makeLabel must create a Text under the object it is given, since
// the colour is set on the first one found there. It is called before this returns, so the
// callers' lambdas may capture their arguments by reference.
engine::Button& ButtonWith(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                           const std::function<void(engine::GameObject&, const Place&)>& makeLabel,
                           std::function<void()> onClick) {
    auto& object = Panel(scene, parent, name, place, {1, 1, 1, 1});
    SetButtonPicture(*object.GetComponent<engine::Image>());
    auto& button = object.AddComponent<engine::Button>();
    // An empty handler is not subscribed; a caller may pass none and subscribe later through the
    // returned button.
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    AddControlLooks(scene, object, button);
    // With the anchors at the parent's corners the size is a difference: a 300 by 100 button
    // leaves its label 276 by 84, that is 12 free at each side and 8 above and below.
    Place inside;
    inside.anchorMin = {0, 0};
    inside.anchorMax = {1, 1};
    inside.size = {-24, -16};
    makeLabel(object, inside);
    object.GetComponentInChildren<engine::Text>()->color = {0.13f, 0.18f, 0.14f, 1};
    return button;
}
}  // namespace

engine::Button& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& key, const std::string& fallback, std::function<void()> onClick) {
    return ButtonWith(
        scene, parent, name, place,
        [&](engine::GameObject& object, const Place& inside) {
            Caption(scene, object, "Label", inside, key, fallback, 44, engine::TextAnchor::MiddleCenter, true);
        },
        std::move(onClick));
}

engine::Button& IconButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           const Place& place, const std::string& icon, const std::string& key,
                           const std::string& fallback, const std::shared_ptr<engine::TextSizeGroup>& captionSize,
                           std::function<void()> onClick) {
    // The whole control takes the press; its ground is see-through.
    auto& object = Panel(scene, parent, name, place, {1, 1, 1, 0});
    auto& button = object.AddComponent<engine::Button>();
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    // On the bar's dark ground a press lights the control up more than the mouse does.
    AddControlLooks(scene, object, button, 4, 3);
    button.pressedHighlight = {1, 1, 1, 0.34f};
    // Icon and caption split the height by anchors: on a control 100 high the icon's box is 64 - 8
    // = 56 and the caption's 38. The icon takes no presses, so they reach the panel that holds the
    // button.
    auto& picture = Panel(scene, object, "Icon", {{0, 0.36f}, {1, 1}, {0.5f, 0.5f}, {0, -2}, {0, -8}}, {1, 1, 1, 1});
    auto& image = *picture.GetComponent<engine::Image>();
    image.sprite = engine::ResourceStore::Instance().LoadSprite(icon, 100);
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& caption = Caption(scene, object, "Label", {{0, 0}, {1, 0.38f}, {0.5f, 0.5f}, {0, 4}, {-8, 0}}, key, fallback, 40,
                            engine::TextAnchor::MiddleCenter, true);
    // Kept to one line, a long caption has to shrink instead of breaking into a second line.
    caption.wrap = false;
    // The bar drops its captions when they come out too small to read (see BarCaptions).
    caption.resizeTextMinSize = 12;
    caption.sizeGroup = captionSize;
    return button;
}

engine::Button& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& caption, std::function<void()> onClick) {
    return ButtonWith(
        scene, parent, name, place,
        [&](engine::GameObject& object, const Place& inside) {
            // A plain Label has no TranslatableText, so the caller's words stay as written.
            Label(scene, object, "Label", inside, caption, 44, engine::TextAnchor::MiddleCenter, true);
        },
        std::move(onClick));
}

}  // namespace klondike::canvas
