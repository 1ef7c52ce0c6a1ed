#pragma once
// One hero's bonds (the bond rows whose main hero is this hero's id) and the bond
// attribute list they fill: every shown, complete bond adds its row's attributes.
//
//   HeroYokeModel::Plug();                    // growth states make it on first use
//   auto* bonds = HeroYokeModel::Of(*hero->heroVO);

#include "heroes/bonds/YokeVO.h"
#include "heroes/core/HeroGrowthLines.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class HeroVO;

class HeroYokeModel final : public IYokeLine {
public:
    explicit HeroYokeModel(HeroVO& hero);

    static void Plug();
    static HeroYokeModel* Of(HeroVO& hero);

    const std::vector<std::unique_ptr<YokeVO>>& yokeList() const { return yokes_; }
    YokeVO* getYokeVO(int bondId) const;
    YokeVO* findYoke(int uid) const;
    YokeVO* findEquipYoke(int itemId) const;
    void Clean();
    void refreshFormation();
    void refreshProp() override;
    void ResetId() override;
    void SetActivated(int bondId) override;

    int yokeMaster = -1;

private:
    void Build();

    HeroVO* hero_;
    std::vector<std::unique_ptr<YokeVO>> yokes_;
    std::vector<Engine::ListenerId> listeners_;
};

} // namespace Vek::Module::Hero
