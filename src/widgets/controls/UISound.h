#pragma once
// Interface sounds of the shared controls go through one player that the application
// installs (the root's sound manager); without one they are silent.

#include <functional>
#include <string>

namespace Vek::Module::Widgets {

class UISound {
public:
    using Player = std::function<void(const std::string& clipName)>;
    static void SetPlayer(Player player);
    static void Play(const std::string& clipName);
};

} // namespace Vek::Module::Widgets
