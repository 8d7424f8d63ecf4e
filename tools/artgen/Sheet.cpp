/*
 * Renders pictures from the catalogue onto one larger canvas and writes it as a PNG, either as an
 * ordered sheet of a style or as a mock-up of a table in play. Both functions index the catalogue
 * by path and hand the entries to Place, which draws each one afresh and scales it down. Later
 * pictures cover earlier ones, so shadows go first, then glows, then cards. A path the catalogue
 * lacks makes map::at throw, while the result of writing the file comes back as the return value.
 */
#include "Sheet.h"

#include "Catalogue.h"
#include "Fonts.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace artgen {

namespace {

// Pictures are drawn at their real size and shrunk onto the sheet, as the game shows them.
void Place(cairo_t* cr, const Asset& asset, double x, double y, double scale) {
    Canvas canvas(asset.width, asset.height);
    asset.draw(canvas);
    cairo_surface_flush(canvas.Surface());
    Saved s(cr);
    // Translating before scaling keeps x and y in sheet pixels, whatever the scale.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, canvas.Surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source surface.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double size) {
    cairo_new_path(cr);
    TextPath(cr, Font::SansBold, text, x, y, size, 2000, Align::Left);
    SetColor(cr, Rgb{1, 1, 1, 0.9});
    cairo_fill(cr);
}

}  // namespace

bool WriteSheet(const std::string& file, CardsStyle style, double scale) {
    const std::vector<Asset> all = Catalogue();
    std::map<std::string, const Asset*> byPath;
    // The map points into the vector, so the vector must outlive it and must not grow or be
    // reordered.
    for (const Asset& a : all) byPath[a.path] = &a;
    auto find = [&](const std::string& path) -> const Asset& { return *byPath.at(path); };

    // Below a scale of one third the gap stops shrinking at 8, which keeps small cards apart.
    const double cw = kCardW * scale, ch = kCardH * scale, gap = std::max(8.0, 24 * scale);
    const double margin = gap * 2, title = 40;
    const double symbol = 128 * scale * 1.5;
    const int width = static_cast<int>(std::ceil(2 * margin + 13 * cw + 12 * gap));
    // Five card rows are four of faces and one of backs and theme pictures, with the symbols
    // below. At scale 0.5 the gap is 12 and the sheet comes to 2064 by 1356.
    const int height = static_cast<int>(std::ceil(2 * margin + title + 5 * (ch + gap) + symbol + gap));
    Canvas sheet(width, height);
    cairo_t* cr = sheet.Context();
    SetColor(cr, Rgb{0.10, 0.40, 0.21});
    cairo_paint(cr);
    const std::string name = Look(style).name;
    Label(cr, name + " faces, backs and theme pictures", margin, margin * 0.6, 22);

    const double top = margin + title;
    for (int i = 0; i < 52; ++i) {
        char path[40];
        std::snprintf(path, sizeof path, "cards/%s/%02d", name.c_str(), i);
        // Splits the index as RankOf and SuitOf do, so a row holds 13 consecutive indices.
        Place(cr, find(path), margin + (i % 13) * (cw + gap), top + (i / 13) * (ch + gap), scale);
    }
    // Backs and the theme's pictures; halos are larger than a card and keep their extra room.
    double x = margin;
    const double rowY = top + 4 * (ch + gap);
    for (const char* back : {"back/Green", "back/Blue", "back/Purple", "back/Orange", "default/slot"}) {
        Place(cr, find(back), x, rowY, scale);
        x += cw + gap;
    }
    for (const char* halo : {"default/glow", "default/glowTip", "default/shadow"}) {
        const Asset& a = find(halo);
        // Shifts the halo by half its extra size so that its card area lands on the column. A halo
        // 320 wide at scale 0.5 moves 8 to the left.
        Place(cr, a, x - (a.width - kCardW) * scale / 2, rowY - (a.height - kCardH) * scale / 2, scale);
        x += cw + gap;
    }
    // At twice the scale, a border picture 144 wide fills the column of a 288 wide card.
    Place(cr, find("default/cardBorder"), x, rowY, 2 * scale);
    x += cw + gap;
    for (const char* icon : {"default/recycle", "default/stop"}) {
        Place(cr, find(icon), x, rowY + (ch - 160 * scale) / 2, scale);
        x += cw + gap;
    }
    // A card on its shadow, lifted with its glow, as the table shows them.
    {
        const Asset& shadow = find("default/shadow");
        const double pad = (shadow.width - kCardW) * scale / 2;
        Place(cr, shadow, x - pad + 4 * scale, rowY - pad + 6 * scale, scale);
        Place(cr, find("cards/" + name + "/51"), x, rowY, scale);
    }
    const double symY = top + 5 * (ch + gap);
    x = margin;
    const double symScale = symbol / 128;
    // Without the court symbols x stays at the margin, so the suit symbols start the row.
    if (style != CardsStyle::NoFaces) {
        for (int i = 0; i < 12; ++i) {
            char path[40];
            std::snprintf(path, sizeof path, "symbols/%s/%02d", name.c_str(), i);
            Place(cr, find(path), x, symY, symScale);
            x += symbol + gap / 2;
        }
    }
    for (int i = 0; i < 4; ++i) {
        char path[40];
        std::snprintf(path, sizeof path, "symbols/suits/%02d", i);
        Place(cr, find(path), x, symY, symScale);
        x += symbol + gap / 2;
    }
    return sheet.WritePng(file);
}

