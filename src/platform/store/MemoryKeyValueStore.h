/*
 * Keeps each value in a map together with the type it was written with, and the typed getters
 * share one lookup that honours that type. Writes take effect at once and nothing is locked, so
 * calls from several threads need their own guard.
 */
#pragma once
// The key-value store held in memory only: the store of tests and of runs without a data folder.
#include <map>
#include <variant>

#include "platform/store/KeyValueStore.h"

namespace engine {

class MemoryKeyValueStore : public KeyValueStore {
public:
    int GetInt(const std::string& key, int defaultValue) const override { return Get(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue) const override { return Get(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return Get(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { _values[key] = value; }
    void SetFloat(const std::string& key, float value) override { _values[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { _values[key] = value; }
    bool HasKey(const std::string& key) const override { return _values.count(key) > 0; }
    void DeleteKey(const std::string& key) override { _values.erase(key); }

private:
    // The default comes back both for a missing key and for a value of another type: after
    // SetInt("a", 1), GetFloat("a", 2.5f) gives 2.5, not 1.0.
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        const auto it = _values.find(key);
        if (it == _values.end()) return defaultValue;
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : defaultValue;
    }
    std::map<std::string, std::variant<int, float, std::string>> _values;
};

}  // namespace engine
