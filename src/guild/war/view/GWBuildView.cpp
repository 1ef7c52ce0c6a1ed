/*
 * Fills a build camp's construction panel, turns presses into build requests and shows the results
 * that come back as signals. setData has to come first: it stores the camp that the clicks and
 * both signal handlers test for, and reads the level, bar value and costs. A press passes Accept
 * and then Construct, which checks the daily bit and the balance before it sends. myBuildSignal
 * refreshes the buttons and shows the reward after a delay, while otherBuildSignal rereads the
 * camp from the model and moves the bar.
 */
#include "guild/war/view/GWBuildView.h"

#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIProgressBar.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildSignals.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"
#include "items/core/ItemNum.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Guild_Build_0x4A0.h"
#include "ui/text/Localized.h"
#include "ui/text/StringLangUtil.h"
#include "widgets/effects/TweenPlayerEx.h"
#include "widgets/effects/TweenerEx.h"

#include <any>

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

// Both the tweens and ShowProgress find the bar by this path, so its spelling has to match the
// object names in the window.
constexpr const char* kBarPath = "silder/bar";

// Copies a constant row's numbers into a vector the caller owns. A missing row gives an empty
// vector, so callers test the size before they index.
std::vector<int> IntsOf(GuildWarService& service, int id) {
    const Core::PB::ConstVarsConfig* row = service.ConstRow(id);
    if (!row) return {};
    const auto values = Core::GetIntValues(*row);
    return {values.begin(), values.end()};
}

// A position past the end reads as "0", so a short or missing list still gives the label a number.
std::string EntryOf(const std::vector<int>& values, std::size_t i) {
    return i < values.size() ? std::to_string(values[i]) : std::string("0");
}

} // namespace

// Measures exp against the step stored at the level's own index. With steps {100, 200}, level 1
// and 50 exp, need is 200 and value 0.25. A full result leaves need at 0, so callers test full
// before they print need. A negative level is measured as level 0.
GWBuildProgress GWBuildProgress::Of(int level, int exp, std::size_t levelNames,
                                    const std::vector<int>& steps) {
    GWBuildProgress progress;
    const std::size_t at = static_cast<std::size_t>(std::max(level, 0));
    // A level equal to the count of level names is the top: with three names, level 3 is full
    // whatever the steps hold. Level 0 is never the top, so a camp without names is still measured
    // when steps[0] is positive.
    const bool top = level > 0 && (at >= levelNames || at >= steps.size());
    // No step to measure by (a zero step, or none for this level) reads as a full bar
    // rather than a division by zero.
    if (top || at >= steps.size() || steps[at] <= 0) {
        progress.full = true;
        progress.value = 1.f;
        return progress;
    }
    progress.need = steps[at];
    // The quotient is not capped here: 250 exp against a step of 200 gives 1.25.
    progress.value = static_cast<float>(exp) / static_cast<float>(progress.need);
    return progress;
}

void GWBuildItem::Awake() {
    if (!views) views = GuildWarViews::current;
    MView::Awake();
}

// Stores the row number and redraws at once. campVo has to be set before this call, because
// updateItem returns early without it.
void GWBuildItem::index(int value) {
    index_ = value;
    updateItem();
}

