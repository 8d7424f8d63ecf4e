#pragma once
// A list of callbacks raised synchronously by whoever owns the event.
// Raising with no subscriber does nothing; a handler may unsubscribe itself (or any other
// handler) while the event is being raised, and handlers added during a raise wait for the next.
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::size_t;

    // Returns an id for Unsubscribe. `owner` lets a component drop all of its handlers at once.
    Id Subscribe(Handler handler, const void* owner = nullptr) {
        _entries.push_back({++_lastId, owner, std::move(handler)});
        return _lastId;
    }

    void Unsubscribe(Id id) {
        for (auto& e : _entries)
            if (e.id == id) Remove(e);
        Compact();
    }

    void UnsubscribeOwner(const void* owner) {
        if (!owner) return;
        for (auto& e : _entries)
            if (e.owner == owner) Remove(e);
        Compact();
    }

    void Raise(Args... args) {
        ++_raising;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copy: the handler may unsubscribe itself, which clears the stored function.
            if (!_entries[i].handler) continue;
            Handler h = _entries[i].handler;
            h(args...);
        }
        --_raising;
        Compact();
    }

    bool HasSubscribers() const {
        for (auto& e : _entries)
            if (e.handler) return true;
        return false;
    }

    void Clear() {
        for (auto& e : _entries) Remove(e);
        Compact();
    }

private:
    struct Entry {
        Id id;
        const void* owner;
        Handler handler;
    };

    void Remove(Entry& e) {
        e.handler = nullptr;
        e.owner = nullptr;
    }

    // Entries are only erased when no raise is running, so indexes stay valid inside Raise.
    void Compact() {
        if (_raising > 0) return;
        std::erase_if(_entries, [](const Entry& e) { return !e.handler; });
    }

    std::vector<Entry> _entries;
    Id _lastId = 0;
    int _raising = 0;
};

}  // namespace engine
