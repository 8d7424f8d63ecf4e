/*
 * Builds a flat list that pairs each picture's path, size and expected shape with a function that
 * draws it. Nothing is drawn while the list is built; that happens when a caller invokes an
 * entry's function on a canvas. The closures copy what they need, so entries stay valid after the
 * loops and local tables here are gone.
 */
#include "Catalogue.h"

#include "Backgrounds.h"
#include "Backs.h"
#include "Effects.h"
#include "Controls.h"
#include "Faces.h"
#include "Icons.h"
#include "Style.h"
#include "Symbols.h"

#include <cstdio>

namespace artgen {

namespace {

// Folder assets are listed by the resource store in name order, so indexes are zero padded.
std::string Indexed(const std::string& folder, int index) {
    // The indexes used here stop at 51, so two digits and the terminator fit. Padding puts 02
    // before 10, which plain numbers would not do in name order.
    char name[8];
    std::snprintf(name, sizeof name, "%02d", index);
    return folder + "/" + name;
}

}  // namespace

std::vector<Asset> Catalogue() {
    std::vector<Asset> list;
    // Backgrounds first: they take longest, so the workers finish together.
    for (GameBackground bg : kAllBackgrounds) {
        // The enum's number becomes part of the file name, from bg0 to bg3, so renumbering the
        // backgrounds renames their files.
        const std::string base = "background/bg" + std::to_string(static_cast<int>(bg));
        list.push_back({base + "Vert", 1080, 1920, Shape::Opaque, [bg](const Canvas& c) { DrawBackground(c, bg); }});
        list.push_back({base + "Hor", 1920, 1080, Shape::Opaque, [bg](const Canvas& c) { DrawBackground(c, bg); }});
    }
    // Every style gets 52 faces, and the style's name is also its folder name, shared by the cards
    // and symbols trees.
    for (CardsStyle style : kAllStyles) {
        const std::string folder = std::string("cards/") + Look(style).name;
        for (int i = 0; i < 52; ++i)
            list.push_back({Indexed(folder, i), kCardW, kCardH, Shape::Card,
                            [style, i](const Canvas& c) { DrawFace(c.Context(), style, i); }});
        // This style has cards but no symbols folder, so the rest of the loop body is skipped.
        if (style == CardsStyle::NoFaces) continue;
        const std::string symbols = std::string("symbols/") + Look(style).name;
        for (int i = 0; i < 12; ++i)
            list.push_back({Indexed(symbols, i), kSymbolSize, kSymbolSize, Shape::Icon,
                            [style, i](const Canvas& c) { DrawCourtSymbol(c.Context(), style, i, kSymbolSize); }});
    }
    // The file number is the numeric value of the suit, so the order of that enum decides which
    // picture is 00.
    for (int s = 0; s < 4; ++s)
        list.push_back({Indexed("symbols/suits", s), kSymbolSize, kSymbolSize, Shape::Icon,
                        [s](const Canvas& c) { DrawSuitSymbol(c.Context(), static_cast<Suit>(s), kSymbolSize); }});
    // The name and the style are both chosen by b, so kBackNames must keep the order of
    // CardsBackStyle: index 3 is Orange in both.
    for (int b = 0; b < 4; ++b)
        list.push_back({std::string("back/") + kBackNames[b], kCardW, kCardH, Shape::Card,
                        [b](const Canvas& c) { DrawBack(c.Context(), static_cast<CardsBackStyle>(b)); }});
    // The padding is counted on both sides, so the soft pictures reach kHaloPad pixels beyond the
    // card all round.
    const int haloW = kCardW + 2 * kHaloPad, haloH = kCardH + 2 * kHaloPad;
    // Functions that take just the canvas are stored directly; those that need a colour, index or
    // style are wrapped in a lambda.
    list.push_back({"default/slot", kCardW, kCardH, Shape::Icon, DrawSlot});
    list.push_back({"default/glow", haloW, haloH, Shape::Glow,
                    [](const Canvas& c) { DrawGlow(c, Rgb{0.45, 0.80, 1.00}); }});
    list.push_back({"default/glowTip", haloW, haloH, Shape::Glow,
                    [](const Canvas& c) { DrawGlow(c, Rgb{1.00, 0.78, 0.20}); }});
    list.push_back({"default/shadow", haloW, haloH, Shape::Shadow, DrawShadow});
    list.push_back({"default/recycle", 160, 160, Shape::Icon, DrawRecycle});
    list.push_back({"default/stop", 160, 160, Shape::Icon, DrawStop});
    list.push_back({"default/cardBorder", kCardW / 2, kCardH / 2, Shape::Frame, DrawCardBorder});
    list.push_back({"default/hourglass", 160, 160, Shape::Icon, DrawHourglass});
    list.push_back({"effects/spark", 64, 64, Shape::Icon, DrawSpark});
    list.push_back({"effects/dust", 96, 96, Shape::Icon, DrawDust});
    list.push_back({"effects/drop", 32, 32, Shape::Icon, DrawDrop});
    list.push_back({"effects/bubble", 256, 256, Shape::Icon, DrawBubble});
    list.push_back({"effects/bubbleHighlight", 256, 256, Shape::Icon, DrawBubbleHighlight});
    list.push_back({"effects/noise", 128, 128, Shape::Opaque, DrawDissolveNoise});
    list.push_back({"default/foundation", kCardW, kCardH, Shape::Icon, DrawFoundationSlot});
    // Yields recycle1 to recycle3. The count is captured by value because the entry is drawn after
    // the loop variable has gone.
    for (int passes = 1; passes <= 3; ++passes)
        list.push_back({"default/recycle" + std::to_string(passes), 160, 160, Shape::Icon,
                        [passes](const Canvas& c) { DrawRecycleWithPasses(c, passes); }});

    // The table's controls and windows.
    const std::pair<const char*, ControlIcon> icons[] = {
        {"newGame", ControlIcon::NewGame}, {"replay", ControlIcon::Replay},     {"undo", ControlIcon::Undo},
        {"hint", ControlIcon::Hint},       {"themes", ControlIcon::Themes},     {"settings", ControlIcon::Settings},
        {"statistics", ControlIcon::Statistics}};
    // The init-capture makes a copy under the same name, as C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [name, icon] : icons)
        list.push_back({std::string("icons/") + name, 128, 128, Shape::Icon,
                        [icon = icon](const Canvas& c) { DrawControlIcon(c, icon); }});
    // Same base icons as hint and undo above, stored under their own names with the advert badge
    // added.
    for (const auto& [name, icon] : {std::pair{"hintAd", ControlIcon::Hint}, std::pair{"undoAd", ControlIcon::Undo}})
        list.push_back({std::string("icons/") + name, 128, 128, Shape::Icon,
                        [icon = icon](const Canvas& c) { DrawAdvertIcon(c, icon); }});
    // Windows are drawn at half their size on the 1080-wide canvas: soft shapes scale up well.
    list.push_back({"ui/panel", 482, 342, Shape::Icon, DrawPanel});
    // Shares the panel's drawing, which reads its size from the canvas, so only the dimensions
    // differ.
    list.push_back({"ui/finishPanel", 502, 482, Shape::Icon, DrawPanel});
    list.push_back({"ui/button", 200, 70, Shape::Icon, DrawButton});
    // Uses the same drawing that the desktop icon writer runs at its own sizes.
    list.push_back({"icon/klondike", 256, 256, Shape::Icon, DrawAppIcon});
    return list;
}

}  // namespace artgen
