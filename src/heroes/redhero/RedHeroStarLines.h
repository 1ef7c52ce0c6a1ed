#pragma once
// The training and growth lines of the red-hero table: per line number, its modules,
// each a list of stars (table rows) with the colour of its first row. A growth line
// answers a module number past its last with its last module.

#include "proto/RedHeroGrowupConfig.h"

#include <map>
#include <vector>

namespace Vek::Module::Hero {

// Star rows: line × 10000 + module × 10 + star index.
inline int StarRowLine(const Core::PB::RedHeroGrowupConfig& row) { return row.uuid() / 10000; }
inline int StarRowModule(const Core::PB::RedHeroGrowupConfig& row) { return (row.uuid() % 10000) / 10; }

// What a star map paints its stars from: the colour of each star, in star order.
class IConstellationAsset {
public:
    virtual ~IConstellationAsset() = default;
    virtual const std::vector<int>& assetId() const = 0;
};

class RedHeroTrainVO {
public:
    const Core::PB::RedHeroGrowupConfig* config = nullptr;
};

class RedHeroTrainModule final : public IConstellationAsset {
public:
    const std::vector<int>& assetId() const override { return _assetId; }
    void Add(const Core::PB::RedHeroGrowupConfig& row);

    int module = 0;
    int color = 0;
    std::vector<RedHeroTrainVO> trainVOs;

private:
    std::vector<int> _assetId;
};

class RedHeroTrainLine {
public:
    void initVOs(const Core::PB::RedHeroGrowupConfig& row);
    const RedHeroTrainModule* getModule(int mId) const;

private:
    std::map<int, RedHeroTrainModule> _trainVOs;
};

class RedHeroGrowUpVO {
public:
    const Core::PB::RedHeroGrowupConfig* config = nullptr;
};

class RedHeroGrowUpModule final : public IConstellationAsset {
public:
    const std::vector<int>& assetId() const override { return _assetId; }
    void Add(const Core::PB::RedHeroGrowupConfig& row);

    int module = 0;
    int color = 0;
    std::vector<RedHeroGrowUpVO> growUpVOs;

private:
    std::vector<int> _assetId;
};

class RedHeroGrowUpLine {
public:
    void initVOs(const Core::PB::RedHeroGrowupConfig& row);
    // A module number past the last answers the last module.
    const RedHeroGrowUpModule* getModule(int mId) const;
    int max() const { return max_; }

    int lineId = 0;

private:
    std::map<int, RedHeroGrowUpModule> _growUpVOs;
    int max_ = 0;
};

} // namespace Vek::Module::Hero
