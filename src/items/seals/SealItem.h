#pragma once
// A seal: a separate item one hero wears, with stars, up to six attribute slots
// refined level by level, six one-step stripes and one levelled stripe. The server
// describes it by three attribute words: word 0 the stars (bits 0-6) and the stripe
// word (the rest, signed), words 1 and 2 one slot level per byte.

#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "items/core/Item.h"
#include "items/seals/SealTableRows.h"
#include "proto/ItemAssembleConfig.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Props {
class Prop;
class PropSet;
} // namespace Vek::Module::Props

namespace Vek::Module::Seal {

struct SealItemData {
    std::uint32_t uid = 0;
    std::uint32_t itemId = 0;
    std::int64_t position = 0;
    std::uint32_t stamp = 0;
};

// One attribute slot of one seal.
struct SealPropVO {
    // The text of a slot not open yet: {0} the stars that open it.
    static constexpr int tips = 391;
    const SealPropSet* sealPropConfig = nullptr;
    // Several views follow one slot (its row and the refine window).
    Engine::Signal<> stateChange;
    Engine::Signal<> levelChange;
    int id = 0;
    int openStars = 0;

    int level() const { return level_; }
    void level(int value);
    bool isOpen() const { return isOpen_; }
    void isOpen(bool value);
    const SealPropConfig* getConfig(int atLevel) const;
    const SealPropConfig* config() const { return getConfig(level_); }
    // The materials of refining from the current level up to l.
    int CostItemNumWhenUpToLevel(int l) const;
    std::string getTips() const;

private:
    int level_ = 0;
    bool isOpen_ = false;
};

// The levelled stripe (index 7) of one seal.
struct SealStripeVO {
    const SealStripeSet* sealStripeConfig = nullptr;
    Engine::Signal<> stateChange;
    Engine::Signal<> levelChange;
    int itemId = 0;
    int index = 7;
    int openStars = 0;

    int level() const { return level_; }
    void level(int value);
    bool isOpen() const { return level_ > 0; }
    const SealStripeConfig* getConfig(int atLevel) const;

private:
    int level_ = 0;
};

// A slot row's shown attribute (its first) scaled by `s`: name, then the value in green.
std::string PropStr(const SealPropConfig& row, float s);

class SealItem final : public Inventory::Item {
public:
    static constexpr int kSlots = 6;
    static constexpr int kStepStripes = 6;

    SealItem();
    ~SealItem() override;

    const Core::ConstVarsTable* constVars = nullptr;
    const SealConfigSet* sealConfigs = nullptr;
    const SealPropSet* sealPropConfig = nullptr;
    const SealStripeSet* sealStripeConfig = nullptr;
    const SealWeakUpSet* sealWeakUpConfigs = nullptr;
    const Core::PB::ItemAssembleConfig* breakconf = nullptr;
    SealItemData data;
    // Shared with the views showing them: a change of item id (an awakening) makes new
    // records, and a view keeps the old one until it binds again.
    std::array<std::shared_ptr<SealPropVO>, kSlots> sealProps;
    // Told after every change of the seal's words; the seal window and its red-point
    // watchers follow it at once.
    Engine::Signal<> onChange;

    std::uint32_t Key() const override { return data.uid; }
    std::uint32_t ItemId() const override { return data.itemId; }
    std::uint32_t UniqueId() const override { return data.uid; }
    void UniqueId(std::uint32_t uid) override { data.uid = uid; }
    std::int64_t Count() const override { return 1; }
    std::int64_t Position() const override { return data.position; }
    std::uint32_t TimeStamp() const override { return data.stamp; }
    bool HasAssembleRow(int branch) const override { return branch == 0 && breakconf != nullptr; }

    void InitConfig();
    void resetItemId(std::uint32_t id);
    void ApplyAttrs(const std::vector<std::uint32_t>& attrs) override;
    // Another player's seal: byte k is the level of slot k.
    void ParseProp(std::uint64_t p);

    int Stars() const { return stars_; }
    void Stars(int value);
    int Stripe() const { return stripe_; }
    void Stripe(int value);
    void PropChange() { isChange_ = true; }

    const SealConfig* sealConfig() const { return getConfig(stars_); }
    const SealConfig* getConfig(int stars) const;
    // The current star's top slot level; what rising to `star` asks of every open slot's
    // level and of the account level (0 where that star has no row).
    int MaxStarPropLevel() const;
    int StarUpNeetPropLevel(int star) const;
    int StarUpNeetUserLevel(int star) const;
    bool isFull() const;
    bool canUpStar(int level) const;
    // Worked on at all: more than one star, or a slot refined past its first level.
    bool cultivated() const;
    // Refined past what its stars ask: a slot above the star's slot level, or a slot
    // that opened at the current star and was refined at all. Spending such a seal
    // loses that work.
    bool hasExtraCultivated() const;
    // `heldCount` gives the pack's count of an item id. With `isWeakUp` the awakening's
    // materials, else the next star's, and the slots' refine material up to the current
    // star's top level must all be held.
    bool canAutoUpToNextStar(const std::function<int(int)>& heldCount, int userLevel, bool isWeakUp);
    bool StripeIsAct(int id) const;
    std::shared_ptr<SealStripeVO> FindStripe(int index) const;
    const SealStripeConfig* StripeConfig(int i) const { return stripeConfig_[static_cast<std::size_t>(i)]; }
    const SealWeakUpConfig* sealWeakUpConfig();
    // The attributes the seal adds to its hero, recomputed after every change.
    std::vector<std::shared_ptr<Props::Prop>> props();

protected:
    void StorePosition(std::int64_t position) override { data.position = position; }
    void StoreTimeStamp(std::uint32_t stamp) override { data.stamp = stamp; }
    void PrioGen() override;

private:
    void BuildRows();
    void ComputeProps();

    std::array<const SealConfig*, kSlots> starConfig_{};
    std::array<const SealStripeConfig*, kStepStripes> stripeConfig_{};
    std::array<std::shared_ptr<SealStripeVO>, 1> strips_;
    int stars_ = 0;
    int stripe_ = 0;
    std::unique_ptr<Props::PropSet> propSet_;
    std::unique_ptr<Props::PropSet> propSet2_;
    std::vector<std::shared_ptr<Props::Prop>> propList_;
    bool isChange_ = true;
    const SealWeakUpConfig* sealWeakUpConfig_ = nullptr;
};

} // namespace Vek::Module::Seal
