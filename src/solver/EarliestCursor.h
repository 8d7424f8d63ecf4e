#pragma once
// Per table (columns, foundations, stock and waste), the earliest point of the stock
// met so far: with one card turned within three passes, taps alone lead from a point
// to every later one while passes are left, so a table met again at a later point has
// nothing to add once the earlier one is searched, where the moves and the cards that
// go up by themselves do not depend on the cursor (see the swept game of Solver.cpp).
#include <cstdint>
#include <cstring>
#include <vector>

#include "solver/SearchState.h"

namespace solver::search {

// The point of the stock a state stands at, in the order taps go through: a pass from
// its first card to its last, then the stock used up, then the next pass. `flips`
// already counts a pass whose last card is turned.
inline int StockPoint(const State& s) {
    constexpr int PerPass = StockSize + 1;
    return s.turned == s.talonSize ? s.flips * PerPass - 1 : s.flips * PerPass + s.turned;
}

// Open addressing over the tables' keys, each with the earliest point met plus one (0
// marks an empty slot).
class EarliestCursor {
public:
    void Clear() {
        _keys.assign(1u << 14, 0);
        _points.assign(1u << 14, 0);
        _count = 0;
    }
    // True when the table was met before at `point` or earlier; else notes `point`.
    bool MetNoLater(uint64_t key, int point) {
        if ((_count + 1) * 4 > _keys.size() * 3) Grow();
        key |= 1;
        const uint8_t stored = static_cast<uint8_t>(point + 2);  // points start at -1
        const size_t mask = _keys.size() - 1;
        for (size_t i = key & mask;; i = (i + 1) & mask) {
            if (_keys[i] == key) {
                if (_points[i] <= stored) return true;
                _points[i] = stored;
                return false;
            }
            if (_keys[i] == 0) {
                _keys[i] = key;
                _points[i] = stored;
                ++_count;
                return false;
            }
        }
    }

private:
    void Grow() {
        std::vector<uint64_t> keys(_keys.size() * 2, 0);
        std::vector<uint8_t> points(_keys.size() * 2, 0);
        const size_t mask = keys.size() - 1;
        for (size_t j = 0; j < _keys.size(); ++j) {
            if (!_keys[j]) continue;
            size_t i = _keys[j] & mask;
            while (keys[i]) i = (i + 1) & mask;
            keys[i] = _keys[j];
            points[i] = _points[j];
        }
        _keys.swap(keys);
        _points.swap(points);
    }
    std::vector<uint64_t> _keys;
    std::vector<uint8_t> _points;
    size_t _count = 0;
};

}  // namespace solver::search
