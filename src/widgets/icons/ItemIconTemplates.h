#pragma once
// Lets templates hold item icons with their content parts and selection marks
// ("Vek.Module.CommonUI.StackableContent"...), income lists with their grid and timings
// as texts, and pictures sized by the template ("Vek.Module.CommonUI.UIImage" with the
// texture widget's properties as texts).

namespace Vek::Module::CommonUI {

void RegisterItemIconTemplates();

} // namespace Vek::Module::CommonUI
