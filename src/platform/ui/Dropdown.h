#pragma once
// A drop-down list: a control that shows the chosen option and, pressed, opens the list of every
// option (a ScrollList under `listRoot`, which the scene builds and keeps inactive). Choosing a
// row closes the list and announces the new index; `Hide` closes it without a choice. While it
// is closed and focused, Left and Right choose the previous or next option. SetValue with
// notify false marks a choice quietly, for code that shows a value it already knows.
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Math.h"
#include "platform/ui/Selectable.h"

namespace engine {

class GameObject;
class ScrollList;
class Text;

class Dropdown : public Selectable {
public:
    Event<int> onValueChanged;
    Text* captionText = nullptr;       // shows the chosen option
    GameObject* listRoot = nullptr;    // shown while the list is open
    ScrollList* list = nullptr;        // its rows are buttons with a text child
    // The colours of the rows' images: the chosen option stands out.
    Color rowColor{1, 1, 1, 1};
    Color chosenRowColor{1, 0.86f, 0.5f, 1};

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    const std::vector<std::string>& Options() const { return _options; }

    int Value() const { return _value; }
    // Out-of-range indexes are ignored.
    void SetValue(int value, bool notify = true);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return _expanded; }

    void OnPointerClick(const PointerEventData&) override { OnSubmit(); }
    void OnSubmit() override;
    bool OnKey(const std::string& key) override;
    void OnDisable() override;

private:
    void Choose(int item);

    std::vector<std::string> _options;
    int _value = 0;
    bool _expanded = false;
    bool _focusChosenRow = false;
    bool _fromKeyboard = false;
};

}  // namespace engine
