/*
 * Loads four font faces once per process and turns text into Cairo paths of an exact capital
 * height. Both public functions go through Loaded, which does the work on its first call and keeps
 * the result, failure included. TextPath then sizes, narrows and places the text from the measured
 * ratios.
 */
#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <mutex>

namespace artgen {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
// The order must match the Font enum, whose values index this array.
constexpr std::array<const char*, 4> kFiles = {"DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf",
                                               "DejaVuSerif-Bold.ttf", "DejaVuSerifCondensed-Bold.ttf"};

struct Faces {
    std::array<cairo_font_face_t*, kFiles.size()> faces{};
    std::array<double, kFiles.size()> capRatio{};
    bool ok = false;
};

// Cairo tells user data apart by the key's address, so its value does not matter.
const cairo_user_data_key_t kFaceKey{};

Faces& Loaded() {
    static Faces faces;
    static std::once_flag once;
    std::call_once(once, [] {
        // The library lives as long as the process: Cairo keeps its own references to the faces.
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return;
        faces.ok = true;
        for (size_t i = 0; i < kFiles.size(); ++i) {
            const std::string file = std::string(kFontDir) + kFiles[i];
            FT_Face face = nullptr;
            if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
                std::fprintf(stderr, "artgen: cannot open font %s\n", file.c_str());
                // Loading goes on, so that each font that cannot be opened is reported and the
                // others still work.
                faces.ok = false;
                continue;
            }
            cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
            // The FreeType face must outlive the Cairo face built on it, so it is released by that
            // face's destructor.
            cairo_font_face_set_user_data(cf, &kFaceKey, face,
                                          [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
            faces.faces[i] = cf;
            // Measured once on a scratch surface: the capital height per unit of font size.
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
            cairo_t* cr = cairo_create(s);
            cairo_set_font_face(cr, cf);
            cairo_set_font_size(cr, 100);
            cairo_text_extents_t ext;
            cairo_text_extents(cr, "H", &ext);
            faces.capRatio[i] = ext.height / 100.0;
            cairo_destroy(cr);
            cairo_surface_destroy(s);
        }
    });
    return faces;
}

}  // namespace

bool LoadFonts() { return Loaded().ok; }

void TextPath(cairo_t* cr, Font font, const std::string& text, double x, double top, double capHeight,
              double maxWidth, Align align) {
    Faces& f = Loaded();
    const auto i = static_cast<size_t>(font);
    // A face that failed to load adds nothing to the path.
    if (!f.faces[i]) return;
    Saved saved(cr);
    cairo_set_font_face(cr, f.faces[i]);
    // With a ratio of 0.73, a capital height of 58 needs a font size of about 79.5.
    cairo_set_font_size(cr, capHeight / f.capRatio[i]);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Ink 120 wide with a limit of 90 gives 0.75. Empty text has width 0 and skips the division.
    const double squeeze = ext.width > maxWidth ? maxWidth / ext.width : 1.0;
    const double inkWidth = ext.width * squeeze;
    double left = x;
    if (align == Align::Center) left = x - inkWidth / 2;
    if (align == Align::Right) left = x - inkWidth;
    cairo_translate(cr, left, top + capHeight);
    cairo_scale(cr, squeeze, 1);
    // Cancels the first letter's side bearing, so that the ink itself starts at `left`.
    cairo_move_to(cr, -ext.x_bearing, 0);
    // Cairo stores path points already transformed, so they stay in place when Saved restores the
    // old scale.
    cairo_text_path(cr, text.c_str());
}

}  // namespace artgen
