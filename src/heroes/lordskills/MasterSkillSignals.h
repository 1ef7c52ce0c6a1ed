#pragma once
// The lord-skill windows follow these: the full state arrived, an update arrived, an
// equip result arrived.

#include "engine/inject/Signal.h"

namespace Vek::Module::MasterSkill {

class MasterSkillInitSignal : public Engine::Signal<> {};
class MasterSkillUpdateSignal : public Engine::Signal<> {};
class MasterSkillEquipSignal : public Engine::Signal<> {};

} // namespace Vek::Module::MasterSkill
