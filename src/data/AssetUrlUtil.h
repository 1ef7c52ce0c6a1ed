#pragma once
// List names of a hero's pictures and voice by the hero's asset key.

#include <functional>
#include <string>

namespace Vek::Core {

class AssetUrlUtil {
public:
    static std::string HeroHeadPortrait(const std::string& heroAsset);
    static std::string HeroCard(const std::string& heroAsset);
    // `channelBuild`: the platform service reports a distribution-channel build;
    // `drawOneOrTwo` gives 1 or 2 uniformly (the default draws from a random device).
    static std::string HeroAudioClipKey(const std::string& heroAssets, bool channelBuild,
                                        const std::function<int()>& drawOneOrTwo = {});
};

} // namespace Vek::Core
