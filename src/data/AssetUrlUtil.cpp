/*
 * Builds list names by joining a fixed prefix to the hero's asset key, with a trailing 1 or 2 for
 * the voice clip.
 */
#include "data/AssetUrlUtil.h"

#include <random>

namespace Vek::Core {

std::string AssetUrlUtil::HeroHeadPortrait(const std::string& heroAsset) {
    return "T_Hero_Head_" + heroAsset;
}

std::string AssetUrlUtil::HeroCard(const std::string& heroAsset) { return "Hero_FullBody_" + heroAsset; }

std::string AssetUrlUtil::HeroAudioClipKey(const std::string& heroAssets, bool channelBuild,
                                           const std::function<int()>& drawOneOrTwo) {
    // A channel build never draws: the key "Abc" always gives "audio_Hero_Abc1".
    if (channelBuild) return "audio_Hero_" + heroAssets + "1";
    int n = 0;
    if (drawOneOrTwo) {
        n = drawOneOrTwo();
    } else {
        // Seeded on first use and shared by later calls.
        static std::mt19937 generator{std::random_device{}()};
        n = std::uniform_int_distribution<int>(1, 2)(generator);
    }
    return "audio_Hero_" + heroAssets + std::to_string(n);
}

} // namespace Vek::Core
