#pragma once
// One bond of one hero and its members. A hero bond is complete when every member
// hero fights or is bound on the server; an equipment bond when the main hero wears
// or has bound one of its items. Which heroes show a bond depends on the row's
// potential band: below 150 the hero's own potential must exceed it, 150 to 179 the
// hero must be a legend, 180 to 199 a red hero, 200 and above a gold hero.

#include "engine/inject/Signal.h"
#include "heroes/core/IHeroItems.h"
#include "proto/HeroYokeConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;

class MemberVO {
public:
    static constexpr int kHeroBond = 1, kEquipBond = 2;

    MemberVO(int type, int id, int yokeId, int mainHeroUid, std::vector<int> itemIds,
             std::function<void()> action);

    bool isOnBattle() const { return _isOnBattle; }
    void isOnBattle(bool value) {
        _isOnBattle = value;
        checkAcivated();
    }
    bool isOnFix() const { return _isOnFix; }
    void isOnFix(bool value) {
        _isOnFix = value;
        checkAcivated();
    }
    bool isActivated() const { return _isActivated; }
    // Stored and told every time.
    void isActivated(bool value) {
        _isActivated = value;
        ActivatedChange.Dispatch();
    }
    void checkAcivated();
    bool isMatching(int value) const;
    // A free member with a candidate: for equipment, a held item of its first id; for
    // a hero, an idle hero of the roster with its hero id.
    bool canYoke() const;
    void clean();

    Engine::Signal<> ActivatedChange;
    int type;
    int id;
    int uid = -1;
    int yokeId;
    int mainHeroUid;
    int itemId = 0;
    // The equipment member's display name (the bond row's equipName).
    std::string otherName;

private:
    std::function<void()> changeAction_;
    std::vector<int> _itemsIds;
    bool _isOnBattle = false, _isOnFix = false, _isActivated = false;
};

class YokeVO {
public:
    YokeVO(const Core::PB::HeroYokeConfig& config, HeroInfo& mainHero)
        : config_(&config), mainHero_(&mainHero) {}

    const Core::PB::HeroYokeConfig& config() const { return *config_; }
    int id() const { return config_->id(); }
    HeroInfo& mainHero() const { return *mainHero_; }
    std::vector<std::unique_ptr<MemberVO>>& MemberList();
    bool isShow() const;
    bool isActivated() const { return isShow() && _isActivated; }

    // memberId -1: the first member.
    void putOn(int memberId, int uid);
    void getOff(int uid);
    void refresh();
    void refreshOnBattle(const std::vector<std::shared_ptr<HeroInfo>>& fights);
    void refreshEquip(std::uint32_t heroUid, const std::vector<IHeroItems::WornEquip>& worn);
    // Another player's bond arrives complete: marked without recomputing.
    void SetActivated();

    Engine::Signal<> ActivatedChange;
    Engine::Signal<> Change;

private:
    const Core::PB::HeroYokeConfig* config_;
    HeroInfo* mainHero_;
    std::optional<std::vector<std::unique_ptr<MemberVO>>> members_;
    bool _isActivated = false;
};

} // namespace Vek::Module::Hero
