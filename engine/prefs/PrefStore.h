#pragma once
// Key-value preferences: integers, floats and strings under text keys, kept in memory and
// written to one JSON file by Save.
//
// Save replaces the file atomically (temporary file, fsync, rename), so a crash leaves
// either the old or the new file. A file that cannot be read as a preference store is
// moved aside as "<name>.damaged-<unix ms>" with a warning, and the store starts empty;
// entries of a readable file that are themselves damaged are skipped the same way (the
// file is still set aside, so nothing is lost).
//
// Reading a key as another type than it was stored with gives the default value.
// Thread-safe.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

class PrefStore {
public:
    // Memory only: Save does nothing and succeeds.
    PrefStore();
    // Loads `filePath` when it exists; Save writes there.
    explicit PrefStore(std::string filePath);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const; // sorted

    // Writes the file. False (and an error log line) when it could not be written; the old
    // file and the values in memory are then untouched.
    bool Save();

    const std::string& FilePath() const;
    // Where the damaged file was moved when loading; empty when loading was clean.
    const std::string& SetAsidePath() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The process-wide store the game uses. Memory only until Open is called.
class Prefs {
public:
    static void Open(std::string filePath);
    static PrefStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

} // namespace Vek::Engine
