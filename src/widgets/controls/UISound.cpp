/*
 * Keeps one replaceable sound callback for the whole program and forwards clip names to it.
 */
#include "widgets/controls/UISound.h"

#include <utility>

namespace Vek::Module::Widgets {
namespace {
UISound::Player& CurrentPlayer() {
    // Built on first use, so it exists whenever SetPlayer or Play runs.
    static UISound::Player player;
    return player;
}
} // namespace

void UISound::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

void UISound::Play(const std::string& clipName) {
    if (const Player& player = CurrentPlayer()) player(clipName);
}

} // namespace Vek::Module::Widgets
