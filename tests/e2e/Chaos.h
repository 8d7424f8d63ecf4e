#pragma once
// Random play for the real game: a script of a few hundred actions made from a seed (taps and
// drags on cards and anywhere, double taps, every key the game binds, the controls, answers to
// the windows, turns of the screen, actions in the middle of deals and animations), with a dump
// after each burst; and the rules no table may ever break, checked on each dump.
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e::chaos {

// Small screens keep the software drawing cheap; the canvas scale is 1/3 in both.
constexpr int ShortSide = 360, LongSide = 640;

struct Point {
    float x = 0, y = 0;
};

// Where things are on one screen shape, read from the dumps of a probe run.
struct Places {
    std::vector<Point> columns, foundations;
    Point stock, waste;
    std::vector<Point> buttons;  // the bar's controls, new game and replay first
    float cardW = 0, cardH = 0;
    int width = 0, height = 0;
};

inline Point At(const nlohmann::json& screen) { return {screen[0].get<float>(), screen[1].get<float>()}; }

// `dump` is of a dealt table with at least one card turned to the waste.
inline Places ReadPlaces(const nlohmann::json& dump) {
    Places p;
    p.width = dump["screen"]["width"];
    p.height = dump["screen"]["height"];
    for (const auto& slot : dump["slots"]) {
        const std::string name = slot["name"];
        if (name.rfind("Stack_", 0) == 0) p.columns.push_back(At(slot["screen"]));
        if (name.rfind("FreeSlot_", 0) == 0) p.foundations.push_back(At(slot["screen"]));
        if (name == "KlondikeDeck") {
            p.stock = At(slot["screen"]);
            for (const auto& c : slot["cards"])
                if (c["faceUp"].get<bool>()) p.waste = At(c["screen"]);
        }
    }
    for (const auto& e : dump["canvas"]) {
        const std::string name = e["name"];
        if (name.size() > 6 && name.substr(name.size() - 6) == "Button")
            p.buttons.push_back({e["rect"][0].get<float>() + e["rect"][2].get<float>() / 2,
                                 e["rect"][1].get<float>() + e["rect"][3].get<float>() / 2});
    }
    // A column step is a card width and a gap of an eighth of it; the art is 288 x 440.
    p.cardW = (p.columns[1].x - p.columns[0].x) / 1.125f;
    p.cardH = p.cardW * 440.0f / 288.0f;
    return p;
}

class ScriptMaker {
public:
    // `keyboard` mixes the table's keys (the card cursor, Tab, the help window) into the keys
    // pressed; without it a seed makes the script it always made.
    ScriptMaker(std::uint32_t seed, Places portrait, Places landscape, std::string dumpPrefix, bool keyboard = false)
        : _rng(seed),
          _portrait(std::move(portrait)),
          _landscape(std::move(landscape)),
          _prefix(std::move(dumpPrefix)),
          _keyboard(keyboard) {}

    // The whole script; `dumps` receives the files it writes, in order. The last two are the
    // table before and after undoing every move.
    std::string Make(int bursts, std::vector<std::string>& dumps) {
        _out = "wait " + Seconds(Uniform(0.0f, 2.0f)) + "\n";  // sometimes the deal is still running
        for (int b = 0; b < bursts; ++b) {
            const int actions = Int(3, 8);
            for (int a = 0; a < actions; ++a) Action();
            Dump(dumps);
        }
        _out += "wait 4\n";
        Dump(dumps);
        for (int i = 0; i < 220; ++i) _out += "key Z\n";
        _out += "wait 1.5\n";
        Dump(dumps);
        _out += "quit\n";
        return _out;
    }

private:
    const Places& Here() const { return _landscapeNow ? _landscape : _portrait; }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(_rng); }
    int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(_rng); }
    static std::string Seconds(float s) { return std::to_string(std::round(s * 100) / 100); }
    static std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
    static std::string Pt(Point p) { return Num(p.x) + " " + Num(p.y); }

    Point Jitter(Point p, float dx, float dy) { return {p.x + Uniform(-dx, dx), p.y + Uniform(-dy, dy)}; }
    // A point on a card of a column, anywhere from its first card to well down its face-up run.
    Point OnColumn(int i) {
        const Places& h = Here();
        const Point c = h.columns[static_cast<std::size_t>(i)];
        return {c.x + Uniform(-0.4f, 0.4f) * h.cardW, c.y + Uniform(-0.4f * h.cardH, 3.0f * h.cardH)};
    }
    // Somewhere a card may lie: a column, the waste, the stock or a foundation.
    Point OnCard() {
        const Places& h = Here();
        const int k = Int(0, 9);
        if (k < 6) return OnColumn(Int(0, 6));
        if (k < 8) return Jitter(h.waste, 0.4f * h.cardW, 0.4f * h.cardH);
        if (k < 9) return Jitter(h.stock, 0.4f * h.cardW, 0.4f * h.cardH);
        return Jitter(h.foundations[static_cast<std::size_t>(Int(0, 3))], 0.4f * h.cardW, 0.4f * h.cardH);
    }
    Point Anywhere() {
        const Places& h = Here();
        return {Uniform(0, static_cast<float>(h.width - 1)), Uniform(0, static_cast<float>(h.height - 1))};
    }
    // The answers of the three windows and the auto-play control, from their fixed canvas places
    // (canvas units times the scale of 1/3, about the middle of the screen).
    Point WindowButton() {
        const Places& h = Here();
        const float cx = h.width / 2.0f, cy = h.height / 2.0f, s = 1.0f / 3;
        const Point choices[] = {{cx - 215 * s, cy + 175 * s}, {cx + 215 * s, cy + 175 * s},  // yes, no
                                 {cx - 215 * s, cy + 205 * s}, {cx + 215 * s, cy + 205 * s},  // confirm, cancel
                                 {cx - 220 * s, cy + 345 * s}, {cx + 220 * s, cy + 345 * s},  // replay, new game
                                 {cx, h.height - 240 * s}};                                    // auto-play
        return Jitter(choices[Int(0, 6)], 8, 8);
    }
    Point Target() {
        const Places& h = Here();
        const int k = Int(0, 9);
        if (k < 6) return OnColumn(Int(0, 6));
        if (k < 9) return Jitter(h.foundations[static_cast<std::size_t>(Int(0, 3))], 0.3f * h.cardW, 0.3f * h.cardH);
        return Anywhere();
    }

    void Tap(Point p) { _out += "tap " + Pt(p) + "\n"; }
    void Wait(float lo, float hi) { _out += "wait " + Seconds(Uniform(lo, hi)) + "\n"; }
    void Key() {
        // Escape seldom: its question answered yes ends the run.
        static const char* keys[] = {"Z", "Z", "Backspace", "H", "H", "N", "Return", "Return", "Escape"};
        // No Escape here: with nothing held it asks to quit, and the next Enter would end the run.
        // Cards held go back by Space on their own place.
        static const char* table[] = {"Left", "Right", "Right", "Up", "Down", "1", "3", "5", "7", "Space", "Space",
                                      "Return", ".", ".", "Tab", "Ctrl+Z", "F1", "F2", "?", "Space"};
        if (_keyboard && Int(0, 2) > 0) {
            // Several at once, as a player walks the cursor to a card and takes it.
            for (int n = Int(1, 4); n > 0; --n) _out += std::string("key ") + table[Int(0, 19)] + "\n";
            return;
        }
        _out += std::string("key ") + keys[Int(0, 8)] + "\n";
    }
    void Dump(std::vector<std::string>& dumps) {
        const std::string file = _prefix + std::to_string(dumps.size()) + ".json";
        dumps.push_back(file);
        _out += "dump " + file + "\n";
    }

    void Action() {
        const int k = Int(0, 99);
        if (k < 22) {
            Tap(OnCard());
        } else if (k < 44) {
            _out += "drag " + Pt(OnCard()) + " " + Pt(Target()) + " " + Seconds(Uniform(0.02f, 0.4f)) + "\n";
        } else if (k < 50) {
            const Point p = OnCard();
            Tap(p);
            Wait(0, 0.2f);
            Tap(p);
        } else if (k < 54) {
            Tap(Anywhere());
        } else if (k < 66) {
            Key();
        } else if (k < 74) {
            Tap(Jitter(Here().buttons[static_cast<std::size_t>(Int(0, static_cast<int>(Here().buttons.size()) - 1))], 10, 5));
        } else if (k < 80) {
            Tap(WindowButton());
        } else if (k < 82) {
            _landscapeNow = !_landscapeNow;
            _out += "resize " + std::to_string(Here().width) + " " + std::to_string(Here().height) + "\n";
        } else if (k < 84) {
            // A restart pressed twice while the first deal runs.
            const Point b = Here().buttons[static_cast<std::size_t>(Int(0, 1))];
            Tap(b);
            Wait(0.05f, 0.3f);
            Tap(b);
        } else if (k < 86) {
            // Down on a card, keys and taps elsewhere while it is held, then up.
            const Point p = OnCard();
            _out += "down " + Pt(p) + "\n";
            Key();
            _out += "move " + Pt(Target()) + "\n";
            _out += "up " + Pt(Target()) + "\n";
        } else {
            Wait(0, 1.2f);
        }
        if (Int(0, 3) == 0) Wait(0, 0.3f);
    }

    std::mt19937 _rng;
    Places _portrait, _landscape;
    std::string _prefix;
    bool _keyboard;
    std::string _out;
    bool _landscapeNow = false;
};

