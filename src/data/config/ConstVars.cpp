/*
 * Each lookup by id goes through Row, which probes the table and warns on a miss, then passes the
 * row to the free function of the same name. A row that exists but holds no values gives the same
 * 0, null or empty span without a warning, so only the log tells the two cases apart.
 */
#include "data/config/ConstVars.h"

#include "engine/log/EngineLog.h"

namespace Vek::Core {

std::span<const std::int32_t> GetIntValues(const PB::ConstVarsConfig& row) { return row.value; }

std::span<const std::string> GetStringValues(const PB::ConstVarsConfig& row) { return row.strValue; }

std::int32_t GetIntValue(const PB::ConstVarsConfig& row) { return row.value.empty() ? 0 : row.value.front(); }

const std::string* GetStringValue(const PB::ConstVarsConfig& row) {
    return row.strValue.empty() ? nullptr : &row.strValue.front();
}

const PB::ConstVarsConfig* ConstVars::Row(std::int32_t id) const {
    const PB::ConstVarsConfig* row = table_ ? (*table_)[id] : nullptr;
    if (row == nullptr) {
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "constant " + std::to_string(id) + " is missing from the constant table");
    }
    return row;
}

std::int32_t ConstVars::GetIntValue(std::int32_t id) const {
    const auto* row = Row(id);
    // Core:: picks the free function; the bare name would find only the members, which hide it.
    return row ? Core::GetIntValue(*row) : 0;
}

const std::string* ConstVars::GetStringValue(std::int32_t id) const {
    const auto* row = Row(id);
    return row ? Core::GetStringValue(*row) : nullptr;
}

std::span<const std::int32_t> ConstVars::GetIntValues(std::int32_t id) const {
    const auto* row = Row(id);
    return row ? Core::GetIntValues(*row) : std::span<const std::int32_t>{};
}

std::span<const std::string> ConstVars::GetStringValues(std::int32_t id) const {
    const auto* row = Row(id);
    return row ? Core::GetStringValues(*row) : std::span<const std::string>{};
}

} // namespace Vek::Core
