#pragma once
// The donation window (menu 108): the guild's level and its way to the next one, and the
// two daily donations side by side, common (silver) and senior (gold). The daily flag and
// the money are checked before the server is asked; a booked donation moves the bar.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "guild/view/LevelBarTweens.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Guild {

struct GuildViewServices;
class GuildDonateMediator;
class GuildConfig;

// The way of a guild of level L and experience X to the next level in a table of rows.
struct DonateProgress {
    int lv = 0;
    bool fullLevel = true;
    // The level plus the fraction of the way to the next one.
    float value = 0;
    // The next row's experience and what is still missing (only when not full).
    std::int64_t needed = 0;
    std::int64_t remaining = 0;

    // A table without a next row, or whose next row has no experience, counts as full.
    static DonateProgress Of(int level, std::int64_t experience, const GuildConfig* table);
};

class GuildDonateItem : public Engine::CloneableComponent<GuildDonateItem> {
public:
    static constexpr int kCostText = 546;
    // The gap between the price and its currency icon.
    static constexpr int kCostGap = 4;
    std::string_view TypeName() const override { return "GuildDonateItem"; }

    int donateType = 0;

    // Index 0 common, 1 senior; the constants give the gains and the price.
    void InitView(int index, const std::vector<std::int32_t>& prices,
                  const std::vector<std::int32_t>& guildGain, const std::vector<std::int32_t>& personalGain);
    // The button while today's donation is still open, the done mark once it was made.
    void ChangeState(bool open);
};

class GuildDonateView : public Engine::CloneableComponent<GuildDonateView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildDonate);
    static constexpr int kPriceConst = 206, kGuildGainConst = 207, kPersonalGainConst = 208;
    static constexpr int kLevelText = 34, kFullText = 36, kRemainText = 545;
    static constexpr int kDonatedMessage = 350, kNoGoldMessage = 10, kNoSilverMessage = 11;
    // Bit 1 of the account's guild status: donated today.
    static constexpr int kDailyBit = 1;

    GuildDonateView();
    GuildDonateView(const GuildDonateView& other);
    ~GuildDonateView() override;
    std::string_view TypeName() const override { return "GuildDonateView"; }

    GuildViewServices* services = nullptr;

    void UpdateView();
    void UserInfoChange();
    void OnCommonConstruct() { Construct(0); }
    void OnSeniorConstruct() { Construct(1); }
    // A booked donation of the type (1 common, 2 senior) moves the bar.
    void Donate(int type);
    float progressValue() const { return progress_.value; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Construct(int index);
    void ShowBar(float value);
    GuildDonateItem* Item(int index) const;
    std::int64_t normalCost = 0, advancCost = 0;
    DonateProgress progress_;
    Guild::LevelBarTweens levelTweens_;
    std::unique_ptr<GuildDonateMediator> mediator_;
    Engine::Subscription userListener_;
};

} // namespace Vek::Module::Guild
