/*
 * Passes each call with its arguments unchanged to the engine's store. No value is cached here, so
 * defaults, missing keys and saving follow that store's rules.
 */
#include "data/Preferences.h"

#include "engine/prefs/PrefStore.h"

namespace Vek::Core {

int EnginePreferences::GetInt(std::string_view key, int defaultValue) const {
    return store_.GetInt(key, defaultValue);
}
std::string EnginePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return store_.GetString(key, defaultValue);
}
void EnginePreferences::SetInt(std::string_view key, int value) { store_.SetInt(key, value); }
void EnginePreferences::SetString(std::string_view key, std::string_view value) {
    store_.SetString(key, value);
}
bool EnginePreferences::HasKey(std::string_view key) const { return store_.HasKey(key); }
void EnginePreferences::DeleteKey(std::string_view key) { store_.DeleteKey(key); }
void EnginePreferences::Save() { store_.Save(); }

} // namespace Vek::Core
