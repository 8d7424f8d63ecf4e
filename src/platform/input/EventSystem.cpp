/*
 * Turns each frame's input into hover state and into down, up and click calls on scene objects.
 * Update first settles the hovered control, then walks the touches: Begin raycasts and remembers
 * which object a finger pressed, and End looks that object up again to deliver the release. The
 * list of presses links the two, holding bare pointers that are checked against the scene before
 * use.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/input/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/input/Touches.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {
// Handlers are collected first: a handler may add or remove components of its object.
template <class Handler, class Call>
void Send(GameObject& object, Call call) {
    std::vector<Handler*> handlers;
    for (auto& c : object.Components())
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
    for (Handler* h : handlers) call(*h);
}

PointerEventData MakeData(const Touch& touch, const PointerHit& hit) {
    PointerEventData e;
    e.pointerId = touch.fingerId;
    e.screenPosition = touch.position;
    e.worldPosition = hit.worldPosition;
    return e;
}
}  // namespace

PointerHit EventSystem::Raycast(Vec2 screenPoint) { return _raycaster.Raycast(GetScene(), screenPoint, Screen::Size()); }

// Tests whether a press at the control's centre would land on it: another object hit there, even
// its own child, makes the answer false. A control without a RectTransform cannot be pressed.
bool EventSystem::CanPress(const Selectable& control) {
    if (!IsActiveAndEnabled() || !control.IsActiveAndEnabled() || !control.IsInteractable()) return false;
    const auto* rect = control.Object().GetComponent<RectTransform>();
    return rect && Raycast(rect->ScreenRect().Center()).target == &control.Object();
}

void EventSystem::OnDisable() {
    // A finger still down is forgotten, so its later release reaches no object.
    _presses.clear();
    Selectable::SetHovered(nullptr);
}

void EventSystem::FindHovered(const InputState& input) {
    Selectable* hovered = nullptr;
    // Climbs from the object hit to the nearest Selectable, so pointing at a label inside a button
    // hovers the button. While the pointer is held nothing is hovered.
    if (input.pointerOver && !input.pointerHeld)
        for (GameObject* o = Raycast(input.pointerPosition).target; o && !hovered; o = o->Parent())
            hovered = o->GetComponent<Selectable>();
    Selectable::SetHovered(hovered);
}

void EventSystem::Update() {
    const InputState& input = source ? *source : Input::State();
    FindHovered(input);
    for (const Touch& touch : input.touches) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) End(touch);
        if (!IsActiveAndEnabled()) return;  // a handler switched input off
    }
}

GameObject* EventSystem::PressedObject(int pointerId) const {
    for (const Press& p : _presses)
        if (p.pointerId == pointerId && Alive(p.target)) return p.target;
    return nullptr;
}

bool EventSystem::Alive(const GameObject* object) const {
    if (!object) return false;
    // The object may have been deleted since the press, so its address is only compared; the flag
    // is read through the scene's own entry.
    for (auto& o : GetScene().Objects())
        if (o.get() == object) return !o->IsDestroyed();
    return false;
}

void EventSystem::Begin(const Touch& touch) {
    // Keeps at most one press per finger, even if an earlier one never ended.
    std::erase_if(_presses, [&](const Press& p) { return p.pointerId == touch.fingerId; });
    const PointerHit hit = Raycast(touch.position);
    if (!hit.target) return;
    // Recorded before the handlers run, so one that disables this system has the press cleared by
    // OnDisable.
    _presses.push_back({touch.fingerId, hit.target});
    const PointerEventData e = MakeData(touch, hit);
    Send<IPointerDownHandler>(*hit.target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::End(const Touch& touch) {
    // Looked up before the entry is erased; a target destroyed in the meantime comes back as null
    // and gets no release.
    GameObject* pressed = PressedObject(touch.fingerId);
    std::erase_if(_presses, [&](const Press& p) { return p.pointerId == touch.fingerId; });
    if (!pressed) return;
    const PointerHit hit = Raycast(touch.position);
    PointerEventData e = MakeData(touch, hit);
    // Released elsewhere: the world point is still seen through the pressed object's camera.
    if (hit.target != pressed) e.worldPosition = _raycaster.WorldPoint(GetScene(), *pressed, touch.position, Screen::Size());
    Send<IPointerUpHandler>(*pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // A click needs press and release on the same object. Alive is asked again, and first, because
    // an up handler may have destroyed it.
    if (hit.target == pressed && Alive(pressed) && pressed->ActiveInHierarchy())
        Send<IPointerClickHandler>(*pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

}  // namespace engine
