#pragma once
// The solver's transposition table: the set of states it has seen, each by its hash.
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace solver::search {

// Open-addressing set of 64-bit state hashes; a full hash stands for the state, which
// at a few million states makes a collision vanishingly unlikely, and a replay of the
// solution checks every winnable answer anyway.
class HashSet {
public:
    HashSet() = default;
    HashSet(const HashSet&) = delete;
    HashSet& operator=(const HashSet&) = delete;
    ~HashSet() { Release(); }

    void Clear() {
        if (_capacity > (1u << 20)) Release();  // give big tables back
        if (!_slots) Allocate(1u << 16);
        else std::memset(_slots, 0, _capacity * sizeof(uint64_t));
        std::fill(_recent.begin(), _recent.end(), 0);
        _count = 0;
    }
    // False when the key was already present.
    bool Insert(uint64_t key) {
        key |= 1;  // 0 marks an empty slot
        // Most keys looked up are states met a moment ago by another move order; a
        // small cache that stays in the processor's cache answers those without a trip
        // to main memory.
        uint64_t& recent = _recent[(key >> 20) & (RecentSize - 1)];
        if (recent == key) return false;
        recent = key;
        // Grown at three quarters full: the probes of a fuller table stay mostly within
        // one cache line, and a smaller table keeps more of itself in the processor's
        // caches and the peak memory (the old and the new table while it grows) low.
        if ((_count + 1) * 4 > _capacity * 3) Grow();
        size_t mask = _capacity - 1;
        for (size_t i = key & mask;; i = (i + 1) & mask) {
            if (_slots[i] == key) return false;
            if (_slots[i] == 0) {
                _slots[i] = key;
                ++_count;
                return true;
            }
        }
    }

    bool Contains(uint64_t key) const {
        key |= 1;
        size_t mask = _capacity - 1;
        for (size_t i = key & mask;; i = (i + 1) & mask) {
            if (_slots[i] == key) return true;
            if (_slots[i] == 0) return false;
        }
    }

    // Asks for the key's slot ahead of an Insert, so that the trip to memory overlaps
    // other work.
    void Prefetch(uint64_t key) const { __builtin_prefetch(_slots + ((key | 1) & (_capacity - 1))); }

    // Removes a key, shifting later keys of its probe run back so lookups still find them.
    void Erase(uint64_t key) {
        key |= 1;
        uint64_t& recent = _recent[(key >> 20) & (RecentSize - 1)];
        if (recent == key) recent = 0;
        size_t mask = _capacity - 1;
        size_t i = key & mask;
        while (_slots[i] != key) {
            if (_slots[i] == 0) return;
            i = (i + 1) & mask;
        }
        for (size_t j = (i + 1) & mask; _slots[j]; j = (j + 1) & mask) {
            size_t home = _slots[j] & mask;
            bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!stays) {
                _slots[i] = _slots[j];
                i = j;
            }
        }
        _slots[i] = 0;
        --_count;
    }

private:
    // Big tables sit on huge pages where the system allows it: every probe is a random
    // access, and with small pages nearly each one also misses the address cache.
    void Allocate(size_t capacity) {
        size_t bytes = capacity * sizeof(uint64_t);
        void* p = MAP_FAILED;
        if (bytes >= HugePage) {
            p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED) madvise(p, bytes, MADV_HUGEPAGE);
        }
        if (p == MAP_FAILED) {
            p = std::calloc(capacity, sizeof(uint64_t));
            if (!p) throw std::bad_alloc();
            _mapped = false;
        } else {
            _mapped = true;  // fresh anonymous pages read as zero
        }
        _slots = static_cast<uint64_t*>(p);
        _capacity = capacity;
    }
    void Release() {
        if (!_slots) return;
        if (_mapped) munmap(_slots, _capacity * sizeof(uint64_t));
        else std::free(_slots);
        _slots = nullptr;
        _capacity = 0;
    }
    void Grow() {
        uint64_t* old = _slots;
        size_t oldCapacity = _capacity;
        bool oldMapped = _mapped;
        Allocate(oldCapacity * 2);
        size_t mask = _capacity - 1;
        for (size_t k = 0; k < oldCapacity; ++k) {
            uint64_t key = old[k];
            if (!key) continue;
            size_t i = key & mask;
            while (_slots[i]) i = (i + 1) & mask;
            _slots[i] = key;
        }
        if (oldMapped) munmap(old, oldCapacity * sizeof(uint64_t));
        else std::free(old);
    }
    static constexpr size_t HugePage = 2u << 20;
    static constexpr size_t RecentSize = 1 << 15;
    uint64_t* _slots = nullptr;
    size_t _capacity = 0;
    bool _mapped = false;
    std::vector<uint64_t> _recent = std::vector<uint64_t>(RecentSize, 0);
    size_t _count = 0;
};

// A set of keys that may claim a key never added but never misses one added: a bit per
// key's low bits, a few bits per key added, so that it mostly stays within the
// processor's caches where the table of states does not. The keys' low halves, all the
// bits ever ask for (up to 2^32 bits), are kept in a list, from which the bits are laid
// out again when it grows.
class KeyFilter {
public:
    void Clear() {
        _keys.clear();
        _words.assign(MinWords, 0);
    }
    void Add(uint64_t key) {
        _keys.push_back(static_cast<uint32_t>(key));
        Set(key);
        if (_keys.size() * 4 > _words.size() * 64) {  // a quarter of the bits, at most, are set
            _words.assign(_words.size() * 2, 0);
            for (uint32_t k : _keys) Set(k);
        }
    }
    bool MayHold(uint64_t key) const { return _words[(key >> 6) & (_words.size() - 1)] >> (key & 63) & 1; }

private:
    void Set(uint64_t key) { _words[(key >> 6) & (_words.size() - 1)] |= uint64_t(1) << (key & 63); }
    static constexpr size_t MinWords = 1 << 10;
    std::vector<uint64_t> _words = std::vector<uint64_t>(MinWords, 0);
    std::vector<uint32_t> _keys;
};

}  // namespace solver::search
