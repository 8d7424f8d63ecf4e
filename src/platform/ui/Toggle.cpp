/*
 * Clicks and submits end in SetIsOn, which stores the value, shows or hides the mark, lets the
 * group switch the others off and then raises the event. The group holds plain pointers in joining
 * order, and the arrow keys walk in that order.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value, bool notify) {
    // Setting the same value again does nothing, so toggles already off raise no event when
    // another one in the group turns on.
    if (_isOn == value) return;
    _isOn = value;
    ShowGraphic();
    // The others go off first, so that a handler of this toggle sees the group as it ends up.
    if (value && _group) _group->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Raise(value);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group == group) return;
    if (_group) _group->Remove(this);
    _group = group;
    if (_group) _group->Add(this);
}

void Toggle::Update() {
    Selectable::Update();
    if (graphic && targetGraphic) graphic->stateTint = targetGraphic->stateTint;
}

void Toggle::OnPointerClick(const PointerEventData&) { OnSubmit(); }

void Toggle::OnSubmit() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // This guard covers only clicks and submits; code calling SetIsOn(false) can still leave a
    // group with none on.
    if (_isOn && _group && !_group->allowSwitchOff) return;
    SetIsOn(!_isOn);
}

bool Toggle::OnKey(const std::string& key) {
    if (!_group || (key != "Left" && key != "Right")) return false;
    const auto& all = _group->Toggles();
    const auto at = std::find(all.begin(), all.end(), this);
    if (at == all.end()) return false;
    const int step = key == "Left" ? -1 : 1;
    // The next one that can be used; a greyed-out toggle is skipped, the ends do not wrap.
    for (auto i = (at - all.begin()) + step; i >= 0 && i < static_cast<long>(all.size()); i += step) {
        Toggle* next = all[static_cast<std::size_t>(i)];
        if (!next->IsActiveAndEnabled() || !next->IsInteractable()) continue;
        SetFocused(next);
        next->SetIsOn(true);
        break;
    }
    // The key counts as handled even when no usable toggle lies in that direction.
    return true;
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(_isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : _toggles)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::Add(Toggle* t) {
    if (std::find(_toggles.begin(), _toggles.end(), t) == _toggles.end()) _toggles.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) { std::erase(_toggles, t); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // The nested SetIsOn calls pass false, which never notifies the group again, so this goes one
    // level deep.
    for (Toggle* t : _toggles)
        if (t != on) t->SetIsOn(false, notify);
}

}  // namespace engine
