/*
 * Finds a reforce's table rows on demand and remembers them, a missing row included, until the
 * level changes or the record is reset.
 */
#include "items/seals/ReforceVO.h"

namespace Vek::Module::Seal {

const ReforceConfig* ReforceVO::Row(int atLevel) const {
    // The key is id * 100 + level: id 12 at level 3 reads 1203. Levels must stay below 100 or they
    // run into the next id.
    return table ? (*table)[id * 100 + atLevel] : nullptr;
}

const ReforceConfig* ReforceVO::config() const {
    if (!configRead_) {
        config_ = Row(level_);
        configRead_ = true;
    }
    return config_;
}

const ReforceConfig* ReforceVO::nextLevelConfig() const {
    if (!nextRead_) {
        nextConfig_ = Row(level_ + 1);
        nextRead_ = true;
    }
    return nextConfig_;
}

int ReforceVO::leveUpCost() const {
    const ReforceConfig* next = nextLevelConfig();
    return next ? next->levelUpCost() : 0;
}

void ReforceVO::level(int value) {
    if (value == level_) return;
    const bool rose = value > level_;
    level_ = value;
    Notify(rose);
}

void ReforceVO::Rest() {
    level_ = 0;
    isSelected = false;
    Notify(false);
}

void ReforceVO::Clean() {
    levelChange.RemoveAllListeners();
    level_ = 0;
    configRead_ = nextRead_ = false;
}

void ReforceVO::Notify(bool rose) {
    // The flags drop before the dispatch, so a listener calling config() reads the new level's
    // row.
    configRead_ = nextRead_ = false;
    levelChange.Dispatch(rose);
}

} // namespace Vek::Module::Seal
