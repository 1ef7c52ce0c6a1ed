#pragma once
// The other-player windows' components for the window templates.

namespace Vek::Module::OtherPlayer {

void RegisterOtherPlayerTemplateComponents();

} // namespace Vek::Module::OtherPlayer
