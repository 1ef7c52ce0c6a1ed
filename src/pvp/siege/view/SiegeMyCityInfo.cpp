/*
 * Works out the player's relation to the shown city and paints the city strip from it. setData
 * runs the steps in a fixed order: the plots are parsed into three flags, which updatePersonalInfo
 * uses, writes into the model and clears. Two subscriptions keep the strip current afterwards, the
 * city's signal for the holding time and stamina, and the model's counter for the cool-down. The
 * city is held by a plain pointer into the service's model, so the strip does not own it.
 */
#include "pvp/siege/view/SiegeMyCityInfo.h"

#include "engine/scene/GameObject.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/TimeToString.h"

#include <cmath>

namespace Vek::Module::NationWar {

namespace {

// Leaves the label as it is when the child, its label or a readable colour is missing.
void Tint(Engine::GameObject* root, std::string_view path, int quality) {
    Engine::GameObject* child = Guild::ChildAt(root, path);
    auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr;
    const auto colour = Engine::Color::ParseHex(Utils::ColorPalette::QualityText(quality));
    if (label && colour) label->color = *colour;
}

// Whole values lose their decimals: 20.0 gives "20".
std::string FormatBonus(float value) {
    const float rounded = std::round(value);
    return rounded == value ? std::to_string(static_cast<int>(rounded)) : std::to_string(value);
}

} // namespace

// addNum is in per cent but vipBonus is a fraction: 25, 0.5 and a product of 101 give 1.75 * 101 =
// 176.75, shown as 176.
int SiegeMyCityInfo::LevySpeed(float addNum, float vipBonus, int product) {
    return static_cast<int>((addNum / 100.f + vipBonus + 1.f) * static_cast<float>(product));
}

void SiegeMyCityInfo::Start() {
    MView::Start();
    Engine::GameObject* self = GetGameObject();
    ShiftOnNotch(self, {"leftBtn"}, 60.f);
    ShiftOnNotch(self, {"rightBtn"}, -60.f);
    if (Engine::GameObject* name = self->FindChild("cityName"); name && name->Parent())
        ShiftOnNotch(name->Parent(), {name->Name()}, 60.f);
}

// Both listeners capture this and must not outlive it.
void SiegeMyCityInfo::OnDestroy() {
    timeListener_.Remove();
    cdListener_.Remove();
    MView::OnDestroy();
}

void SiegeMyCityInfo::setData(SiegeCityVO& city) {
    _vo = &city;
    // Has to come before updatePersonalInfo, which reads the flags and then resets them.
    parseState(city.siegeList);
    updateFixedInfo();
    updatePersonalInfo();
    updateCostAndBtn();
    updateCdTimeDown();
}

// Same as setData without updateFixedInfo, so the holding time stays with the listener that
// setData made.
void SiegeMyCityInfo::setOccupyOpen(SiegeCityVO& city) {
    _vo = &city;
    parseState(city.siegeList);
    updatePersonalInfo();
    updateCostAndBtn();
    updateCdTimeDown();
}

// Only ever sets flags; it relies on updatePersonalInfo having cleared those of the previous call.
void SiegeMyCityInfo::parseState(const std::vector<SiegePlot>& plots) {
    SiegeManager* service = Service();
    if (!service || !service->userData) return;
    const auto& account = service->userData->Account;
    // A pass of its own, because the faction test below depends on isHaveMine_: with an ally on
    // plot 0 listed before the player's plot 3, a single pass would miss the relation.
    for (const SiegePlot& plot : plots)
        if (plot && plot->player_id == account.playerId) isHaveMine_ = true;
    for (const SiegePlot& plot : plots) {
        if (!plot || plot->pos != 0) continue;
        if (plot->player_id == account.playerId)
            isInPower_ = true;
        else if (isHaveMine_ && plot->faction_id == account.faction)
            isMyFaction_ = true;
    }
}

void SiegeMyCityInfo::updateFixedInfo() {
    // The old signal may belong to another city, so it is dropped before the pointer is checked.
    timeListener_.Remove();
    if (!_vo) return;
    updateTime(_vo->lave_time);
    timeListener_ = Engine::Subscription(
        &_vo->onCitySecond, _vo->onCitySecond.AddListener([this](std::uint32_t left) { updateTime(left); }));
}

void SiegeMyCityInfo::updateTime(std::uint32_t remaining) {
    if (!_vo) return;
    // Returns before the labels are written, so they keep the last time above zero, unlike the tip
    // in SiegeEmptyCity.
    if (remaining == 0) return timeListener_.Remove();
    Engine::GameObject* self = GetGameObject();
    Guild::SetLabel(self, "laveTime", Text(kTimeText) + Utils::TimeToString::ToHHMMSS(remaining));
    Guild::SetLabel(self, "powerLabel", Text(kStaminaText) + std::to_string(_vo->stamina));
}

void SiegeMyCityInfo::updatePersonalInfo() {
    SiegeManager* service = Service();
    if (!_vo || !service) return;
    Engine::GameObject* self = GetGameObject();
    const Core::PB::SiegeConfig* row = _vo->config.get();
    if (row) {
        Tint(self, "cityName", row->city_pon());
        SetSprite(self, "MoneyIcon", service->getSuffix(row->itemId()));
    }
    const std::string title =
        row ? CityTitle(row->cityName(), _vo->isRedSiege ? 3 : 0, _vo->uid) : std::string();
    // The last two flags are set only together with isHaveMine_, so this branch is for holders of
    // a plot.
    if (isHaveMine_ || isInPower_ || isMyFaction_) {
        SiegeModel& model = service->Model();
        // The model is updated even without a config row. SiegeEmptyCity asks for confirmation as
        // soon as one of the two occupy states is not 0.
        _vo->redState = 2;
        (_vo->isRedSiege ? model.occupyRedState : model.occupyState) = 1;
        if (row) {
            Guild::SetLabel(self, "cityName", _vo->isRedSiege ? title : title + Text(kHeldText));
            // Reset first, so that the flag does not survive from a time when the player held plot
            // 0.
            _vo->isSpecialBuild = false;
            addNum_ = 0.f;
            // The holder of plot 0 gets the in-power bonus, a player whose faction holds plot 0
            // the country bonus, and other holders none.
            if (isInPower_) {
                addNum_ = row->in_power_buff();
                _vo->isSpecialBuild = row->maxNum() == 1;
            } else if (isMyFaction_) {
                addNum_ = row->country_buff();
            }
            Guild::SetShown(self, "addSp", addNum_ != 0.f);
            // The speed includes the VIP bonus, while the badge shows addNum_ alone and is hidden
            // at 0.
            const int speed = LevySpeed(addNum_, service->GetVipProduction(), row->city_product());
            Guild::SetLabel(self, "levySpeed", std::to_string(speed) + Text(kHourText));
            Guild::SetLabel(self, "addSp/addLabel",
                            addNum_ != 0.f ? FormatBonus(addNum_) + Text(kBonusText) : " ");
            Engine::GameObject* speedLabel = self->FindChild("levySpeed");
            Engine::GameObject* badge = self->FindChild("addSp");
            if (speedLabel && badge) {
                // The badge follows the label: a label at (100, 40) puts it at (130, 58).
                const auto at = speedLabel->LocalPosition();
                badge->SetLocalPosition({at.x + 30.f, at.y + 18.f, at.z});
            }
        }
    } else if (row) {
        // Without a plot the city's plain production is shown, with no VIP or other bonus.
        Guild::SetLabel(self, "cityName", title);
        Guild::SetLabel(self, "levySpeed", std::to_string(row->city_product()) + Text(kHourText));
        Guild::SetShown(self, "addSp", false);
        Guild::SetLabel(self, "addSp/addLabel", " ");
    }
    // The flags live only from parseState to here; left set, they would carry over to the next
    // city.
    isHaveMine_ = isInPower_ = isMyFaction_ = false;
}

// A red city hides both buttons and the cost. Otherwise state 2 shows the left button and the
// cost, state 3 the cost alone and state 1 the right button alone; another state leaves the
// visibility unchanged. The cost text is written in each case, even while hidden.
void SiegeMyCityInfo::updateCostAndBtn() {
    SiegeManager* service = Service();
    if (!_vo || !service) return;
    Engine::GameObject* self = GetGameObject();
    if (_vo->isRedSiege) {
        setVisible(false, false, false);
    } else if (_vo->state == 2) {
        Guild::SetLabel(self, "mainBtnLabel", Text(kLeaveText));
        setVisible(true, false, true);
    } else if (_vo->state == 3) {
        Guild::SetLabel(self, "mainBtnLabel", Text(kLeaveText));
        setVisible(false, false, true);
    } else if (_vo->state == 1) {
        Guild::SetLabel(self, "mainBtnLabel", Text(kSearchText));
        setVisible(false, true, false);
    }
    Guild::SetLabel(self, "costMoney/searchCostLabel", std::to_string(service->SearchCost(_vo->search_num)));
}

void SiegeMyCityInfo::setVisible(bool left, bool right, bool cost) {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "leftBtn", left);
    Guild::SetShown(self, "rightBtn", right);
    Guild::SetShown(self, "costMoney", cost);
}

