/*
 * Keeps the one current store in a function-local static, made at first use and never left null:
 * installing null puts a fresh memory store there and hands the old one back.
 */
#include "platform/store/KeyValueStore.h"

#include "platform/store/MemoryKeyValueStore.h"

namespace engine {
namespace {
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}
}  // namespace

KeyValueStore& KeyValueStore::Instance() { return *Current(); }

std::unique_ptr<KeyValueStore> KeyValueStore::SetInstance(std::unique_ptr<KeyValueStore> store) {
    auto previous = std::move(Current());
    Current() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
    return previous;
}

}  // namespace engine