// Rewrites the row's labels from the service's lists, with index_ as the position in each. Without
// a service or a camp the labels keep their old text.
void GWBuildItem::updateItem() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || !campVo) return;
    Engine::GameObject* self = GetGameObject();
    const int row = campVo->RowId();
    const std::size_t k = static_cast<std::size_t>(index_);
    const std::vector<Inventory::ItemNum> rewards = service->buildOnceRewards(row);
    SetLabel(self, "rewardOnceValueLabel", "+" + std::to_string(k < rewards.size() ? rewards[k].num : 0));
    // Row kUnnamedRewardRow shows the reward's name alone; the other rows put the localized word
    // for "reward" in front of it.
    SetLabel(self, "rewardOnceLabel",
             (row == kUnnamedRewardRow ? std::string() : Utils::Localized::Instance().Replace("reward")) +
                 service->buildOnceRewardsName(row));
    SetLabel(self, "contributeLabel", "+" + EntryOf(service->buildContribute(), k));
    SetLabel(self, "exploitsLabel", "+" + EntryOf(service->buildExploits(), k));
    SetLabel(self, "plusExpLabel", "+" + EntryOf(service->buildDurable(), k));
    const Core::PB::ConstVarsConfig* prices = service->cf();
    const auto price = prices ? Core::GetIntValues(*prices) : std::span<const std::int32_t>{};
    // Prices sit at the odd positions of the list: row 0 reads entry 1 and row 1 reads entry 3,
    // the same positions setData takes its costs from.
    SetLabel(self, "priceLabel", EntryOf({price.begin(), price.end()}, 2 * k + 1));
}

void GWBuildView::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    levelTweens_.Attach(self, ChildAt(self, kBarPath));
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    Guild::BindClick(
        self, "items/Item0/btn", [this] { onCommonClick(); }, this, "onCommonClick");
    Guild::BindClick(
        self, "items/Item1/btn", [this] { onSeniorClick(); }, this, "onSeniorClick");
    // The window's data arrives as a type-erased argument list. The pointer form of any_cast
    // yields null on another type, so a wrong or empty argument is ignored instead of throwing.
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        if (!args || args->empty()) return;
        if (const auto* camp = std::any_cast<std::shared_ptr<GWCampVO>>(&(*args)[0])) setData(*camp);
    });
    // Hiding the window raises the guild's red point signal, so its listeners hear of it once the
    // member leaves the panel. A missing model or signal just skips this.
    OnDeferHide.Add([this] {
        if (views && views->guildModel && views->guildModel->guildRedPointSignal)
            views->guildModel->guildRedPointSignal->Dispatch();
    });
    // The signals are static and the listeners capture this window, so each subscription is kept
    // for OnDestroy to remove.
    subscriptions_.emplace_back(
        &GWSignal::buildSignal,
        GWSignal::buildSignal.AddListener([this](int id, int type) { myBuildSignal(id, type); }));
    subscriptions_.emplace_back(
        &GWSignal::otherBuildSignal,
        GWSignal::otherBuildSignal.AddListener([this](int type) { otherBuildSignal(type); }));
    Window::Awake();
}

// Sets destroyed_ before it removes the listeners, so a signal handler that still runs returns at
// its first test and does not touch the window's objects.
void GWBuildView::OnDestroy() {
    destroyed_ = true;
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    Window::OnDestroy();
}

// Finds construction row k by its object name. The result is null when the object or its component
// is missing, and UpdateBuildBtn skips such a row.
GWBuildItem* GWBuildView::Item(int k) const {
    Engine::GameObject* item = ChildAt(GetGameObject(), "items/Item" + std::to_string(k));
    return item ? item->GetComponent<GWBuildItem>() : nullptr;
}

int GWBuildView::RowId() const { return vo_ ? vo_->RowId() : 0; }

// Binds the panel to a camp and draws its starting state. A null camp or a missing service leaves
// the previous camp in place.
void GWBuildView::setData(std::shared_ptr<GWCampVO> value) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!value || !service) return;
    vo_ = std::move(value);
    // Clears an update flagged before the panel was bound; otherBuildSignal then reacts only once
    // the flag is set again.
    vo_->isUpdated = false;
    SetLabel(GetGameObject(), "campName", vo_->config ? vo_->config->campName() : std::string());
    UpdateBuildBtn();
    updateLevel(vo_->campId);
    // updateLevel has just computed progressValue_, so the first animation starts from the value
    // ShowProgress draws here and not from that of an earlier camp.
    lastValue_ = progressValue_;
    ShowProgress();
    const std::vector<int> costs = IntsOf(*service, kCostConst);
    // Entry 1 is the silver cost and entry 3 the gold cost. A list too short for either gives 0,
    // which Construct compares with the balance.
    normalCost_ = costs.size() > 1 ? costs[1] : 0;
    advancCost_ = costs.size() > 3 ? costs[3] : 0;
}

