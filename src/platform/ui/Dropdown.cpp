/*
 * Keeps the options and the chosen index, and fills the rows of a separate list when it opens. A
 * click or submit opens the list, a clicked row comes back through a callback that closes it and
 * sets the value, and a changed value refreshes the caption before listeners hear of it.
 */
#include "platform/ui/Dropdown.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace engine {

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int value, bool notify) {
    // Choosing the current option again also ends here, so it raises no event.
    if (value < 0 || value >= static_cast<int>(_options.size()) || value == _value) return;
    _value = value;
    RefreshShownValue();
    if (notify) onValueChanged.Raise(_value);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // After ClearOptions the index is 0 with no options, which gives an empty caption.
    captionText->text = _value < static_cast<int>(_options.size()) ? _options[static_cast<std::size_t>(_value)] : "";
}

void Dropdown::OnSubmit() {
    if (IsActiveAndEnabled() && IsInteractable()) Show();
}

void Dropdown::Show() {
    if (_expanded || !listRoot || !list || _options.empty()) return;
    // Set up on the first opening only; a list that already has a row binder keeps it and gets no
    // click subscription here.
    if (!list->bindRow) {
        list->bindRow = [this](GameObject& row, int item) {
            if (auto* text = row.GetComponentInChildren<Text>()) text->text = _options[static_cast<std::size_t>(item)];
            if (auto* image = row.GetComponent<Image>()) image->color = item == _value ? chosenRowColor : rowColor;
            // The chosen option is the one the keyboard starts from.
            if (_focusChosenRow && item == _value) SetFocused(row.GetComponent<Button>());
        };
        list->onItemClicked.Subscribe([this](int item) { Choose(item); }, this);
    }
    _expanded = true;
    listRoot->SetActive(true);
    // Opened from the keyboard, the keyboard goes on from the chosen row; a tap leaves no focus.
    _fromKeyboard = IsFocused();
    // True only while this call fills and scrolls the list, so a row bound later does not pull the
    // focus to itself.
    _focusChosenRow = _fromKeyboard;
    list->SetItemCount(static_cast<int>(_options.size()));
    // Aims to put the chosen row mid-list: option 7 with 5 rows fitting scrolls to 7 - 2 = 5.
    list->ScrollTo(_value - list->RowsThatFit() / 2);
    _focusChosenRow = false;
}

void Dropdown::Hide() {
    if (!_expanded) return;
    _expanded = false;
    if (listRoot) listRoot->SetActive(false);
    if (_fromKeyboard) SetFocused(this);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // Closes without handing the focus back, unlike Hide.
    if (_expanded && listRoot) listRoot->SetActive(false);
    _expanded = false;
}

void Dropdown::Choose(int item) {
    // Closing comes first, so listeners to the value change find the list already shut.
    Hide();
    SetValue(item);
}

bool Dropdown::OnKey(const std::string& key) {
    if (_expanded || (key != "Left" && key != "Right")) return false;
    // Past either end SetValue ignores the index, yet the key still counts as used.
    if (IsInteractable()) SetValue(_value + (key == "Left" ? -1 : 1));
    return true;
}

}  // namespace engine
