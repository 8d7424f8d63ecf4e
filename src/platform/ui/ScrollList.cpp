/*
 * Shows a sliding window of items through a pool of row objects that are bound again as the list
 * moves. Scrolling changes only the index of the first item: ScrollTo clamps it, then Refresh
 * makes missing rows, places them and binds them. Update first adapts to a changed rectangle and
 * then turns wheel and touch input into whole row steps. Set bindRow before SetItemCount, because
 * rows are bound during that call.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/input/Touches.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform& ScrollList::Rect() const {
    auto* rect = Object().GetComponent<RectTransform>();
    assert(rect && "a scroll list needs a RectTransform on its object");
    return *rect;
}

int ScrollList::RowsThatFit() const {
    const float pitch = rowHeight + spacing;
    if (pitch <= 0) return 0;
    // n rows have only n - 1 gaps, hence the extra spacing: a height of 540 with rows of 100 and
    // gaps of 10 gives 550 / 110 = 5 rows, where 540 / 110 would lose the last.
    return std::max(0, static_cast<int>(std::floor((Rect().RectSize().y + spacing) / pitch)));
}

void ScrollList::SetItemCount(int count) {
    _count = std::max(0, count);
    _first = 0;
    Refresh();
}

void ScrollList::ScrollTo(int first) {
    const int last = std::max(0, _count - RowsThatFit());
    _first = std::clamp(first, 0, last);
    Refresh();
}

float ScrollList::PixelsPerUnit() const {
    const float units = Rect().RectSize().y;
    return units > 0 ? Rect().ScreenRect().height / units : 1;
}

void ScrollList::Update() {
    // The rectangle changes with the screen (a rotation); more or fewer rows may fit.
    if (static_cast<int>(_rows.size()) < RowsThatFit() || _first > std::max(0, _count - RowsThatFit())) ScrollTo(_first);
    HandlePointer();
}

void ScrollList::HandlePointer() {
    const InputState& input = Input::State();
    const bool over = Rect().ContainsScreenPoint(input.pointerPosition);
    // One row per frame, however large the delta.
    if (over && input.pinchDelta != 0) ScrollBy(input.pinchDelta > 0 ? -1 : 1);
    if (input.TouchCount() == 0) {
        _tracking = false;
        return;
    }
    const Touch& touch = input.GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        _tracking = Rect().ContainsScreenPoint(touch.position);
        _dragged = false;
        _pressY = touch.position.y;
        _pressFirst = _first;
        return;
    }
    if (!_tracking) return;
    // The distance is taken from the press, not from the last frame, so parts of a row add up. The
    // cast drops the fraction: at a pitch of 110 pixels, 100 upwards gives 0 rows and 250 gives 2.
    const float pitch = (rowHeight + spacing) * PixelsPerUnit();
    if (pitch <= 0) return;
    // Dragging upwards brings later items into view, as on a phone.
    const int rows = static_cast<int>((_pressY - touch.position.y) / pitch);
    // After the first scroll a count of 0 still passes, so dragging back to the start restores the
    // first position.
    if (rows != 0 || _dragged) {
        // Compared before ScrollTo clamps, so pulling past the end of the list counts as a drag
        // too.
        if (_pressFirst + rows != _first) _dragged = true;
        ScrollTo(_pressFirst + rows);
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) _tracking = false;
}

void ScrollList::Refresh() {
    const int fit = RowsThatFit();
    // The pool only grows; rows that no longer fit are hidden further down.
    while (static_cast<int>(_rows.size()) < fit && rowTemplate) {
        Button& button = rowTemplate(Object());
        const int row = static_cast<int>(_rows.size());
        // Clicks are raised after the pointer handling of the frame, so a drag that ended on
        // this row has already been seen.
        button.onClick.Subscribe([this, row] {
            // The item is looked up at the click, since the same button shows other items after
            // scrolling; -1 marks a hidden row.
            if (_dragged || row >= static_cast<int>(_rowItems.size()) || _rowItems[static_cast<std::size_t>(row)] < 0)
                return;
            onItemClicked.Raise(_rowItems[static_cast<std::size_t>(row)]);
        });
        _rows.push_back(&button.Object());
        _rowItems.push_back(-1);
    }
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        GameObject& object = *_rows[row];
        const int item = _first + static_cast<int>(row);
        const bool shown = static_cast<int>(row) < fit && item < _count;
        _rowItems[row] = shown ? item : -1;
        object.SetActive(shown);
        if (!shown) continue;
        if (auto* r = object.GetComponent<RectTransform>()) {
            // Anchored to the parent's whole top edge, so a zero width delta means full width. Row
            // 2 with the default sizes hangs at y = -220.
            r->anchorMin = {0, 1};
            r->anchorMax = {1, 1};
            r->pivot = {0.5f, 1};
            r->anchoredPosition = {0, -static_cast<float>(row) * (rowHeight + spacing)};
            r->sizeDelta = {0, rowHeight};
        }
        if (bindRow) bindRow(object, item);
    }
}

}  // namespace engine
