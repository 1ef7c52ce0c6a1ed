/*
 * Keeps typed preferences in a sorted map behind a mutex and stores them as one JSON document. A
 * store with a path loads its file in the constructor; getters and setters then work on memory
 * alone, and their changes reach the disk only through Save. A file that turns out damaged has to
 * be moved aside before anything is written at its path, and the entries that could still be read
 * are then written back. Prefs holds one store for the process, which has no file until Open
 * replaces it.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/file/AtomicFile.h"
#include "engine/log/EngineLog.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <variant>

namespace Vek::Engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Table = std::map<std::string, Value, std::less<>>;

// Load accepts only this number, so changing it makes it set aside the files written before.
constexpr int kFormat = 1;

// JSON has no NaN or infinity; such floats are written as these texts.
constexpr std::pair<const char*, float> kSpecialFloats[] = {
    {"nan", std::numeric_limits<float>::quiet_NaN()},
    {"inf", std::numeric_limits<float>::infinity()},
    {"-inf", -std::numeric_limits<float>::infinity()},
};

// Picks the texts by index, so the order of kSpecialFloats (nan, inf, -inf) must stay as it is.
nlohmann::json EncodeFloat(float value) {
    if (std::isnan(value)) return kSpecialFloats[0].first;
    if (std::isinf(value)) return value > 0 ? kSpecialFloats[1].first : kSpecialFloats[2].first;
    return value;
}

// Accepts any JSON number within float range, whole ones included, and the three special texts.
// The range is tested on the double because narrowing 1e39 to float would be undefined.
std::optional<float> DecodeFloat(const nlohmann::json& value) {
    if (value.is_number()) {
        const double wide = value.get<double>();
        if (std::isfinite(wide) && std::abs(wide) <= std::numeric_limits<float>::max())
            return static_cast<float>(wide);
        return std::nullopt;
    }
    if (value.is_string())
        for (const auto& [text, special] : kSpecialFloats)
            if (value.get_ref<const std::string&>() == text) return special;
    return std::nullopt;
}

// One entry as written: {"type": "int"|"float"|"string", "value": ...}.
nlohmann::json EncodeValue(const Value& value) {
    // The type tag is needed for reading back: a float NaN is written as the text "nan", just like
    // a string of those letters.
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>)
                return nlohmann::json{{"type", "float"}, {"value", EncodeFloat(v)}};
            else
                return nlohmann::json{{"type", std::is_same_v<T, int> ? "int" : "string"}, {"value", v}};
        },
        value);
}

// Answers nothing for an entry of the wrong shape, so Load can count it and go on. The contains
// checks come first because operator[] on a const object requires the key to exist.
std::optional<Value> DecodeValue(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
        !entry["type"].is_string())
        return std::nullopt;
    const std::string& type = entry["type"].get_ref<const std::string&>();
    const nlohmann::json& value = entry["value"];
    // True for signed and unsigned JSON integers but not for 3.0, so an "int" entry with a
    // fraction part is refused.
    if (type == "int" && value.is_number_integer()) {
        // Read as long long, a number above its range would wrap into range.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > INT_MAX) return std::nullopt;
        const auto wide = value.get<long long>();
        if (wide < INT_MIN || wide > INT_MAX) return std::nullopt;
        return Value(static_cast<int>(wide));
    }
    if (type == "float") {
        if (const auto decoded = DecodeFloat(value)) return Value(*decoded);
        return std::nullopt;
    }
    if (type == "string" && value.is_string()) return Value(value.get<std::string>());
    return std::nullopt;
}

} // namespace

// The data behind PrefStore. An empty path means a store that lives in memory only.
struct PrefStore::State {
    mutable std::mutex mutex;
    std::string path;
    Table values;
    std::string setAsidePath;
    // A damaged file could not be moved away: it must not be overwritten until it is.
    bool damagedFileInPlace = false;

    bool SetDamagedFileAside(const std::string& reason);
    void Load();
    bool SaveLocked();
};

// Renames the file at path and records the new name; on failure it raises damagedFileInPlace,
// which makes SaveLocked try again before it writes.
bool PrefStore::State::SetDamagedFileAside(const std::string& reason) {
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::string target = path + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    // A rename may replace an existing file, so a free name is sought first: after ".damaged-5"
    // come ".damaged-5-1", ".damaged-5-2" and so on.
    for (int n = 1; fs::exists(target, ec); ++n)
        target = path + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        damagedFileInPlace = true;
        EngineLog::Write(LogType::Error, "Preferences file " + path + " is damaged (" + reason +
                                             ") and could not be moved aside: " + ec.message() +
                                             "; it will not be overwritten");
        return false;
    }
    damagedFileInPlace = false;
    setAsidePath = target;
    EngineLog::Write(LogType::Warning,
                     "Preferences file " + path + " is damaged (" + reason + "); kept as " + target);
    return true;
}

// Runs from the constructor, before other threads can know the store, so it takes no lock. A
// missing file is normal and leaves the store empty.
void PrefStore::State::Load() {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        SetDamagedFileAside("unreadable");
        return;
    }
    // With exceptions off, a syntax error gives a discarded value instead of a throw; an empty
    // file ends up there too.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        SetDamagedFileAside("not valid JSON");
        return;
    }
    // Compared as JSON: value("format", 0) would throw for a "format" that is not a number.
    if (!document.is_object() || !document.contains("format") || document["format"] != kFormat ||
        !document.contains("values") || !document["values"].is_object()) {
        SetDamagedFileAside("not a preference store");
        return;
    }
    int badEntries = 0;
    for (const auto& [key, entry] : document["values"].items()) {
        if (auto value = DecodeValue(entry))
            values.emplace(key, std::move(*value));
        else
            ++badEntries;
    }
    if (badEntries == 0) return;
    // Keep the whole original, then write back what could be read so it is not lost either.
    if (SetDamagedFileAside(std::to_string(badEntries) + " unreadable entries") && !values.empty())
        SaveLocked();
}

// The caller holds the mutex, except for Load during construction. A failed save leaves the values
// in memory, so it can be repeated.
bool PrefStore::State::SaveLocked() {
    // With no file to write, saving counts as a success.
    if (path.empty()) return true;
    // While the damaged file is still at path, each save first tries again to move it and gives up
    // if that fails, since writing would destroy the only copy.
    if (damagedFileInPlace && !SetDamagedFileAside("still damaged")) {
        EngineLog::Write(LogType::Error, "Preferences not saved to " + path);
        return false;
    }
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) entries[key] = EncodeValue(value);
    const nlohmann::json document{{"format", kFormat}, {"values", std::move(entries)}};
    // Texts are meant to be UTF-8; stray bytes become U+FFFD rather than failing the save.
    const std::string data = document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (const std::error_code error = AtomicFile::Write(path, data)) {
        EngineLog::Write(LogType::Error, "Preferences not saved to " + path + ": " + error.message());
        return false;
    }
    return true;
}

PrefStore::PrefStore() : state_(std::make_unique<State>()) {}

// The path must be set before Load, which reads it.
PrefStore::PrefStore(std::string filePath) : PrefStore() {
    state_->path = std::move(filePath);
    state_->Load();
}

// Defined here because State is complete only in this file. Nothing is saved on destruction, so
// changes since the last Save are lost.
PrefStore::~PrefStore() = default;

namespace {
// The stored type must match exactly: an int 3 read through GetFloat gives the default, not 3.0.
template <class T>
T Read(const Table& values, std::string_view key, T fallback) {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}
} // namespace

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(state_->mutex);
    return Read(state_->values, key, defaultValue);
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(state_->mutex);
    return Read(state_->values, key, defaultValue);
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(state_->mutex);
    // The default is turned into a std::string so that T is the type the variant holds.
    return Read(state_->values, key, std::string(defaultValue));
}

void PrefStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(state_->mutex);
    // Replaces the old entry together with its type, so a key that held a string holds an int
    // afterwards. The other setters do the same.
    state_->values.insert_or_assign(std::string(key), Value(value));
}

void PrefStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(state_->mutex);
    state_->values.insert_or_assign(std::string(key), Value(value));
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(state_->mutex);
    state_->values.insert_or_assign(std::string(key), Value(std::string(value)));
}

// True for a value of any type, so a getter of another type may still answer its default.
bool PrefStore::HasKey(std::string_view key) const {
    std::lock_guard lock(state_->mutex);
    return state_->values.find(key) != state_->values.end();
}

void PrefStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(state_->mutex);
    // Looked up first so that the string_view need not be copied into a key; an absent key is
    // ignored.
    if (const auto it = state_->values.find(key); it != state_->values.end()) state_->values.erase(it);
}

// The file keeps its entries until the next Save, which writes an empty set.
void PrefStore::DeleteAll() {
    std::lock_guard lock(state_->mutex);
    state_->values.clear();
}

// Returns copies in the map's sorted order, so later changes to the store do not affect them.
std::vector<std::string> PrefStore::Keys() const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> keys;
    keys.reserve(state_->values.size());
    for (const auto& [key, value] : state_->values) keys.push_back(key);
    return keys;
}

// The lock is held through the file write, so other threads' calls wait and the file shows one
// consistent set.
bool PrefStore::Save() {
    std::lock_guard lock(state_->mutex);
    return state_->SaveLocked();
}

// The path is set only during construction, so it is read without the lock.
const std::string& PrefStore::FilePath() const { return state_->path; }
const std::string& PrefStore::SetAsidePath() const { return state_->setAsidePath; }

namespace {
// Created on first use, so Prefs works before Open, with values that are kept in memory only.
std::unique_ptr<PrefStore>& ProcessStore() {
    static std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>();
    return store;
}
} // namespace

// The new store is loaded before the old one is destroyed, and the old one's unsaved changes are
// dropped. References obtained earlier from Store dangle afterwards, so open the file before
// handing them out.
void Prefs::Open(std::string filePath) { ProcessStore() = std::make_unique<PrefStore>(std::move(filePath)); }

PrefStore& Prefs::Store() { return *ProcessStore(); }

} // namespace Vek::Engine
