#pragma once
// The hero directory's window classes as the window templates name them.

namespace Vek::Module::Hero {
void RegisterDirectoryViewTemplateComponents();
}
