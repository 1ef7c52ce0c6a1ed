#pragma once
// One hero as the client holds it: an owned hero (with a growth state and a tree),
// another player's hero (attributes from the server), a hero named by a packed key,
// a template hero from its table row, or a battle copy. It answers which row, which
// special line, which colour and stars, and which state the hero is in.
//
//   auto hero = HeroInfo::ParseHero(0x04960A03, 40);   // id 3, step 10, legend gold

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "heroes/core/HeroEffectEntries.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroSkillRecords.h"
#include "proto/HeroConfig.h"
#include "widgets/icons/HeadHero.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class CommonOtherHeroInfo;
}

namespace Vek::Module::Hero {

class HeroVO;
using HeroState = CommonUI::HeroState;

class HeroInfo : public CommonUI::IHeadHero, public CommonUI::IHeroRecord {
public:
    static constexpr int LEGENDHERO_FIX = 150;
    static constexpr int REDHERO_FIX = 180;
    static constexpr int GOLDHEROSTAGE_FIX = 0x20000;

    HeroInfo();
    ~HeroInfo() override;
    HeroInfo(const HeroInfo&) = delete;
    HeroInfo& operator=(const HeroInfo&) = delete;

    // Nothing (logged) when the hero table has no row for `id`. A row whose range
    // type is 0 gives a hero without attributes.
    static std::shared_ptr<HeroInfo> CreateInstance(
        int id, bool hasProp = false, std::uint32_t uid = 0,
        const std::vector<HeroProperty::PropPtr>* props = nullptr,
        std::shared_ptr<Props::IPropSetCalculator> calculator = nullptr, bool isOtherPlayer = false,
        bool initProp = true);
    // An owned hero: attributes and a growth state.
    static std::shared_ptr<HeroInfo> CreateOwned(int id, std::uint32_t uid, bool initProps);
    // A packed key: id bits 0-7, star step 8-15, potential 16-25, special line 26-29.
    static std::shared_ptr<HeroInfo> ParseHero(std::uint32_t key, int level);
    static std::vector<std::shared_ptr<HeroInfo>> ParseHeroList(const std::vector<std::uint32_t>& keys,
                                                                int level, bool order);
    // Another player's heroes from their summaries; uids count from 1 over the
    // entries that name a hero.
    static std::vector<std::shared_ptr<HeroInfo>> ParseHeroList(
        const std::vector<Core::PB::CommonOtherHeroInfo>& heroInfo, int level);
    // A battle copy of a hero with a growth state.
    std::shared_ptr<HeroInfo> Clone() const;

    // The account level moved to new heroes, and the account lists they bind.
    static int accountLevel;
    static Core::Hook<const Props::CommonProps*> accountLists;
    // The effects of a red hero's forged treasures, appended in floor order; set by the
    // treasure service, which owns the treasure rules.
    static Core::Hook<void(const HeroInfo&, std::vector<std::string>&)> forgedTreasureEffects;
    // Whether the platform reports a distribution-channel build, where a hero speaks its
    // first line only; set by the wiring, which knows the platform.
    static Core::Hook<bool()> channelBuild;

    std::uint32_t uid() const override;
    std::string htmlName() const override;
    // The head portrait of the hero's row.
    std::string AssetHead() const override;
    // The full-body card of the hero's row.
    std::string AssetCard() const;
    // The card of the first listed avatar of the hero whose bit (avatar id k: bit k - 1)
    // is set in `activated`, else the card of the hero's row.
    static std::string AvatarAssets(const HeroVO& vo, std::uint64_t activated);
    std::string HeroAudioClip() const override;
    int color() const override;
    int darkHeroDestiny() const override;
    int type() const override { return static_cast<int>(config.type()); }
    HeroState state() const override { return _state; }
    void state(HeroState value);
    int starLevel() const override;
    int starColor() const override;
    // The growth state as the head watchers follow it: an own hero's red point and step
    // line; a hero without a growth state, or another player's, has no hints.
    bool IsOwn() const override;
    bool hasPointRed() const override;
    Engine::Subscription OnPointRedChange(std::function<void()> listener) override;
    Engine::Subscription OnUpstepChange(std::function<void()> listener) override;

