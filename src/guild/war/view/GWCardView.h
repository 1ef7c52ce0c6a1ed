#pragma once
// The strategy-card window (menu 213): the guild's cards as a fan of up to seven small
// cards; touching one raises it and shows it large with its description, price,
// purchase limits and the buy button, touching it again lowers it. A purchase plays the
// buy clip and closes the window a moment later.

#include "engine/inject/Signal.h"
#include "engine/scene/Routine.h"
#include "guild/war/model/GWRecords.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <array>
#include <string>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::GuildWar {

struct GuildWarViews;

// The large card: the chosen card's picture, texts, price, limits and buy button.
class GWMainCard : public Engine::CloneableComponent<GWMainCard, UI::MView> {
public:
    static constexpr int kNoLimitText = 195, kPersonalText = 196, kBuyText = 197, kBuyUseText = 198;
    static constexpr int kLastBuyOnlyCard = 5;

    GWMainCard() = default;
    GWMainCard(const GWMainCard& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWMainCard"; }

    GuildWarViews* views = nullptr;

    void config(const GWCardConfig* row);
    void cardVO(const GWCardVO& vo);
    void initMainCard();
    void updateMainCard();
    void onUseClick();

protected:
    void Awake() override;

private:
    const GWCardConfig* config_ = nullptr;
    GWCardVO vo_;
};

// One small card of the fan.
class GWCardCell : public Engine::CloneableComponent<GWCardCell, UI::MView> {
public:
    // The card's widgets in depth order.
    static constexpr const char* kWidgets[] = {"cardBack", "titleSp", "image", "nameLabel", "selectSprite"};

    GWCardCell() = default;
    GWCardCell(const GWCardCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWCardCell"; }

    GuildWarViews* views = nullptr;
    GWMainCard* mainCard = nullptr;

    void cardVO(const GWCardVO& vo);
    const GWCardVO& cardVO() const { return vo_; }
    const GWCardConfig* config() const { return config_; }
    void initCell();
    void updateDepth(int baseNum);
    // The depth of widget j (of kWidgets).
    int WidgetDepth(int j) const;
    void onClickCard();

protected:
    void Awake() override;

private:
    Engine::UIWidget* Widget(int j) const;
    const GWCardConfig* config_ = nullptr;
    GWCardVO vo_;
};

class GWCardView : public Engine::CloneableComponent<GWCardView, UI::Window> {
public:
    static constexpr int kMenuId = 213;
    static constexpr std::size_t kFanSlots = 7;
    static constexpr int kRaisedDepth = 8;
    static constexpr double kCloseDelay = 1.5;
    static constexpr float kTurn = 0.25f;
    static constexpr const char* kShowClip = "guild_war_card_show";
    static constexpr const char* kHideClip = "guild_war_card_hide";
    static constexpr const char* kBuyClip = "guild_war_card_buy";
    static constexpr std::array<float, kFanSlots> angleArr{7.2f, 4.f, 2.f, 0.f, -2.f, -4.f, -7.2f};
    static constexpr std::array<std::array<float, 2>, kFanSlots> posVct{{{-403.f, -24.f},
                                                                         {-270.5f, -12.f},
                                                                         {-139.f, -6.f},
                                                                         {-4.f, -5.f},
                                                                         {131.f, -8.f},
                                                                         {264.f, -15.f},
                                                                         {399.f, -25.f}}};

    GWCardView() = default;
    GWCardView(const GWCardView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWCardView"; }

    GuildWarViews* views = nullptr;

    void openPanel(const std::vector<GWCardVO>& vos);
    void onCardClick(int index, bool isFirst);
    void honorChange();
    void cardBuy(int id);

    const std::vector<GWCardCell*>& list() const { return list_; }
    // The clips played, in order.
    const std::vector<std::string>& playedClips() const { return playedClips_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const char* clip);
    Engine::Routine CloseLater();
    bool isOpenClick_ = true;
    bool destroyed_ = false;
    std::vector<GWCardCell*> list_;
    std::vector<std::string> playedClips_;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Vek::Module::GuildWar
