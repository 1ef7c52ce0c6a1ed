#pragma once
// The lord-skill classes as the context knows them by name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::MasterSkill {
void RegisterMasterSkillInjectables(Engine::TypeRegistry& registry);
}
