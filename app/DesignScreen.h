#pragma once
// The screen the window templates are authored for, in pixels: the simulated screen's
// size unless the command line names another.

namespace Vek::App {

inline constexpr int kDesignScreenWidth = 1280;
inline constexpr int kDesignScreenHeight = 720;

} // namespace Vek::App
