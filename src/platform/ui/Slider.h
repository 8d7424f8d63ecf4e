#pragma once
// A bar for a value from 0 to 1 (the volume): a press on the bar puts the value under the
// pointer and dragging follows it; while the bar has the keyboard focus Left and Right step the
// value by `step`. The fill grows from the left end to the value and the handle sits on it.
// The value under the pointer is measured along the handle's parent. Every change of the value raises onValueChanged; SetValue with notify false is quiet.
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    RectTransform* fillRect = nullptr;    // may be null
    RectTransform* handleRect = nullptr;  // may be null
    float step = 0.1f;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);
    bool IsDragging() const { return _dragging; }

    void Start() override { Place(); }
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    bool OnKey(const std::string& key) override;

private:
    float ValueAt(Vec2 screenPoint) const;
    void Place();

    float _value = 0;
    bool _dragging = false;
};

}  // namespace engine
