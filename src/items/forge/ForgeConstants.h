#pragma once
// The forge's numbers in the constant table.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Forge {

// The value list of constant `id`; empty without the table or the row.
std::vector<std::int32_t> ConstantList(Core::ConfigManager* config, int id);
// Entry `index` of a value list, 0 past its end.
int ConstantEntry(const std::vector<std::int32_t>& list, std::size_t index);

} // namespace Vek::Module::Forge