// Card index: suit index / 13 (0, 1 red; 2, 3 black), value index % 13 with Two 0 … King 11, Ace 12.
inline int Rank(int index) { return index % 13 == 12 ? 1 : index % 13 + 2; }
inline int Suit(int index) { return index / 13; }
inline bool Red(int index) { return Suit(index) < 2; }

// A full-screen window over the table: the theme picker, the settings screen, the statistics or
// the developer panel.
inline bool AScreenOpen(const nlohmann::json& dump) {
    const bool picker = dump["theme"].is_object() && dump["theme"]["pickerOpen"].get<bool>();
    // An advertisement on screen pauses the game as a window does.
    return picker || dump["settings"]["open"].get<bool>() || dump["statistics"]["open"].get<bool>() ||
           dump["debugPanel"]["open"].get<bool>() || !dump["ad"].is_null() || dump["helpOpen"].get<bool>();
}

// The rules of a table; empty when it keeps them all, else the first broken one.
inline std::string Broken(const nlohmann::json& dump) {
    std::vector<int> places(52, 0);
    int home = 0;
    for (const auto& slot : dump["slots"]) {
        const std::string name = slot["name"];
        const auto& cards = slot["cards"];
        bool up = false;
        int previous = -1;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const int c = cards[i]["index"];
            const bool faceUp = cards[i]["faceUp"];
            if (c < 0 || c > 51) return name + " holds card " + std::to_string(c);
            places[static_cast<std::size_t>(c)] += 1;
            if (name.rfind("Stack_", 0) == 0) {
                if (up && !faceUp) return name + ": a face-down card lies on a face-up one";
                if (up && faceUp && (Rank(c) != Rank(previous) - 1 || Red(c) == Red(previous)))
                    return name + ": card " + std::to_string(c) + " does not fit on " + std::to_string(previous);
                up = up || faceUp;
            } else if (name.rfind("FreeSlot_", 0) == 0) {
                if (Rank(c) != static_cast<int>(i) + 1 || (previous >= 0 && Suit(c) != Suit(previous)))
                    return name + ": card " + std::to_string(c) + " out of order";
                ++home;
            } else if (name == "KlondikeDeck") {
                // The turned cards (the waste) come first, the stock after them.
                if (faceUp && i > 0 && !cards[i - 1]["faceUp"].get<bool>())
                    return "the waste and the stock are mixed";
            }
            previous = c;
        }
    }
    // While the deal runs, the cards still to come lie in no slot yet; before the first deal, none.
    const bool started = std::any_of(places.begin(), places.end(), [](int n) { return n > 0; });
    const int least = dump["dealing"].get<bool>() || !started ? 0 : 1;
    for (int c = 0; c < 52; ++c)
        if (places[static_cast<std::size_t>(c)] < least || places[static_cast<std::size_t>(c)] > 1)
            return "card " + std::to_string(c) + " is in " + std::to_string(places[static_cast<std::size_t>(c)]) +
                   " places";
    if (dump["finishWindow"] == "win" && home != 52) return "a win with " + std::to_string(home) + " cards home";
    // A pause belongs to a window (or to the end of a game) and goes with it.
    if (dump["paused"].get<bool>() && dump["playable"].get<bool>() && dump["finishWindow"] == "" &&
        !dump["dialogOpen"].get<bool>() && !AScreenOpen(dump))
        return "paused with nothing open";
    // Standard scoring without auto-play: the score is what the recorded moves gave. (Timed
    // scoring, which a run may pick on the settings screen, also charges for the time.)
    if (dump["playable"].get<bool>() && !dump["dealing"].get<bool>() && dump["settings"]["scoreType"] == "Standard") {
        int given = 0;
        for (const auto& price : dump["history"]) given -= price.get<int>();
        if (given != dump["score"].get<int>())
            return "score " + std::to_string(dump["score"].get<int>()) + " but the moves gave " + std::to_string(given);
    }
    return "";
}