// Hands both rows the camp and switches each between its button and its "builded" mark. Called by
// setData and again after the member's own construction.
void GWBuildView::UpdateBuildBtn() {
    const Core::UserData* user = views ? views->userData : nullptr;
    // The button needs a buildable guild and a clear daily bit: a status of 2 has bit 1 set and
    // closes it, while 4 leaves it open. Without user data the bit counts as clear.
    const bool open = views && views->guildModel && views->guildModel->buildable &&
                      (!user || ((user->Account.guildStatus >> kDailyBit) & 1) == 0);
    for (int k = 0; k < 2; ++k) {
        GWBuildItem* item = Item(k);
        if (!item) continue;
        // The camp goes in before index(k), whose redraw needs it.
        item->campVo = vo_;
        item->index(k);
        SetShown(item->GetGameObject(), "btn", open);
        SetShown(item->GetGameObject(), "builded", !open);
    }
}

// Looks the camp up again in the service's model and refreshes level_, the labels and
// progressValue_. It does not move the bar: the caller then chooses between ShowProgress and
// playAnimation. An unknown id changes nothing.
void GWBuildView::updateLevel(int id) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const GWModel& model = service->Model();
    // Ids up to 16 belong to the red side and higher ones to the blue side; GWCityEffect adds the
    // same 16 for side 1.
    const auto& camps = id <= 16 ? model.redCampDic : model.BlueCampDic;
    const auto found = camps.find(id);
    if (found == camps.end()) return;
    const GWCampVO& camp = *found->second;
    level_ = camp.buildLevel;
    const GWBuildProgress progress =
        GWBuildProgress::Of(level_, camp.exp, camp.description.size(), service->buildExps());
    Engine::GameObject* self = GetGameObject();
    const auto& lang = Utils::StringLangUtil::Instance();
    SetLabel(self, "progressLabel",
             progress.full ? Utils::Localized::Instance().Replace(kTopText)
                           : std::to_string(camp.exp) + "/" + std::to_string(progress.need));
    SetLabel(self, "buildLevel", std::to_string(level_) + lang.STR_LEVEL_MIN());
    // Level 1 takes the first description, level 2 the second. At level 0 this wraps to a huge
    // number, which does no harm because the label below uses it only for levels above 0.
    const std::size_t named = static_cast<std::size_t>(level_ - 1);
    SetLabel(self, "remarkLabel",
             "(" +
                 (level_ > 0 ? (named < camp.description.size() ? camp.description[named] : std::string())
                             : Utils::Localized::Instance().Replace("guild0")) +
                 ")");
    progressValue_ = progress.value;
}

// Lets a press through when at least kPressGap seconds have passed since the last accepted one. A
// refused press does not move the stamp, so repeated tapping cannot extend the wait. With 0.8,
// presses at 10.0, 10.5 and 10.9 give yes, no, yes.
bool GWBuildView::Accept(double& last) {
    const double now = Engine::Time::GameTime();
    if (now - last < kPressGap) return false;
    last = now;
    return true;
}

// Each button has its own stamp, so a press on one does not hold back the other. Accept runs first
// and stamps the press even when no camp is set.
void GWBuildView::onCommonClick() {
    if (Accept(time1_) && vo_ && vo_->config) OnCommonConstruct();
}

void GWBuildView::onSeniorClick() {
    if (Accept(time2_) && vo_ && vo_->config) OnSeniorConstruct();
}

void GWBuildView::OnCommonConstruct() { Construct(0); }
void GWBuildView::OnSeniorConstruct() { Construct(1); }

