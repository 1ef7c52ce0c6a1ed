/*
 * Shows and hides parts of the tip layer and turns the player's answer to an offer into one
 * request. setData opens the offer and listens to the countdown, and each tick runs updateTime.
 * Both buttons and the tick at zero end in Choose, which closes the offer and sends the answer.
 * setTipData picks a notice from a table by its type and fills it from the same tipVO. The
 * countdown belongs to the shared model, so StopOffer has to end both the listener here and the
 * timer there.
 */
#include "pvp/siege/view/SiegeOccupyTip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "guild/view/GuildViewKit.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"

namespace Vek::Module::NationWar {

namespace {

constexpr const char* kOccupyCaption = "d7bd70";

// The notices by type: the notice object, its name prefix and the text after the opening.
struct Notice {
    int type;
    const char* object;
    const char* prefix;
    int text;
};
// object and prefix build the child paths in setTipData: type 4 writes to "RobbedTip/RobbedDesc",
// "RobbedTip/RobbedTime" and "RobbedTip/RobbedIncome". The names must match the window's objects.
constexpr Notice kNotices[] = {{4, "RobbedTip", "Robbed", SiegeOccupyTip::kRobbedText},
                               {3, "StaminaTip", "Stamina", SiegeOccupyTip::kStaminaSpentText},
                               {2, "ExpireTip", "Expire", SiegeOccupyTip::kExpiredText}};

} // namespace

std::string SiegeOccupyTip::descString(const Core::PB::SiegeConfig& row, std::uint32_t cityNumber,
                                       std::string itemName) {
    // The number follows the name directly: "Fort" and 12 give "Fort12". A type-3 row still passes
    // an empty first argument, so the colour and the item keep their places in the template.
    const std::string city = row.type() == 3 ? std::string() : row.cityName() + std::to_string(cityNumber);
    const std::string text = Utils::Localized::Instance().Replace(std::string_view(kNoticeKey));
    const auto formatted = Utils::StringUtils::Format(
        text, {city, std::string(Utils::ColorPalette::QualityText(row.city_pon())), std::move(itemName)});
    // If formatting fails, the unfilled template is returned, so the notice still has a text.
    return formatted ? *formatted : text;
}

void SiegeOccupyTip::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"occurTip/OccupyButton", [this] { OccupyClick(); }},
                                         {"occurTip/GiveUpButton", [this] { GiveUpClick(); }},
                                         {"ExpireTip/CloseButton", [this] { hideExpireTip(); }},
                                         {"RobbedTip/CloseButton", [this] { hideRobbedTip(); }},
                                         {"StaminaTip/CloseButton", [this] { hideStaminaTip(); }}});
    MView::Awake();
}

void SiegeOccupyTip::Start() {
    MView::Start();
    ShiftOnNotch(GetGameObject(), {"firstEnter/guildLeftButton", "firstEnter/LabelContainer"}, 60.f);
}

void SiegeOccupyTip::OnDestroy() {
    // The tick listener captures this, so it is removed before the base class is torn down.
    StopOffer();
    MView::OnDestroy();
}

void SiegeOccupyTip::StopOffer() {
    // The listener goes first, so nothing the countdown does while stopping can reach updateTime.
    // It is removed even when there is no service.
    offerListener_.Remove();
    if (SiegeManager* service = Service()) service->Model().tipVO.StopCountdown();
}

void SiegeOccupyTip::setData(int amount, int itemId) {
    SiegeManager* service = Service();
    if (!service) return;
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "occurTip", true);
    SetSprite(self, "occurTip/occurMoneyIcon", service->getSuffix(itemId));
    Guild::SetLabel(self, "occurTip/moneyLabel", std::to_string(amount));
    SpecialTipVO& tip = service->Model().tipVO;
    // An offer can arrive while another is open. The old listener is removed before the restart,
    // so one tick runs updateTime once.
    offerListener_.Remove();
    tip.StartCountdown(service->Model().counter);
    offerListener_ = Engine::Subscription(
        &tip.onTipDownSecond,
        tip.onTipDownSecond.AddListener([this](std::uint32_t left) { updateTime(left); }));
    // Draws the time at once instead of waiting for the first tick. A countdown already at 0 gives
    // the plot up here.
    updateTime(tip.lave_time);
}

