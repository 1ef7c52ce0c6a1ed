#pragma once
// The assisting-hero ("succor") state on the client: the reforce talent nodes and
// their levels, the two point pools, which assisting hero kinds are activated, the
// chosen main/assisting pair with the multipliers and additions the reforces give,
// the daily horoscope counters and prices, and the account levels of seal awakening.
// The seal manager is its only writer of server state.

#include "items/core/ItemNum.h"
#include "items/seals/ReforceVO.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Core::PB {
class HeroConfig;
}
namespace Vek::Module::Hero {
class HeroConfigManager;
class HeroInfo;
} // namespace Vek::Module::Hero
namespace Vek::Module::Props {
class Prop;
class PropSet;
} // namespace Vek::Module::Props

namespace Vek::Module::Seal {

// One assisting hero kind; activated once by paying the activation item.
struct SuccorVO {
    // The icon that shows this kind redraws on a state change.
    std::function<void()> stateChange;
    const Core::PB::HeroConfig* hero = nullptr;

    int id() const;
    int state() const { return state_; }
    void state(int value);

private:
    int state_ = 0;
};

// The chosen pair: the main hero (one of the player's) and the assisting hero built
// for it, with the multiplier and addition sets of the reforces.
class SuccorHeroVO {
public:
    SuccorHeroVO();
    ~SuccorHeroVO();

    std::unique_ptr<Props::PropSet> multProps;
    std::unique_ptr<Props::PropSet> addProps;

    const std::shared_ptr<Hero::HeroInfo>& hero() const { return hero_; }
    const std::shared_ptr<Hero::HeroInfo>& mainHero() const { return mainHero_; }
    // The assisting hero's battle points after the last rebuild.
    std::int64_t BattlePoint() const { return battlePoint_; }
    // True when neither hero of the pair is set.
    bool HasSuccor() const { return !hero_ && !mainHero_; }
    // The main hero by unique id among the player's heroes, the assisting hero a fresh
    // record of its hero id; (0, 0) dissolves the pair.
    void resetSuccor(int mainUid, int succorID);
    // Rebuilds the assisting hero from the main hero and returns copies of its
    // attributes at the card's attribute ids; nothing without both heroes.
    std::vector<std::shared_ptr<Props::Prop>> GetPropsForCard(const std::vector<int>& ids);
    void SetReforceVO(ReforceVO* vo);
    // The star and tier flags of the tier reforce's current row on the assisting hero.
    void refreshReforceDower();
    void PropChange() { propChange_ = true; }
    void Clean();

private:
    // The main hero's raw attributes through the multipliers, plus the additions, at
    // the account level, on a new record of the assisting hero's id.
    void resetProp();

    std::shared_ptr<Hero::HeroInfo> hero_;
    std::shared_ptr<Hero::HeroInfo> mainHero_;
    ReforceVO* vo_ = nullptr;
    bool propChange_ = false;
    std::int64_t battlePoint_ = 0;
};

class SuccorModel {
public:
    static constexpr int kTierReforce = 41;
    static constexpr int kBaseReforces = 6;

    SuccorModel();
    ~SuccorModel();

    int freeHoroscope = 5;
    std::vector<int> horoscopePrice;
    int buyNumForVipHoroscope = 0;
    std::string infoText;
    int useredFreeNum = 5;
    int buyNum = 0;
    // What activating one assisting hero costs.
    Inventory::ItemNum item;
    int totPower = 0;
    int leftPower = 0;
    int totHPower = 0;
    int leftHPower = 0;
    SuccorHeroVO reforceHero;
    // Shared with the screens showing them: a full state replaces them, and a screen
    // keeps the objects it bound until it binds again.
    std::vector<std::shared_ptr<SuccorVO>> succors;
    // Both maps enumerate in insertion order, as the screens list them.
    std::vector<std::shared_ptr<ReforceVO>> baseReforceList;
    std::vector<std::shared_ptr<ReforceVO>> selectReforceList;
    std::vector<int> title_type;

    // `vipHoroscopeCount`: the current VIP row's bought-draw allowance, when there is one.
    void Init(Hero::HeroConfigManager* heroConfigs, Core::ConfigManager* configs, int vipHoroscopeCount);
    void Clean();

    bool ContainMainRange(int id) const;
    bool ContainSuccorRange(int id) const;
    const std::vector<std::shared_ptr<ReforceVO>>& getReforceByType(int type);
    const std::vector<std::shared_ptr<ReforceVO>>& getReforceByTitleType(int titleType);
    const ReforceConfig* getReforceConfig(int id) const;
    SuccorVO* GetSuccorVOById(int id) const;
    ReforceVO* BaseReforce(int id) const;
    ReforceVO* SelectReforce(int id) const;
    std::string TitleNames(int index) const;
    bool HaSuper(int type) const;
    bool hasSuccor() const;
    bool hasUpLevel() const;
    int GetWeakUpLevelLimit(int color, int show) const;

    int leftFreeNum() const { return freeHoroscope - useredFreeNum; }
    bool isBuyOut() const { return buyNum >= buyNumForVipHoroscope; }
    int getCost() const { return getCost(1); }
    // The gold of `num` more bought draws; draws past the price list cost its last price.
    int getCost(int num) const;

    void ResetSupPowerLv(int id, int level);
    // Rebuilds the multipliers (1 for the listed attributes plus the base reforces'
    // percentages) and the additions (the select reforces' flat values).
    void RestProp();
    // The server confirmed a reforce reset: every level back to 0, all points back.
    void Rest();

private:
    const ReforceConfigSet* rConfigs_ = nullptr;
    std::vector<int> mainHeroRanges_;
    std::vector<int> succorHeroRanges_;
    std::vector<int> sealWeakUpLevelLimit_;
    std::vector<int> succorProp100_;
    std::vector<std::string> titleNames_;
    bool hasTitleNames_ = false;
    std::map<int, std::vector<std::shared_ptr<ReforceVO>>> typeDic_;
    std::map<int, std::vector<std::shared_ptr<ReforceVO>>> titleTypeDic_;
    std::map<int, bool> select_;
};

} // namespace Vek::Module::Seal
