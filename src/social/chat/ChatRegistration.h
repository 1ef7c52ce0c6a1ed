#pragma once
// The chat window's components for the window templates.

namespace Vek::Module::Chat {

void RegisterChatTemplateComponents();

} // namespace Vek::Module::Chat
