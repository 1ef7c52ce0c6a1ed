#pragma once
// The tavern window classes as the window templates name them.

namespace Vek::Module::Hero {
void RegisterTavernViewTemplateComponents();
}
