/*
 * Looks up avatar actions by name and picks the clip for a facing angle; both answer null when
 * nothing fits, and the pointers last only while the vectors stay unchanged.
 */
#include "widgets/icons/BattleAvatarData.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::CommonUI {

const SpriteAnimationClip* AvatarAction::GetSpriteAnimationClip(int angle) const {
    if (clips.empty() || angleStep <= 0.f) return nullptr;
    auto index = static_cast<long long>(std::lround(static_cast<float>(angle) / angleStep));
    const auto count = static_cast<long long>(clips.size());
    // With 8 clips at 45 degrees, 350 rounds to index 8 and wraps to 0, while 405 gives 9 and so
    // null.
    if (index == count) index = 0;
    return index >= 0 && index < count ? &clips[static_cast<std::size_t>(index)] : nullptr;
}

const AvatarAction* AvatarData::GetAvatarAction(const std::string& actionName) const {
    auto found = std::find_if(actions.begin(), actions.end(),
                              [&](const AvatarAction& a) { return a.name == actionName; });
    return found == actions.end() ? nullptr : &*found;
}

} // namespace Vek::Module::CommonUI
