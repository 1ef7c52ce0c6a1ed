#pragma once
// Makes the red-hero dungeon's window classes known to the window templates.

namespace Vek::Module::TrialDup {

void RegisterTrialDupTemplateComponents();

} // namespace Vek::Module::TrialDup
