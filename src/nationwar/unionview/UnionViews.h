#pragma once
// The template components of the thousand-people war's windows.

namespace Vek::Module::NationWar {
void RegisterUnionViewTemplateComponents();
}
