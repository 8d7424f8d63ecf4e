#include "platform/ui/KeyboardNavigation.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {
// A null scope means no window confines the focus, so the whole canvas counts as inside. The
// scope's own object counts too.
bool Inside(const GameObject& object, const GameObject* scope) {
    if (!scope) return true;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (o == scope) return true;
    return false;
}

// The controls the focus may go to, in drawing order.
std::vector<Selectable*> Usable(const Scene& scene, const GameObject* scope) {
    std::vector<Selectable*> out;
    ForEachCanvasObject(scene, [&](const GameObject& object) {
        if (!Inside(object, scope)) return;
        for (auto& c : object.Components())
            if (auto* s = c->As<Selectable>(); s && s->IsActiveAndEnabled() && s->IsInteractable()) out.push_back(s);
    });
    return out;
}

// With `stopAtNone` the round passes through no control at all between the last and the first.
bool MoveFocus(const std::vector<Selectable*>& usable, int step, bool stopAtNone) {
    if (usable.empty()) return false;
    const auto at = std::find(usable.begin(), usable.end(), Selectable::Focused());
    const int count = static_cast<int>(usable.size());
    if (stopAtNone) {
        const int from = at == usable.end() ? count : static_cast<int>(at - usable.begin());
        const int next = (from + step + count + 1) % (count + 1);
        Selectable::SetFocused(next == count ? nullptr : usable[static_cast<std::size_t>(next)]);
        return true;
    }
    int next = 0;
    if (at != usable.end())
        next = (static_cast<int>(at - usable.begin()) + step + count) % count;
    else if (step < 0)
        next = count - 1;
    Selectable::SetFocused(usable[static_cast<std::size_t>(next)]);
    return true;
}
}  // namespace

NavigationScope* KeyboardNavigator::TopScope(const Scene& scene) {
    // Asked several times a frame; the answer moves only with what is shown (a window opened,
    // closed or reordered), which the count of shown changes follows.
    static ShownAnswer answered;
    static NavigationScope* top = nullptr;
    if (answered.Still(&scene)) return top;
    top = nullptr;
    ForEachCanvasObject(scene, [](const GameObject& object) {
        if (auto* s = object.GetComponent<NavigationScope>(); s && s->Enabled()) top = s;
    });
    answered.Noted(&scene);
    return top;
}

bool KeyboardNavigator::HandleKey(const Scene& scene, const std::string& key, bool stopOutsideWindows) {
    NavigationScope* scope = TopScope(scene);
    const std::vector<Selectable*> usable = Usable(scene, scope ? &scope->Object() : nullptr);
    // A control that went away, was greyed out or lies behind the window loses the focus.
    if (std::find(usable.begin(), usable.end(), Selectable::Focused()) == usable.end()) Selectable::SetFocused(nullptr);
    Selectable* focused = Selectable::Focused();
    if (focused && focused->OnKey(key)) return true;
    const bool stopAtNone = stopOutsideWindows && !scope;
    if (key == "Tab" || key == "Down") return MoveFocus(usable, 1, stopAtNone);
    if (key == "Up") return MoveFocus(usable, -1, stopAtNone);
    if ((key == "Return" || key == "Space" || key == "Keypad Enter") && focused) {
        focused->OnSubmit();
        return true;
    }
    if (key == "Escape" && scope && scope->onCancel.HasSubscribers()) {
        scope->onCancel.Raise();
        return true;
    }
    return false;
}

}  // namespace engine
