/*
 * Lists a scene's canvas as a JSON array, with the name, text, screen rectangle and state of each
 * graphic that can be seen or belongs to a control. The collected order of the graphics is the
 * order of the entries; inactive objects and the captions of controls are passed over.
 */
#include "app/CanvasDump.h"

#include "platform/scene/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace klondike {
namespace {
const char* LookName(engine::Selectable::Look look) {
    switch (look) {
        case engine::Selectable::Look::Hovered: return "hovered";
        case engine::Selectable::Look::Pressed: return "pressed";
        case engine::Selectable::Look::Focused: return "focused";
        case engine::Selectable::Look::Disabled: return "disabled";
        // Normal shares the return below the switch; without a default label, compilers can warn
        // when a new look is not handled.
        case engine::Selectable::Look::Normal: break;
    }
    return "normal";
}
}  // namespace

nlohmann::json DumpCanvas(const engine::Scene& scene, engine::EventSystem& events) {
    std::vector<engine::Graphic*> graphics;
    engine::CollectCanvasGraphics(scene, graphics);
    nlohmann::json out = nlohmann::json::array();
    for (engine::Graphic* g : graphics) {
        const engine::GameObject& object = g->Object();
        if (!object.ActiveInHierarchy()) continue;
        const auto* control = object.GetComponent<engine::Selectable>();
        // Null for a graphic that is not a text. Only the direct parent is tested next, so a text
        // nested deeper in a control still gets its own entry.
        const auto* text = dynamic_cast<const engine::Text*>(g);
        // A control's caption belongs to the control's entry.
        if (text && object.Parent() && object.Parent()->GetComponent<engine::Selectable>()) continue;
        const bool seen =
            g->DrawnColor(engine::CanvasGroup::EffectiveAlpha(object)).a > 0 && !(text && text->text->empty());
        // A control stays in the list even when its own graphic is see-through, as the ground of
        // an icon button is.
        if (!seen && !control) continue;
        std::string caption = text ? text->text.Get() : "";
        if (control)
            if (const auto* label = object.GetComponentInChildren<engine::Text>()) caption = label->text;
        const engine::Rect r = g->Rect()->ScreenRect();
        // A graphic without a control is never interactable, and CanPress is not asked about it.
        nlohmann::json entry = {{"name", object.Name()},
                                {"text", caption},
                                {"rect", {r.x, r.y, r.width, r.height}},
                                {"interactable", control && events.CanPress(*control)}};
        // Only controls have this key, so a reader of the dump must expect it to be absent.
        if (control) entry["look"] = LookName(control->CurrentLook());
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace klondike
