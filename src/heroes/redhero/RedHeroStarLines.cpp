#include "heroes/redhero/RedHeroStarLines.h"

#include <algorithm>

namespace Vek::Module::Hero {

std::vector<int> RedHeroStarModule::assetId() const {
    std::vector<int> colours;
    for (const auto* star : stars) colours.push_back(star->color());
    return colours;
}

void RedHeroStarLine::initVOs(const Core::PB::RedHeroGrowupConfig& row) {
    const int m = ModuleOf(row);
    auto [at, made] = modules_.try_emplace(m);
    if (made) {
        at->second.module = m;
        at->second.color = row.color();
        max_ = std::max(max_, m);
    }
    at->second.stars.push_back(&row);
}

const RedHeroStarModule* RedHeroStarLine::getModule(int mId) const {
    const auto found = modules_.find(clampsToLast ? std::min(mId, max_) : mId);
    return found == modules_.end() ? nullptr : &found->second;
}

void RedHeroStarLine::Clean() {
    modules_.clear();
    max_ = 0;
}

} // namespace Vek::Module::Hero
