/*
 * Separates the code that uses preferences from the place where they are kept. Callers work
 * through the interface; one implementation holds the values in maps, the other forwards to the
 * engine's store. Reads take a default, so a missing key needs no check beforehand.
 */
#pragma once
// The preferences the asset subsystem reads and writes ("option_state", "base_url",
// "Music"). The application hands in its preference store through this interface.

#include <map>
#include <string>
#include <string_view>

namespace Vek::Engine {
class PrefStore;
}

namespace Vek::Core {

class IPreferences {
public:
    virtual ~IPreferences() = default;
    // Default arguments come from the static type at the call, not from the override that runs.
    // The overrides therefore repeat the same defaults; changing one alone would make the result
    // depend on the type the caller holds.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Save() = 0;
};

// Preferences kept in memory only (tests, and runs that must not touch the device).
class MemoryPreferences final : public IPreferences {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override {
        // The map's default comparison takes only std::string keys, so the view is copied for the
        // lookup. Using find instead of [] keeps a read from creating the key, which HasKey would
        // then report.
        auto it = ints_.find(std::string(key));
        return it == ints_.end() ? defaultValue : it->second;
    }
    // Numbers and texts live in separate maps: after SetInt("a", 1), GetString("a") still gives
    // the default, and one key can hold both kinds at once.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        auto it = strings_.find(std::string(key));
        return it == strings_.end() ? std::string(defaultValue) : it->second;
    }
    void SetInt(std::string_view key, int value) override { ints_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        strings_[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override {
        return ints_.count(std::string(key)) || strings_.count(std::string(key));
    }
    // Removes the key from both maps, so HasKey is false afterwards whichever kind was stored; a
    // missing key is no error.
    void DeleteKey(std::string_view key) override {
        ints_.erase(std::string(key));
        strings_.erase(std::string(key));
    }
    // Nothing is written out; the counter only shows how often saving was requested.
    void Save() override { ++saves; }
    int saves = 0;

private:
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
};

// The engine's preference store (the device's one file).
class EnginePreferences final : public IPreferences {
public:
    explicit EnginePreferences(Engine::PrefStore& store) : store_(store) {}
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Save() override;

private:
    // Held by reference and not owned, so the store must outlive this object.
    Engine::PrefStore& store_;
};

} // namespace Vek::Core
