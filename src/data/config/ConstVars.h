#pragma once
// Reading the constant table: the value operations of one constant row, and a
// reader over the table that answers a missing constant with empty values and a
// log line instead of a null row.

#include "data/config/ConfigSet.h"
#include "data/config/ConstVarsConfigID.h"
#include "data/config/DataConfigRows.h"

#include <cstdint>
#include <span>
#include <string>

namespace Vek::Core {

using ConstVarsTable = ConfigSet<std::int32_t, PB::ConstVarsConfig>;

// The first integer value, 0 when there is none.
std::int32_t GetIntValue(const PB::ConstVarsConfig& row);
// The first text value, null when there is none.
const std::string* GetStringValue(const PB::ConstVarsConfig& row);
// The lists as stored (possibly empty).
std::span<const std::int32_t> GetIntValues(const PB::ConstVarsConfig& row);
std::span<const std::string> GetStringValues(const PB::ConstVarsConfig& row);

class ConstVars {
public:
    // The table may be null (no bundle loaded): every constant is then missing.
    explicit ConstVars(const ConstVarsTable* table) : table_(table) {}

    // The row of the id, or null with a log line.
    const PB::ConstVarsConfig* Row(std::int32_t id) const;

    std::int32_t GetIntValue(std::int32_t id) const;
    const std::string* GetStringValue(std::int32_t id) const;
    std::span<const std::int32_t> GetIntValues(std::int32_t id) const;
    std::span<const std::string> GetStringValues(std::int32_t id) const;

    std::int32_t GetIntValue(ConstVarsConfigID id) const {
        return GetIntValue(static_cast<std::int32_t>(id));
    }
    const std::string* GetStringValue(ConstVarsConfigID id) const {
        return GetStringValue(static_cast<std::int32_t>(id));
    }
    std::span<const std::int32_t> GetIntValues(ConstVarsConfigID id) const {
        return GetIntValues(static_cast<std::int32_t>(id));
    }
    std::span<const std::string> GetStringValues(ConstVarsConfigID id) const {
        return GetStringValues(static_cast<std::int32_t>(id));
    }

private:
    const ConstVarsTable* table_;
};

} // namespace Vek::Core
