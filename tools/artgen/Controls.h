#pragma once
// The pictures of the table's controls and windows: the icons over the controls' captions, the
// windows' panel and buttons, the empty foundation's mark and the stock's passes left, and the
// application icon.
#include "Canvas.h"

namespace artgen {

enum class ControlIcon { NewGame, Replay, Undo, Hint, Themes, Settings, Statistics };

// A white icon with a faint rim on a transparent square.
void DrawControlIcon(const Canvas& canvas, ControlIcon icon);
// The hint and undo icons when none is left: the same icon with a play mark on its lower right,
// saying that a press now plays an advertisement which refills the allowance.
void DrawAdvertIcon(const Canvas& canvas, ControlIcon icon);
// An opaque rounded window with a soft shadow inside the picture's transparent margin.
void DrawPanel(const Canvas& canvas);
// A raised rounded button: light face, darker lower edge.
void DrawButton(const Canvas& canvas);
// The empty foundation: the slot marker with a faint Ace and suits.
void DrawFoundationSlot(const Canvas& canvas);
// The stock's recycle mark with the number of passes left in its middle.
void DrawRecycleWithPasses(const Canvas& canvas, int passesLeft);
// The application's icon: a fan of three cards on a green rounded square.
void DrawAppIcon(const Canvas& canvas);

}  // namespace artgen
