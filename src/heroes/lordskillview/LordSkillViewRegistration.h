#pragma once
// The lord-skill window classes as the window templates name them.

namespace Vek::Module::MasterSkill {
void RegisterLordSkillViewTemplateComponents();
}
