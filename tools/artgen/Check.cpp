/*
 * Loads the PNG files of a written set and compares them with the catalogue. A picture is first
 * opened, then measured, then probed at a few telling pixels according to its Shape, and the first
 * failure ends the tests for that picture. While walking the catalogue, CheckSet also collects the
 * names expected in the card and symbol folders, and a second pass reports files there that nobody
 * listed. Problems go to stderr and are counted, so one run shows them all.
 */
#include "Check.h"

#include "Catalogue.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace artgen {

namespace {

// Rows are found by stride, which may be wider than 4 * width. An ARGB32 pixel is a native-endian
// 32-bit value with alpha in the top byte, so 0x80000000 gives 128. RGB24 leaves that byte
// undefined, hence the fixed 255 for a picture loaded without alpha.
int Alpha(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const auto pixel = *reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride + 4 * x);
    return cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24 ? 255 : static_cast<int>(pixel >> 24);
}

// Which pixels must be clear and which solid for each kind of picture.
std::string ShapeProblem(const Asset& a, cairo_surface_t* s) {
    const int w = a.width, h = a.height;
    const int corners[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    auto cornersAre = [&](bool clear) {
        // With clear true, all four corners must have alpha 0; with clear false, none may be 0,
        // though a partly transparent one still passes.
        for (const auto& c : corners)
            if ((Alpha(s, c[0], c[1]) == 0) != clear) return false;
        return true;
    };
    switch (a.shape) {
        case Shape::Card:
            if (!cornersAre(true)) return "corners are not transparent";
            // The side probes sit one pixel in, so the outermost row may still be anti-aliased.
            if (Alpha(s, w / 2, h / 2) != 255 || Alpha(s, w / 2, 1) != 255 || Alpha(s, 1, h / 2) != 255)
                return "card body is not opaque";
            break;
        case Shape::Frame:
            if (!cornersAre(true)) return "corners are not transparent";
            if (Alpha(s, w / 2, h / 2) != 0) return "middle is not transparent";
            if (Alpha(s, w / 2, 2) != 255 || Alpha(s, 2, h / 2) != 255) return "rim is not opaque";
            break;
        case Shape::Glow:
        case Shape::Shadow:
            // The whole border is scanned, not just the corners, since a halo cut off anywhere
            // along it would show as a straight line.
            for (int x = 0; x < w; ++x)
                if (Alpha(s, x, 0) != 0 || Alpha(s, x, h - 1) != 0) return "halo touches the top or bottom edge";
            for (int y = 0; y < h; ++y)
                if (Alpha(s, 0, y) != 0 || Alpha(s, w - 1, y) != 0) return "halo touches a side";
            // Alpha runs to 255, so 16 allows about 6 per cent of cover in a glow, and 64 asks for
            // about a quarter in a shadow.
            if (a.shape == Shape::Glow && Alpha(s, w / 2, h / 2) > 16) return "glow is not clear in the middle";
            if (a.shape == Shape::Shadow && Alpha(s, w / 2, h / 2) < 64) return "shadow is too faint";
            break;
        case Shape::Opaque:
            if (!cornersAre(false) || Alpha(s, w / 2, h / 2) != 255) return "background is not opaque";
            break;
        case Shape::Icon:
            if (!cornersAre(true)) return "corners are not transparent";
            break;
    }
    // An empty text means the picture passed; CheckSet relies on this.
    return {};
}

}  // namespace

int CheckSet(const std::string& dir) {
    namespace fs = std::filesystem;
    int problems = 0;
    auto report = [&](const std::string& what, const std::string& why) {
        std::fprintf(stderr, "artgen check: %s: %s\n", what.c_str(), why.c_str());
        ++problems;
    };
    std::map<std::string, std::set<std::string>> expectedByFolder;
    for (const Asset& a : Catalogue()) {
        // For "cards/European/00" the folder key ends in "cards/European" and the name stored
        // under it is "00.png".
        const fs::path file = fs::path(dir) / (a.path + ".png");
        // Only the folder assets are listed whole; other tools may share the single-file folders.
        if (a.path.rfind("cards/", 0) == 0 || a.path.rfind("symbols/", 0) == 0)
            expectedByFolder[file.parent_path().string()].insert(file.filename().string());
        // Cairo returns an error surface rather than null when loading fails, so the status can be
        // asked for and the one destroy below serves all branches.
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            report(file.string(), "cannot be read");
        } else if (cairo_image_surface_get_width(s) != a.width || cairo_image_surface_get_height(s) != a.height) {
            report(file.string(), "is " + std::to_string(cairo_image_surface_get_width(s)) + " x " +
                                      std::to_string(cairo_image_surface_get_height(s)) + ", not " +
                                      std::to_string(a.width) + " x " + std::to_string(a.height));
        } else if (const std::string why = ShapeProblem(a, s); !why.empty()) {
            // Reached only when the size matches, which matters because ShapeProblem picks its
            // pixels by the catalogue's width and height.
            report(file.string(), why);
        }
        cairo_surface_destroy(s);
    }
    // A stray picture in a folder asset would shift every index after it.
    for (const auto& [folder, names] : expectedByFolder) {
        // With an error code, a missing folder gives an empty loop instead of an exception; its
        // pictures were already reported as unreadable above.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file() && !names.count(entry.path().filename().string()))
                report(entry.path().string(), "is not part of the set");
    }
    return problems;
}

}  // namespace artgen