// Whether nothing stood in the way of undoing: in play, no window, no deal running, and the undo
// control on screen (the bar may have slid away) and free to press.
inline bool FreeToUndo(const nlohmann::json& dump) {
    bool control = false;
    for (const auto& e : dump["canvas"]) control = control || (e["name"] == "UndoButton" && e["interactable"].get<bool>());
    // Cards held from the keys keep the undo waiting, as a held card keeps every control.
    return control && dump["playable"].get<bool>() && !dump["dealing"].get<bool>() && dump["finishWindow"] == "" &&
           !dump["dialogOpen"].get<bool>() && !AScreenOpen(dump) && dump["cursor"]["held"].empty();
}

// After every move was undone: the table exactly as dealt, with the score back at zero.
inline std::string NotAsDealt(const nlohmann::json& dump) {
    if (!dump["history"].empty()) return std::to_string(dump["history"].size()) + " moves left after undoing all";
    // Timed scoring keeps what the clock took; undo gives back only what the moves gave.
    if (dump["score"] != 0 && dump["settings"]["scoreType"] == "Standard")
        return "score " + std::to_string(dump["score"].get<int>()) + " after undoing all";
    const auto& dealt = dump["dealt"];
    for (const auto& slot : dump["slots"]) {
        const std::string name = slot["name"];
        std::vector<int> want;
        std::set<int> stock;
        if (name == "KlondikeDeck")
            for (int i = 0; i < 24; ++i) stock.insert(dealt[static_cast<std::size_t>(i)].get<int>());
        if (name.rfind("Stack_", 0) == 0) {
            const int col = std::stoi(name.substr(6));
            for (int j = 0; j <= col; ++j) want.push_back(dealt[static_cast<std::size_t>(24 + col * (col + 1) / 2 + j)]);
        }
        const auto& cards = slot["cards"];
        if (name == "KlondikeDeck") {
            std::set<int> got;
            for (const auto& c : cards) {
                if (c["faceUp"].get<bool>()) return "a turned card after undoing all";
                got.insert(c["index"].get<int>());
            }
            if (got != stock) return "the stock is not the dealt one";
            continue;
        }
        if (cards.size() != want.size()) return name + " holds " + std::to_string(cards.size()) + " cards, dealt " +
                                                std::to_string(want.size());
        for (std::size_t j = 0; j < want.size(); ++j) {
            if (cards[j]["index"] != want[j]) return name + " is not as dealt";
            if (cards[j]["faceUp"].get<bool>() != (j + 1 == want.size())) return name + ": wrong side up";
        }
    }
    return "";
}

}  // namespace e2e::chaos
