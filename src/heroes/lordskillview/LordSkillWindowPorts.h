#pragma once
// What the lord-skill windows ask of the client: the lord-skill service, system messages,
// the account's sex and lord rank (the figure's look), and the main palace's level (none
// without the home city). The client fills one set before the first window opens; unset
// entries answer neutrally.

#include <cstdint>
#include <functional>
#include <optional>
#include "core/Hook.h"

namespace Vek::Module::MasterSkill {

class MasterSkillService;

struct LordSkillWindowPorts {
    Core::Hook<MasterSkillService*> service{"LordSkillWindowPorts.service"};
    Core::Hook<void(int messageId)> showMessage{"LordSkillWindowPorts.showMessage"};
    Core::Hook<int()> sex{"LordSkillWindowPorts.sex"};
    Core::Hook<std::uint32_t()> lord{"LordSkillWindowPorts.lord"};
    Core::Hook<std::optional<int>()> mainPalaceLevel{"LordSkillWindowPorts.mainPalaceLevel"};

    static Core::Hook<LordSkillWindowPorts*> current;
};

} // namespace Vek::Module::MasterSkill
