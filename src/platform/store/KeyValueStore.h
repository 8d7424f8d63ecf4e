#pragma once
// The persisted key-value store of the app: string keys, integer, float and string values.
// Every write is kept before it returns; there is no save step. A key read with another type
// than it was written with reads as the default.
//
// The game reaches the store through Instance(). Until the app installs the one in its data
// folder, an empty store in memory answers, so that nothing run without the app (tests, tools)
// ever touches the player's files.
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Forgets the key; a key that is not there is no fault.
    virtual void DeleteKey(const std::string& key) = 0;

    static KeyValueStore& Instance();
    // Replaces the store; null goes back to a fresh one in memory. Returns the previous one.
    static std::unique_ptr<KeyValueStore> SetInstance(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
