/*
 * Fills the donation window from the guild model and the account, and plays the bar's movement
 * when a donation is booked. Awake reads prices and gains from the constants, sets up both entries
 * and takes the first progress, which the bar and the tweens start from. A click goes through
 * Construct, which checks the account and sends the request but changes nothing on screen; the
 * movement comes later, when the mediator calls Donate. UpdateView and UserInfoChange refresh
 * labels and entry states only and leave the bar to ShowBar and the tweens.
 */
#include "guild/view/GuildDonateView.h"

#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITweener.h"
#include "guild/model/GuildLevelTable.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildDonateMediator.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Guild_Build_0x4A0.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/TransformUtils.h"
#include "widgets/effects/TweenPlayerEx.h"
#include "widgets/effects/TweenerEx.h"

#include <cmath>

namespace Vek::Module::Guild {
namespace {

using Utils::Text;

// A constant list that is too short yields 0 instead of a read past its end.
std::int32_t At(const std::vector<std::int32_t>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

// The values are copied into a vector of their own, so the result does not depend on the table
// handle, which is released on return.
std::vector<std::int32_t> Constant(Core::ConfigManager* cm, int id) {
    const auto constants = cm ? cm->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const auto values = Core::ConstVars(constants.get()).GetIntValues(id);
    return {values.begin(), values.end()};
}

std::string ItemPath(int index) { return "donate_items/Item" + std::to_string(index); }

// The tween players of the two kinds: the bar's progress and its effect.

} // namespace

// Example: level 3 with 50 experience, where row 4 needs 200, gives lv 4, value 4.25, needed 200
// and remaining 150. The whole part is therefore the level being worked towards, and only the
// fraction is drawn on the bar. Each early return leaves fullLevel at its default of true and
// value a whole number.
DonateProgress DonateProgress::Of(int level, std::int64_t experience, const GuildConfig* table) {
    DonateProgress progress;
    progress.lv = level + 1;
    progress.value = static_cast<float>(progress.lv);
    const int rows = table ? static_cast<int>(table->Count()) : 0;
    if (progress.lv < 0 || progress.lv >= rows) return progress;
    const std::int64_t needed = table->Item(progress.lv).experience;
    // This also keeps the division below from dividing by zero.
    if (needed <= 0) return progress;
    progress.fullLevel = false;
    progress.needed = needed;
    progress.remaining = needed - experience;
    // Both sides are converted before dividing, since an integer division would drop the fraction:
    // 50 / 200 would be 0.
    progress.value += static_cast<float>(static_cast<double>(experience) / static_cast<double>(needed));
    return progress;
}

// Gains hold one value per entry, but prices hold two, with the amount second: entry 0 reads
// prices[1] and entry 1 reads prices[3], the same places Awake takes the costs for the money check
// from.
void GuildDonateItem::InitView(int index, const std::vector<std::int32_t>& prices,
                               const std::vector<std::int32_t>& guildGain,
                               const std::vector<std::int32_t>& personalGain) {
    donateType = index;
    Engine::GameObject* self = GetGameObject();
    const auto i = static_cast<std::size_t>(index);
    SetLabel(self, "label_guild", "+" + std::to_string(At(guildGain, i)));
    SetLabel(self, "label_personal", "+" + std::to_string(At(personalGain, i)));
    const std::string format = Text(kCostText);
    // If the text cannot be formatted, the raw pattern is shown instead.
    SetLabel(self, "label_cost",
             Utils::StringUtils::Format(format, {At(prices, 2 * i + 1)}).value_or(format));
    // The price and its currency side by side, centred under the entry.
    Engine::UIWidget* const row[] = {self->GetComponentAt<Engine::UIWidget>("label_cost"),
                                     self->GetComponentAt<Engine::UIWidget>("rect_currency")};
    Utils::TransformUtils::HorizonQueueAlignCenter(row, 0, 2, kCostGap, 0);
}

void GuildDonateItem::ChangeState(bool open) {
    SetShown(GetGameObject(), "donateButton", open);
    SetShown(GetGameObject(), "complete", !open);
}

void GuildDonateView::Awake() {
    // A services pointer set before waking is kept; the shared current one is only the fallback.
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        self, ItemPath(0) + "/donateButton", [this] { OnCommonConstruct(); }, this, "OnCommonConstruct");
    BindClick(
        self, ItemPath(1) + "/donateButton", [this] { OnSeniorConstruct(); }, this, "OnSeniorConstruct");
    Core::ConfigManager* cm = services ? services->cm() : nullptr;
    const std::vector<std::int32_t> prices = Constant(cm, kPriceConst);
    normalCost = At(prices, 1);
    advancCost = At(prices, 3);
    const std::vector<std::int32_t> guildGain = Constant(cm, kGuildGainConst);
    const std::vector<std::int32_t> personalGain = Constant(cm, kPersonalGainConst);
    for (int index = 0; index < 2; ++index)
        if (GuildDonateItem* item = Item(index)) item->InitView(index, prices, guildGain, personalGain);
    // Without a model there is no mediator or account listener, and progress_ keeps its default,
    // which counts as full.
    if (GuildModel* model = services ? services->model.get() : nullptr) {
        mediator_ = std::make_unique<GuildDonateMediator>(*this, model->donateSignal);
        if (model->userChange)
            userListener_ = {model->userChange.get(),
                             model->userChange->AddListener([this] { UserInfoChange(); })};
        // The progress must be known before ShowBar below, and it is also the value from which the
        // first booked donation moves the bar.
        if (model->selfGuild)
            progress_ = DonateProgress::Of(static_cast<int>(model->selfGuild->level()),
                                           model->selfGuild->exp(), model->guildConfig());
    }
    ShowBar(progress_.value);
    levelTweens_.Attach(self, ChildAt(self, "progress"));
    levelTweens_.AttachEffects(self);
    OnShow.Add([this] { UpdateView(); });
    Window::Awake();
    UpdateView();
}

void GuildDonateView::OnDestroy() {
    // Both listeners call back into this window, so they are removed before the base class tears
    // it down.
    mediator_.reset();
    userListener_.Remove();
    Window::OnDestroy();
}

GuildDonateItem* GuildDonateView::Item(int index) const {
    Engine::GameObject* child = ChildAt(GetGameObject(), ItemPath(index));
    return child ? child->GetComponent<GuildDonateItem>() : nullptr;
}

// The bar takes only the fraction: 4.25 fills a quarter. A full guild needs its own case, because
// its value is whole and would otherwise draw an empty bar. It reads progress_.fullLevel, so
// progress_ has to be current before the call.
void GuildDonateView::ShowBar(float value) {
    Engine::GameObject* bar = ChildAt(GetGameObject(), "progress");
    auto* slider = bar ? bar->GetComponent<Engine::UIProgressBar>() : nullptr;
    if (!slider) return;
    float whole = 0;
    slider->value(progress_.fullLevel ? 1.f : std::modf(value, &whole));
}

void GuildDonateView::UpdateView() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    Engine::GameObject* self = GetGameObject();
    // With no guild the labels keep their last text, while the two entries are still refreshed
    // below.
    if (model && model->selfGuild) {
        const auto& guild = *model->selfGuild;
        const int level = static_cast<int>(guild.level());
        progress_ = DonateProgress::Of(level, guild.exp(), model->guildConfig());
        SetLabel(self, "level_label", std::to_string(level) + Text(kLevelText));
        SetShown(self, "remain_label", !progress_.fullLevel);
        if (progress_.fullLevel) {
            SetLabel(self, "exp_label", Text(kFullText));
        } else {
            SetLabel(self, "exp_label", std::to_string(guild.exp()) + "/" + std::to_string(progress_.needed));
            const std::string format = Text(kRemainText);
            SetLabel(self, "remain_label",
                     Utils::StringUtils::Format(format, {progress_.remaining, level + 1}).value_or(format));
        }
    }
    UserInfoChange();
}

