#pragma once
// An on/off control. A click flips it while it is interactable; in a group, the one that is on
// stays on when clicked again (unless the group allows none) and turning one on turns the
// others off. The keyboard's arrows walk along a group. Every change of the value raises onValueChanged with the new value; SetIsOn with
// notify false changes it quietly, for code that marks a selection it made itself.
#include <vector>

#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    // Shown while the toggle is on (a frame or a check mark); may be null.
    Graphic* graphic = nullptr;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value, bool notify = true);
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    void Start() override { ShowGraphic(); }
    // The mark shares the toggle's tint, so that a greyed-out toggle greys its mark too.
    void Update() override;
    void OnPointerClick(const PointerEventData&) override;
    void OnSubmit() override;
    // Left and Right move to the previous or next toggle of the group and turn it on.
    bool OnKey(const std::string& key) override;
    void OnDestroy() override {
        SetGroup(nullptr);
        Selectable::OnDestroy();
    }

private:
    void ShowGraphic();

    bool _isOn = false;
    ToggleGroup* _group = nullptr;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The first toggle of the group that is on, or null.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    // Turns every other toggle off (raising their events when `notify`).
    void NotifyToggleOn(Toggle* on, bool notify);

    std::vector<Toggle*> _toggles;
};

}  // namespace engine
