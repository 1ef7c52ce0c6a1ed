/*
 * Groups star rows into modules, keyed by the module number of each row, for the training and
 * growth lines. Rows are kept by address, so the tables must outlive these lines.
 */
#include "heroes/redhero/RedHeroStarLines.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {
// The module of `row` in `modules`, made with the first row's colour.
template <class Module>
Module& ModuleFor(std::map<int, Module>& modules, const Core::PB::RedHeroGrowupConfig& row) {
    const int m = StarRowModule(row);
    auto [at, made] = modules.try_emplace(m);
    // Later rows of the same module leave its colour alone; their own colours still go into the
    // module's asset list.
    if (made) {
        at->second.module = m;
        at->second.color = row.color();
    }
    return at->second;
}
} // namespace

void RedHeroTrainModule::Add(const Core::PB::RedHeroGrowupConfig& row) {
    trainVOs.push_back({&row});
    _assetId.push_back(row.color());
}

void RedHeroGrowUpModule::Add(const Core::PB::RedHeroGrowupConfig& row) {
    growUpVOs.push_back({&row});
    _assetId.push_back(row.color());
}

void RedHeroTrainLine::initVOs(const Core::PB::RedHeroGrowupConfig& row) {
    ModuleFor(_trainVOs, row).Add(row);
}

const RedHeroTrainModule* RedHeroTrainLine::getModule(int mId) const {
    const auto found = _trainVOs.find(mId);
    return found == _trainVOs.end() ? nullptr : &found->second;
}

void RedHeroGrowUpLine::initVOs(const Core::PB::RedHeroGrowupConfig& row) {
    ModuleFor(_growUpVOs, row).Add(row);
    // Tracks the highest module number, which getModule() uses as its upper limit.
    max_ = std::max(max_, StarRowModule(row));
}

const RedHeroGrowUpModule* RedHeroGrowUpLine::getModule(int mId) const {
    // Past the end the last module answers: with a highest of 5, asking for 8 gives 5.
    const auto found = _growUpVOs.find(std::min(mId, max_));
    return found == _growUpVOs.end() ? nullptr : &found->second;
}

} // namespace Vek::Module::Hero