// One flag covers both entries, so donating either way closes both. A guildStatus of 2 gives (2 >>
// 1) & 1 = 1, donated; a status of 1 gives 0, still open. Without account data the entries show as
// open, though Construct then sends nothing.
void GuildDonateView::UserInfoChange() {
    const Core::UserData* user = services ? services->userData.get() : nullptr;
    const bool open = !user || ((user->Account.guildStatus >> kDailyBit) & 1) == 0;
    for (int index = 0; index < 2; ++index)
        if (GuildDonateItem* item = Item(index)) item->ChangeState(open);
}

void GuildDonateView::Construct(int index) {
    const Core::UserData* user = services ? services->userData.get() : nullptr;
    // A user was found only if services is set, so the code below uses services without checking
    // it again.
    if (!user) return;
    auto show = [this](int id) {
        if (services->showSysmsg) services->showSysmsg(id);
    };
    // The daily flag comes before the money, so a player who has donated and is also short of
    // silver or gold is told about the donation.
    if (((user->Account.guildStatus >> kDailyBit) & 1) != 0) return show(kDonatedMessage);
    // A balance equal to the cost is enough.
    if (index == 0 && user->Account.silver < normalCost) return show(kNoSilverMessage);
    if (index == 1 && user->Account.gold < advancCost) return show(kNoGoldMessage);
    if (!services->pm()) return;
    Core::PB::C_Guild_Build_0x4A0 request;
    // The server counts the types from 1: entry 0 is sent as 1 and entry 1 as 2, the same
    // numbering Donate receives.
    request.type = static_cast<std::uint32_t>(index + 1);
    request.id = 0;
    services->pm()->Session().Proto(request).Wait({0x4A0}).Exec();
}