// Checks the daily bit first, then the currency of the chosen kind: silver for 0, gold for 1. The
// first failing check shows its message and nothing is sent.
void GWBuildView::Construct(int kind) {
    const Core::UserData* user = views ? views->userData : nullptr;
    GuildWarService* service = views ? views->service : nullptr;
    if (!user || !service || !vo_) return;
    if (((user->Account.guildStatus >> kDailyBit) & 1) != 0) return views->Sysmsg(kBuiltMessage);
    if (kind == 0 && user->Account.silver < normalCost_) return views->Sysmsg(kNoSilverMessage);
    if (kind == 1 && user->Account.gold < advancCost_) return views->Sysmsg(kNoGoldMessage);
    Core::PB::C_Guild_Build_0x4A0 request;
    // The request counts kinds from 1 and camps from buildCampStartId, so kind 0 goes out as type
    // 1. myBuildSignal compares its id on the same base.
    request.type = static_cast<std::uint32_t>(kind + 1);
    request.id = static_cast<std::uint32_t>(RowId() - GuildWarService::buildCampStartId);
    if (service->packetManager) service->packetManager->Session().Proto(request).Wait({0x4A0}).Exec();
}

void GWBuildView::myBuildSignal(int id, int type) {
    if (destroyed_ || !vo_ || id != RowId() - GuildWarService::buildCampStartId) return;
    UpdateBuildBtn();
    // Types 3 and 4 fold onto 1 and 2 before the step down to a zero-based row: 1 and 3 give 0, 2
    // and 4 give 1.
    clickType_ = (type > 2 ? type - 2 : type) - 1;
    StartRoutine(RewardLater());
}

Engine::Routine GWBuildView::RewardLater() {
    co_await Engine::WaitSeconds{kRewardDelay};
    ItemGet();
}

// Shows the reward of the row last built. It runs after a wait, so it tests the service and camp
// afresh. A null views also leaves service null, so the first test covers both.
void GWBuildView::ItemGet() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || !vo_ || !views->showItemPairs) return;
    const std::vector<Inventory::ItemNum> rewards = service->buildOnceRewards(RowId());
    // clickType_ starts at -1, and a camp may list fewer rewards than rows; in either case nothing
    // is shown.
    if (clickType_ < 0 || static_cast<std::size_t>(clickType_) >= rewards.size()) return;
    const Inventory::ItemNum& reward = rewards[static_cast<std::size_t>(clickType_)];
    views->showItemPairs({{reward.id, reward.num}});
}

// Moves the bar after a construction, but only while the camp is flagged as updated. The flag is
// cleared at the end, so a second signal without a new update does nothing.
void GWBuildView::otherBuildSignal(int type) {
    if (destroyed_ || !vo_ || !vo_->isUpdated) return;
    updateLevel(vo_->campId);
    if (type == 1 || type == 2) {
        // Types 1 and 2 run the tween of kind 0 or 1; other types set the bar directly.
        playAnimation(type - 1);
    } else {
        ShowProgress();
    }
    vo_->isUpdated = false;
}

void GWBuildView::ShowProgress() {
    if (auto* progress = GetGameObject()->GetComponentAt<Engine::UIProgressBar>(kBarPath))
        progress->value(progressValue_);
}

TweenEx::ProgressTweenerEx* GWBuildView::progressTween(int kind) const {
    return kind < 0 ? nullptr : levelTweens_.Tween(static_cast<std::size_t>(kind));
}

// Runs the bar with the tween of the given kind, or sets it at once when the tween or its player
// is missing.
void GWBuildView::playAnimation(int type) {
    if (type < 0 || type > 1 || !vo_) return;
    TweenEx::ProgressTweenerEx* tween = progressTween(type);
    TweenEx::TweenPlayerEx* player = levelTweens_.Player(static_cast<std::size_t>(type));
    if (tween && player) {
        // The tween counts levels: the bar wraps at each whole one and stays full from the top.
        tween->limit = static_cast<float>(vo_->config ? vo_->config->buildLevel() : 0);
        tween->fromValue = lastValue_ + static_cast<float>(level_);
        tween->toValue = progressValue_ + static_cast<float>(level_);
        player->Begin(true);
    } else {
        ShowProgress();
    }
    // The next animation starts from the value this one ends on.
    lastValue_ = progressValue_;
}

} // namespace Vek::Module::GuildWar