void SiegeMyCityInfo::updateCdTimeDown() {
    cdListener_.Remove();
    // Painted before the checks, so that a cool-down that is over or a missing city hides the
    // label.
    ShowCooldown();
    SiegeManager* service = Service();
    Counter* counter = service ? service->Model().counter : nullptr;
    if (!_vo || _vo->lave_cd_time == 0 || !counter) return;
    cdListener_ =
        Engine::Subscription(counter, counter->AddListener([this](std::uint32_t d) { onCdTimeDown(d); }));
}

void SiegeMyCityInfo::onCdTimeDown(std::uint32_t elapsed) {
    // The city belongs to the service's model: without the service it is gone.
    if (!_vo || !Service()) return cdListener_.Remove();
    // The remaining time is kept in the model's city, not in this view. The step comes before the
    // painting, so the label shows the value after this tick.
    if (SiegeCountdown::Step(_vo->lave_cd_time, elapsed)) cdListener_.Remove();
    ShowCooldown();
}

void SiegeMyCityInfo::ShowCooldown() {
    Engine::GameObject* self = GetGameObject();
    const bool running = _vo && _vo->lave_cd_time != 0;
    Guild::SetShown(self, "cdTime", running);
    if (running)
        Guild::SetLabel(self, "cdTime",
                        Text(kCooldownText) + Utils::TimeToString::ToHHMMSS(_vo->lave_cd_time));
}

} // namespace Vek::Module::NationWar
