#pragma once
// What the guild window tests share: the signed-in player's id, a shipped window
// template's source and whether a part of a built window is switched on itself.

#include "engine/scene/GameObject.h"
#include "tests/ui/ShippedWindows.h"

#include <cstdint>
#include <string>

namespace Vek::Module::Guild::Testing {

inline constexpr std::uint32_t kOwn = 500;

inline std::string Source(const std::string& window) { return Vek::Testing::ShippedWindowSource(window); }

inline bool Shown(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* child = root->FindChild(path);
    return child && child->ActiveSelf();
}

} // namespace Vek::Module::Guild::Testing