    int potential() const;
    void potential(int value) { _potential = value; }
    int upstepLevel() const;
    bool isLegend() const { return _isLegend; }
    // A change reaches the growth state's legend flag and drops the effect cache.
    void isLegend(bool value);
    bool isRedHero() const;
    bool isGoldHero() const;
    bool isViolethero() const;
    bool isCarmothero() const;
    bool isDarkhero() const;
    bool isSkillEx() const;
    bool hasStar() const;
    bool hasPrecious() const;
    bool hasGoldTrain() const;
    // The hero has been developed at all (a consumed copy would lose something).
    bool isReinforce() const;
    bool LegendEqActivated() const;
    // The growth state's legend-equipment numbers (0 without one); the setters write it.
    // A new step or refine step changes the hero's effect texts, so both drop the effect cache.
    int legendLvl() const;
    void legendLvl(int value);
    int legendStep() const;
    void legendStep(int value);
    int legendQuench() const;
    void legendQuench(int value);
    int legendRefine() const;
    void legendRefine(int value);
    // Ascending order puts the preferred hero first: fighting heroes by formation,
    // the others by battle points.
    std::int64_t FormationPrio() const;
    void initPropList();
    // The hero changed its row: new base attributes and skill entries, same growth state.
    void RestId(int newId);

    // The effect texts the battle set-up parses, in their fixed order.
    std::vector<std::string> skillEffects() const;
    // Parsed once from skillEffects and cached, unless entries were handed in.
    const HeroEffectEntries& effectEntries() const;
    void effectEntries(HeroEffectEntries entries);
    void cleanEffectCache() { effectCache_.reset(); }
    const std::string& horseSkillEffect() const { return _horseSkillEffect; }
    void horseSkillEffect(std::string effect);
    const std::vector<std::string>& redHeroGiftEffect() const { return _redHeroGiftEffect; }
    void redHeroGiftEffect(const std::vector<std::string>* effects);

    // The skill entries the hero screens list; nothing when the line's row is missing.
    SkillVO* skill(HeroSkillKind kind) const;
    SkillVO* mainSkill() const { return skill(HeroSkillKind::Main); }
    SkillVO* legendSkill() const { return skill(HeroSkillKind::Legend); }
    SkillVO* redHeroSkill() const { return skill(HeroSkillKind::RedHero); }
    SkillVO* goldHeroSkill() const { return skill(HeroSkillKind::GoldHero); }
    SkillVO* violetGoldSkill() const { return skill(HeroSkillKind::VioletGold); }
    SkillVO* carmotHeroSkill() const { return skill(HeroSkillKind::CarmotHero); }
    SkillVO* darkHeroSkill() const { return skill(HeroSkillKind::DarkHero); }

    Engine::Signal<HeroState, HeroInfo*> stateSignal;
    Engine::Signal<> propeChange;
    std::unique_ptr<HeroProperty> heroProp;
    Core::PB::HeroConfig config;
    std::unique_ptr<HeroVO> heroVO;

    int minionMainLv = 0, minionSlave1Lv = 0, minionSlave2Lv = 0;
    int minionMain = 0, minionSlave1 = 0, minionSlave2 = 0;
    std::uint64_t buqusSoldierid = 0;
    bool isRef = false;
    int mainHeroId = 0;
    double leftHpPer = 1;
    // Raw star step of a keyed hero (-1: from the growth state); colour override.
    int rawStarLevel = -1;
    int rawStarColor = -1;
    bool goldFlag = false, violetFlag = false, carmotFlag = false, darkFlag = false, redFlag = false;
    int darkDestinyCache = 0;
    // Extra parameters of another player's hero, passed on to the scripts.
    std::vector<std::uint32_t> luaTransmitDatas;
    bool loadEffectFromString = true;

private:
    void BuildProperty(const std::vector<HeroProperty::PropPtr>* props,
                       std::shared_ptr<Props::IPropSetCalculator> calculator);
    void LinkGrowthState();

    HeroState _state = HeroState::Idle;
    int _potential = 0;
    bool _isLegend = false;
    std::string _horseSkillEffect;
    std::vector<std::string> _redHeroGiftEffect;
    mutable std::optional<HeroEffectEntries> effectCache_;
    mutable std::unique_ptr<HeroSkillRecords> skills_;
};

} // namespace Vek::Module::Hero