void GuildDonateView::Donate(int type) {
    const GuildModel* model = services ? services->model.get() : nullptr;
    // The old value must be taken first, because both the assignment below and UpdateView
    // overwrite progress_.
    const float from = progress_.value;
    if (model && model->selfGuild)
        progress_ = DonateProgress::Of(static_cast<int>(model->selfGuild->level()), model->selfGuild->exp(),
                                       model->guildConfig());
    UpdateView();
    // Any type other than 1 uses the second pair of tweens.
    const std::size_t kind = type == 1 ? 0 : 1;
    TweenEx::ProgressTweenerEx* tween = levelTweens_.Tween(kind);
    TweenEx::TweenPlayerEx* player = levelTweens_.Player(kind);
    // Without a tween or its player the bar jumps straight to the new value.
    if (!tween || !player) return ShowBar(progress_.value);
    // The tween counts levels: the bar wraps at each whole one and stays full at the top;
    // the effect follows the same way over the filled part.
    const float limit = static_cast<float>(model && model->guildConfig() ? model->guildConfig()->Count() : 0);
    tween->limit = limit;
    // Example: a donation that lifts the guild from 4.75 to 5.1 fills the last quarter, wraps at 5
    // and ends at a tenth.
    tween->fromValue = from;
    tween->toValue = progress_.value;
    if (TweenEx::PETweenerEx* effect = levelTweens_.Effect(kind)) {
        effect->limit = limit;
        effect->fromValue = from;
        effect->toValue = progress_.value;
    }
    // The bar's effect of the booked kind shows and fades out as it goes.
    if (Engine::GameObject* holder = tween->GetGameObject()) {
        holder->SetActive(true);
        if (Engine::GameObject* glow = ChildAt(holder, "effect"))
            if (auto* fade = glow->GetComponent<Engine::UITweener>()) {
                // The fade is rewound first, so that a repeated donation plays it from its start
                // again.
                fade->ResetToBeginning();
                fade->PlayForward();
            }
    }
    // The player starts last, once the range and the limit of the tweens are set.
    player->Begin(true);
}

// These are defined here because the header only forward-declares the mediator, and destroying the
// unique_ptr to it needs the full type. The copy passes on only the base part: services, progress,
// mediator and listener start at their defaults, and the copy sets up its own in Awake.
GuildDonateView::GuildDonateView() = default;
GuildDonateView::GuildDonateView(const GuildDonateView& other) : CloneableComponent(other) {}
GuildDonateView::~GuildDonateView() = default;

} // namespace Vek::Module::Guild
