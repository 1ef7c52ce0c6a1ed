#pragma once
// The training and growth lines of the red-hero table: per line number, its modules,
// each a list of stars (table rows) with the colour of its first row. A growth line
// answers a module number past its last with its last module.

#include "proto/RedHeroGrowupConfig.h"

#include <map>
#include <vector>

namespace Vek::Module::Hero {

class RedHeroStarModule {
public:
    int module = 0;
    int color = 0;
    std::vector<const Core::PB::RedHeroGrowupConfig*> stars;
    // The colour of each star, in star order (the star maps paint from it).
    std::vector<int> assetId() const;
};

class RedHeroStarLine {
public:
    // Star rows: line × 10000 + module × 10 + star index.
    static int LineOf(const Core::PB::RedHeroGrowupConfig& row) { return row.uuid() / 10000; }
    static int ModuleOf(const Core::PB::RedHeroGrowupConfig& row) { return (row.uuid() % 10000) / 10; }

    void initVOs(const Core::PB::RedHeroGrowupConfig& row);
    const RedHeroStarModule* getModule(int mId) const;
    int max() const { return max_; }
    void Clean();

    int lineId = 0;
    // Growth lines answer module numbers past their last with the last one.
    bool clampsToLast = false;

private:
    std::map<int, RedHeroStarModule> modules_;
    int max_ = 0;
};

} // namespace Vek::Module::Hero
