#pragma once
// The barracks window classes as the window templates name them.

namespace Vek::Module::BarrackTech {
void RegisterBarracksViewTemplateComponents();
}
