#pragma once
// What the lord-skill windows ask of the client: the lord-skill service, system messages,
// the account's sex and lord rank (the figure's look), and the main palace's level (none
// without the home city). The client fills one set before the first window opens; unset
// entries answer neutrally.

#include <cstdint>
#include <functional>
#include <optional>

namespace Vek::Module::MasterSkill {

class MasterSkillService;

struct LordSkillWindowPorts {
    MasterSkillService* service = nullptr;
    std::function<void(int messageId)> showMessage;
    std::function<int()> sex;
    std::function<std::uint32_t()> lord;
    std::function<std::optional<int>()> mainPalaceLevel;

    static LordSkillWindowPorts* current;
};

} // namespace Vek::Module::MasterSkill
