#pragma once
// Tab strips on window templates: "Vek.Module.Widgets.TabButtonList" over tabs of
// "Vek.Module.Widgets.TabButton", each naming its page by an "id" text.

namespace Vek::Module::Widgets {

void RegisterTabTemplateComponents();

} // namespace Vek::Module::Widgets
