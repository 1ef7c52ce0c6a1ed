/*
 * Decides whether a message class's opcode belongs to the module its name states. The module word
 * selects a row of the plan, and the opcode parsed from the same name must then lie in one of that
 * row's ranges. AcceptedByModulePlan adds the error log to this test.
 */
#include "proto/ModulePlan.h"

#include "engine/log/EngineLog.h"
#include "proto/OpcodeRule.h"

#include <algorithm>
#include <string>

namespace Vek::Core::PB {

namespace {

#define VEK_PROTO_MODULE_ROW(name, first1, last1, first2, last2) \
    ModulePlanRow{ProtoModule::name, #name, {{{first1, last1}, {first2, last2}}}},
constexpr ModulePlanRow kPlan[] = {VEK_PROTO_MODULES(VEK_PROTO_MODULE_ROW)};
#undef VEK_PROTO_MODULE_ROW

constexpr std::string_view kClassPrefix = "Vek.Core.PB.";

// "S_Gateway_Kick_0x7001" -> "Gateway"; empty when the name has no direction letter
// and module word.
std::string_view ModuleWord(std::string_view className) {
    if (className.starts_with(kClassPrefix)) className.remove_prefix(kClassPrefix.size());
    // The size test comes first because it makes reading index 1 valid.
    if (className.size() < 3 || className[1] != '_') return {};
    const std::string_view rest = className.substr(2);
    const auto end = rest.find('_');
    return end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
}

} // namespace

bool ModulePlanRow::Owns(std::uint32_t opcode) const {
    return std::any_of(ranges.begin(), ranges.end(), [opcode](const OpcodeRange& r) {
        // Without the test on last, an unused 0..0 range would own opcode 0.
        return r.last != 0 && opcode >= r.first && opcode <= r.last;
    });
}

const ModulePlanRow* PlanOfClass(std::string_view className) {
    const std::string_view word = ModuleWord(className);
    if (word.empty()) return nullptr;
    const auto* row = std::find_if(std::begin(kPlan), std::end(kPlan),
                                   [word](const ModulePlanRow& r) { return r.word == word; });
    return row == std::end(kPlan) ? nullptr : row;
}

std::optional<ProtoModule> ModuleOfClass(std::string_view className) {
    const ModulePlanRow* row = PlanOfClass(className);
    const auto opcode = OpcodeFromClassName(className);
    // Ranges of different modules overlap (0x41 lies in Item, GM and System), so the opcode alone
    // cannot name the module. S_Gateway_Kick_0x7001 gives the word Gateway, and 0x7001 lies within
    // 0x7000 to 0x7010.
    if (!row || !opcode || !row->Owns(*opcode)) return std::nullopt;
    return row->module;
}

bool AcceptedByModulePlan(std::string_view fullName) {
    if (ModuleOfClass(fullName)) return true;
    Engine::EngineLog::Write(Engine::LogType::Error,
                             "proto key outside its module ==== " + std::string(fullName));
    return false;
}

} // namespace Vek::Core::PB