bool WriteTablePreview(const std::string& file, CardsStyle style, int bg, bool landscape) {
    const std::vector<Asset> all = Catalogue();
    std::map<std::string, const Asset*> byPath;
    for (const Asset& a : all) byPath[a.path] = &a;
    const int w = landscape ? 1920 / 2 : 1080 / 2, h = landscape ? 1080 / 2 : 1920 / 2;
    Canvas view(w, h);
    cairo_t* cr = view.Context();
    const Asset& picture = *byPath.at("background/bg" + std::to_string(bg) + (landscape ? "Hor" : "Vert"));
    Canvas bgCanvas(picture.width, picture.height);
    picture.draw(bgCanvas);
    for (int half = 0; half < 2; ++half) {
        Saved s(cr);
        if (half == 1) {
            // For the second half x becomes w - x, so the picture's left edge lands on the right
            // side of the view and both halves meet in the middle.
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_scale(cr, (w / 2.0) / picture.width, double(h) / picture.height);
        cairo_set_source_surface(cr, bgCanvas.Surface(), 0, 0);
        cairo_paint(cr);
    }
    // Seven columns across, the way a phone in portrait shows them.
    const double gap = w * (landscape ? 0.01 : 0.012);
    // In landscape the height is the limit: 0.8 / 1.2222 is the card's width to height ratio, so a
    // card is h / 3.2 tall, about 169 of 540. In portrait seven cards and eight gaps fill the
    // width, which makes the left margin one gap.
    const double cw = landscape ? h * 0.8 / 1.2222 / 3.2 : (w - 8 * gap) / 7, scale = cw / kCardW;
    const double ch = kCardH * scale;
    const double left = (w - 7 * cw - 6 * gap) / 2, top = h * 0.08;
    const std::string name = Look(style).name;
    for (int col = 0; col < 7; ++col) {
        const double x = left + col * (cw + gap);
        Place(cr, *byPath.at("default/slot"), x, top, scale);
        double y = top + ch + gap * 2;
        // Each card on its shadow; the last card of two columns shows the selection and hint glows.
        auto card = [&](const std::string& path, double cy, const char* glow) {
            const Asset& shadow = *byPath.at("default/shadow");
            const double pad = (shadow.width - kCardW) * scale / 2;
            Place(cr, shadow, x - pad, cy - pad + 2 * scale, scale);
            // Reuses the shadow's pad, so a glow must have the same room around the card as the
            // shadow.
            if (glow) Place(cr, *byPath.at(glow), x - pad, cy - pad, scale);
            Place(cr, *byPath.at(path), x, cy, scale);
        };
        // Column 0 has no face-down cards and column 6 has six. The loop leaves y where the first
        // face-up card goes.
        for (int i = 0; i < col; ++i, y += ch * 0.125) card("back/Blue", y, nullptr);
        for (int i = 0; i < 3; ++i, y += ch / 2.4) {
            char path[40];
            // These steps give 21 different cards: column 0 shows 9, 27 and 45, column 1 shows 16,
            // 34 and 0.
            std::snprintf(path, sizeof path, "cards/%s/%02d", name.c_str(), (col * 7 + i * 18 + 9) % 52);
            const char* glow = i < 2 ? nullptr : col == 2 ? "default/glow" : col == 5 ? "default/glowTip" : nullptr;
            card(path, y, glow);
        }
    }
    const Asset& recycle = *byPath.at("default/recycle");
    Place(cr, recycle, left + 6 * (cw + gap) + (cw - 160 * scale) / 2, top + (ch - 160 * scale) / 2, scale);
    return view.WritePng(file);
}

}  // namespace artgen
