#pragma once
// The components the activity window's template names.

namespace Vek::Module::Activity {

void RegisterTimedActivityTemplateComponents();

} // namespace Vek::Module::Activity
