#include "AppIcons.h"

#include <cairo-svg.h>

#include <cstdio>
#include <filesystem>

#include "Canvas.h"
#include "Controls.h"

namespace artgen {
namespace {
// The sizes desktops ask a hicolor theme for: menus and panels at the small end, software
// centres and docks at the large one.
constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int SvgSize = 256;

bool WriteSvg(const std::string& file) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), SvgSize, SvgSize);
    {
        Canvas canvas(surface, SvgSize, SvgSize);
        DrawAppIcon(canvas);
    }  // the SVG is written when its surface goes
    return std::filesystem::file_size(file, ec) > 0 && !ec;
}
}  // namespace

int WriteAppIcons(const std::string& dir) {
    int failures = 0;
    for (const int size : Sizes) {
        Canvas canvas(size, size);
        DrawAppIcon(canvas);
        const std::string side = std::to_string(size);
        if (!canvas.WritePng(dir + "/hicolor/" + side + "x" + side + "/apps/klondike.png")) ++failures;
    }
    const std::string svg = dir + "/hicolor/scalable/apps/klondike.svg";
    if (!WriteSvg(svg)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", svg.c_str());
        ++failures;
    }
    return failures;
}

}  // namespace artgen
