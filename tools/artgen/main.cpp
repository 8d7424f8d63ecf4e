// artgen: draws every picture the game shows (card faces, backs, symbols, theme pictures and
// table backgrounds) into the resource folder, or a contact sheet of one card style.
#include "AppIcons.h"
#include "Catalogue.h"
#include "Check.h"
#include "Fonts.h"
#include "Sheet.h"
#include "Style.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Exit status 2 marks a bad command line, while 1 marks work that failed.
int Usage() {
    std::fprintf(stderr,
                 "usage: artgen --out DIR [--jobs N]     write the whole set under DIR\n"
                 "       artgen --check DIR              verify a written set\n"
                 "       artgen --icons DIR              the application icon in every hicolor size\n"
                 "       artgen --sheet FILE [--style European|Slavic|Eastern|NoFaces] [--scale S]\n"
                 "       artgen --table FILE [--style NAME] [--background 0..3] [--landscape]\n");
    return 2;
}

// Draws the catalogue with `jobs` workers that share one counter, and returns 1 if a picture could
// not be written. A failed write doesn't stop the rest.
int WriteSet(const std::string& dir, unsigned jobs) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<artgen::Asset> assets = artgen::Catalogue();
    // Each fetch-and-increment hands out an index once. With 3 assets and 2 workers, 0, 1 and 2
    // are drawn once each, then the workers get 3 and 4 and leave their loops.
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (size_t i = next++; i < assets.size(); i = next++) {
            const artgen::Asset& a = assets[i];
            // The canvas belongs to one worker and one picture, but draw functions run on several
            // threads at once, so they must not write shared state.
            artgen::Canvas canvas(a.width, a.height);
            a.draw(canvas);
            if (!canvas.WritePng(dir + "/" + a.path + ".png")) ++failures;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < jobs; ++t) pool.emplace_back(worker);
    // The workers hold references to this function's locals, so they must all finish before the
    // failures are read and the function returns.
    for (std::thread& t : pool) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu pictures in %s (%.2f s, %u threads)\n", assets.size(), dir.c_str(), seconds, jobs);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, sheet, check, table, icons, styleName = "European";
    int background = 0;
    bool landscape = false;
    double scale = 0.5;
    // hardware_concurrency() may return 0. Without a worker WriteSet would draw nothing and still
    // report success.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value as the last argument matches no branch below and ends in
        // Usage().
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--sheet" && hasValue) sheet = argv[++i];
        else if (arg == "--check" && hasValue) check = argv[++i];
        else if (arg == "--icons" && hasValue) icons = argv[++i];
        else if (arg == "--table" && hasValue) table = argv[++i];
        else if (arg == "--background" && hasValue) background = std::atoi(argv[++i]);
        else if (arg == "--landscape") landscape = true;
        else if (arg == "--style" && hasValue) styleName = argv[++i];
        else if (arg == "--scale" && hasValue) scale = std::atof(argv[++i]);
        else if (arg == "--jobs" && hasValue) jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else return Usage();
    }
    if (out.empty() && sheet.empty() && check.empty() && table.empty() && icons.empty()) return Usage();
    if (background < 0 || background > 3) return Usage();
    if (!artgen::LoadFonts()) return 1;
    int status = 0;
    // Modes can be combined and their failures add up in status. The set is written before the
    // check, so --out and --check on the same folder verify the new files.
    if (!out.empty()) status |= WriteSet(out, jobs);
    if (!icons.empty() && artgen::WriteAppIcons(icons) != 0) status |= 1;
    if (!check.empty()) {
        const int problems = artgen::CheckSet(check);
        if (problems) std::fprintf(stderr, "artgen check: %d problem(s) in %s\n", problems, check.c_str());
        status |= problems ? 1 : 0;
    }
    const artgen::CardsStyle* style = nullptr;
    // Iterates by reference because `style` keeps the address of an element of kAllStyles, which
    // outlives the loop.
    for (const artgen::CardsStyle& s : artgen::kAllStyles)
        if (styleName == artgen::Look(s).name) style = &s;
    // An unknown name leaves `style` null, and atof turns text such as "abc" into 0, so both end
    // here before the dereferences below.
    if (!style || scale <= 0) return Usage();
    if (!sheet.empty()) status |= artgen::WriteSheet(sheet, *style, scale) ? 0 : 1;
    if (!table.empty()) status |= artgen::WriteTablePreview(table, *style, background, landscape) ? 0 : 1;
    return status;
}