void SiegeOccupyTip::updateTime(std::uint32_t remaining) {
    // Zero is an answer, not a time to draw: 2 and 1 rewrite the label, and 0 sends state 2, the
    // same as the give-up button.
    if (remaining == 0) return Choose(kGiveUp);
    Guild::SetLabel(GetGameObject(), "occurTip/time_label",
                    Text(kOfferText) + Utils::TimeToString::ToDHMS(remaining) + Text(kOfferEndText));
}

void SiegeOccupyTip::Choose(std::uint32_t state) {
    SiegeManager* service = Service();
    // A second choice (a press after the time ran out) finds no offer.
    if (!service || !Guild::ChildAt(GetGameObject(), "occurTip") ||
        !Guild::ChildAt(GetGameObject(), "occurTip")->ActiveSelf())
        return;
    StopOffer();
    // The active flag of occurTip is what marks an offer as open, so it is cleared before the
    // request goes out.
    Guild::SetShown(GetGameObject(), "occurTip", false);
    // A copy, so the four arguments stay those of this offer even if the call changes the model.
    const SpecialVO target = service->Model().specialVO;
    service->on_CS_Siege_Occupy(target.id, target.pos, target.type, state);
}

// Drops an open offer without sending an answer. With occurTip hidden, a later Choose returns
// early.
void SiegeOccupyTip::setClose() {
    StopOffer();
    Guild::SetShown(GetGameObject(), "occurTip", false);
}

std::string SiegeOccupyTip::lastTimeString(std::uint32_t seconds) const {
    return Text(kDurationText) + Utils::TimeToString::ToDHMS(seconds);
}

void SiegeOccupyTip::setTipData(int type) {
    SiegeManager* service = Service();
    Engine::GameObject* self = GetGameObject();
    // Hidden before the service check and the lookup, so a type with no row, such as 0, leaves no
    // notice on screen.
    for (const Notice& notice : kNotices) Guild::SetShown(self, notice.object, false);
    if (!service) return;
    SiegeModel& model = service->Model();
    const SpecialTipVO& tip = model.tipVO;
    for (const Notice& notice : kNotices) {
        if (notice.type != type) continue;
        const std::string object = notice.object, prefix = notice.prefix;
        Guild::SetShown(self, object, true);
        // Without a config row only the description and the icon are skipped; the time and the
        // income are still filled in.
        if (tip.config) {
            const std::string start =
                descString(*tip.config, tip.uid, service->getItemName(tip.config->itemId()));
            Guild::SetLabel(self, object + "/" + prefix + "Desc",
                            start + Colored(Text(notice.text), kOccupyCaption));
            SetSprite(self, object + "/" + prefix + "MoneyIcon", service->getSuffix(tip.config->itemId()));
        }
        Guild::SetLabel(self, object + "/" + prefix + "Time", lastTimeString(tip.time));
        Guild::SetLabel(self, object + "/" + prefix + "Income",
                        std::to_string(type == 4 ? tip.robNum : tip.resourceNum));
        if (type == 4) {
            Guild::SetLabel(self, object + "/RobberName",
                            Utils::StringUtils::GetServerFullName(tip.name, '%'));
            SetSprite(self, object + "/faction_sp",
                      "T_CommonUI_SmallCountryFlag" + std::to_string(tip.faction));
        }
    }
    // Marks the notice as shown. openPanel passes this field back in, so unless a new type has
    // been set since, the next opening calls setTipData(0) and shows none.
    model.cityVO.type = 0;
}

void SiegeOccupyTip::hideTip(std::string_view notice) {
    Guild::SetShown(GetGameObject(), notice, false);
    if (SiegeManager* service = Service()) service->on_CS_SiegeEnter(SiegeManager::kNoticeClosed);
}

void SiegeOccupyTip::showFirstEnter() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "firstEnter", true);
    // firstEnter and parenReplayObj take turns: showing one hides the other, and hideFirstEnter
    // reverses both.
    Guild::SetShown(self, "parenReplayObj", false);
    SiegeManager* service = Service();
    Guild::SetLabel(self, "firstEnter/myStamina",
                    Text(kStaminaText) + std::to_string(service ? service->Model().cityVO.stamina : 0));
}

void SiegeOccupyTip::hideFirstEnter() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "parenReplayObj", true);
    Guild::SetShown(self, "firstEnter", false);
    Guild::SetLabel(self, "firstEnter/myStamina", "");
}

} // namespace Vek::Module::NationWar
