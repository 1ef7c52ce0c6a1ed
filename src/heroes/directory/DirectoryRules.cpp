/*
 * Places heads and skills from an index alone and picks a tab's heroes by matching entry ids
 * against an id list. It keeps no state and touches no scene node.
 */
#include "heroes/directory/DirectoryRules.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/directory/HeroDirManager.h"

#include <algorithm>

namespace Vek::Module::Hero {

Engine::Vector3 HeadPosition(int index) {
    return {87.f + 115.f * static_cast<float>(index % kHeadsPerRow),
            -95.f - 112.f * static_cast<float>(index / kHeadsPerRow), 0.f};
}

// Four heads: the last has index 3, so its y is -95 - 112 = -207 and the height is 95 + 207 = 302.
int ContainerHeight(int heads) {
    const float lastY = heads > 0 ? HeadPosition(heads - 1).y : -25.f;
    return static_cast<int>(95.f - lastY);
}

// Keeps the order of the entries. The returned pointers are borrowed: the shared pointers in the
// entries still own the objects.
std::vector<HeroDirVo*> TabHeroes(const std::vector<std::shared_ptr<HeroDirVo>>& entries,
                                  const std::vector<int>& tavern, bool mode) {
    std::vector<HeroDirVo*> listed;
    for (const auto& entry : entries) {
        if (!entry || !entry->heroInfo) continue;
        const int id = static_cast<int>(entry->heroInfo->config.id());
        if (std::find(tavern.begin(), tavern.end(), id) == tavern.end()) continue;
        // The comparison is strict: a potential of exactly 100 is not famous, so that hero is
        // listed only when mode is true.
        const bool famous = static_cast<int>(entry->heroInfo->config.potential()) > kFamousPotential;
        if (famous != mode) listed.push_back(entry.get());
    }
    return listed;
}

// Index 3 is the right column of the second line: (16, 75 - 95) = (16, -20).
Engine::Vector3 SkillPosition(int index) {
    return {index % 2 == 0 ? -199.f : 16.f, 75.f - 95.f * static_cast<float>(index / 2), 0.f};
}

} // namespace Vek::Module::Hero
