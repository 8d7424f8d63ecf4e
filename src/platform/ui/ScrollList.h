#pragma once
// A vertical list of equal rows in its rectangle, scrolled a whole row at a time by the mouse
// wheel over it or by dragging it. Whole rows are never cut at the edges, so the list needs no
// clipping. Only the rows that fit are made; each is bound to the item it shows as the list
// scrolls. A press that ends a drag is not a click on the row under it.
//
//   list.rowTemplate = [&](GameObject& parent) -> Button& { return MakeRowButton(parent); };
//   list.bindRow = [&](GameObject& row, int item) { SetRowText(row, names[item]); };
//   list.onItemClicked.Subscribe([&](int item) { Open(item); });
//   list.SetItemCount(names.size());
#include <functional>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Component.h"

namespace engine {

class Button;
class GameObject;
class RectTransform;

class ScrollList : public Component {
public:
    // Makes one row under `parent` (the list's object); the list places and sizes it.
    std::function<Button&(GameObject& parent)> rowTemplate;
    // Shows item `item` on `row`.
    std::function<void(GameObject& row, int item)> bindRow;
    Event<int> onItemClicked;
    float rowHeight = 100;
    float spacing = 10;

    // New content: back to the first item.
    void SetItemCount(int count);
    int ItemCount() const { return _count; }
    int FirstVisible() const { return _first; }
    // How many rows fit in the rectangle now.
    int RowsThatFit() const;
    void ScrollTo(int first);
    void ScrollBy(int rows) { ScrollTo(_first + rows); }

    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return NothingDue; }

private:
    RectTransform& Rect() const;
    float PixelsPerUnit() const;
    void Refresh();
    void HandlePointer();

    int _count = 0;
    int _first = 0;
    std::vector<GameObject*> _rows;
    std::vector<int> _rowItems;
    bool _tracking = false;   // a press began on the list
    bool _dragged = false;    // and has scrolled it
    float _pressY = 0;
    int _pressFirst = 0;
};

}  // namespace engine
