/*
 * Plays the effects over the siege map and turns their delays into timers that can be cancelled.
 * setData collects the held plots, picks the currency entry and subscribes to the model's counter,
 * whose ticks then drive the sparkle. A search or a red siege request goes through one smoke
 * sequence of three timers, and the request leaves only when the first of them fires. setClose
 * ends both the ticks and the timers, and destruction runs it too, since the counter's listener
 * holds a bare pointer to this component.
 */
#include "pvp/siege/view/SiegeEffectPlay.h"

#include "engine/scene/GameObject.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/view/SiegeViewKit.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

constexpr int kNotEnoughSilver = 11;
// Measured from the same start: the map restarts 0.2 s after the request and 0.6 s before the
// smoke is hidden.
constexpr float kRequestDelay = 1.f, kMapDelay = 1.2f, kSmokeDelay = 1.8f;
// The currency effect by the product's item type.
constexpr std::pair<int, int> kCurrencyEffect[] = {{100, 2}, {101, 1}, {104, 0}};

void Toggle(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Positions past the table share its last row: pos 9 is clamped to 7 and lands at (-267, -165).
void PlaceAtRow(Engine::GameObject* object, std::uint32_t pos) {
    if (!object) return;
    const auto& at = SiegeEffectPlay::posArr[std::min<std::size_t>(pos, SiegeEffectPlay::posArr.size() - 1)];
    object->SetLocalPosition({at[0], at[1], 0.f});
}

} // namespace

void SiegeEffectPlay::OnDestroy() {
    setClose();
    MView::OnDestroy();
}

Engine::GameObject* SiegeEffectPlay::Effect(int list, int entry) const {
    const std::string path = (list == 0 ? "effectArr/e" : "effectArr2/e") + std::to_string(entry);
    return GetGameObject()->FindChild(path);
}

void SiegeEffectPlay::startOpenEffect() {
    Engine::GameObject* animation = GetGameObject()->FindChild("mapAnm");
    Toggle(animation, false);
    Toggle(animation, true);
}

// The id must be a member of this component: the callback writes to it by reference, after
// checking only that the component is alive. Without a timer port the call runs at once, so Smoke
// then goes through all its steps in a single call.
void SiegeEffectPlay::Rearm(int& id, std::function<void()> call, float seconds) {
    const SiegeViewPorts& ports = SiegeViewPorts::Current();
    if (id >= 0 && ports.clearTimeOut) ports.clearTimeOut(id);
    id = -1;
    if (!ports.setTimeOut) return call();
    id = ports.setTimeOut(
        [alive = Engine::Ref<SiegeEffectPlay>(this), &id, call = std::move(call)] {
            if (!alive) return;
            // Reset before the call, so that a timer the call might set under this id is not
            // overwritten, and a fired id is not cleared later.
            id = -1;
            call();
        },
        seconds);
}

void SiegeEffectPlay::Smoke(std::function<void()> request) {
    Toggle(GetGameObject()->FindChild("smoke"), true);
    Rearm(time1_, std::move(request), kRequestDelay);
    Rearm(
        time2_, [this] { startOpenEffect(); }, kMapDelay);
    Rearm(
        time3_, [this] { Toggle(GetGameObject()->FindChild("smoke"), false); }, kSmokeDelay);
}

void SiegeEffectPlay::startSeachEffect() {
    SiegeManager* service = Service();
    if (!service) return;
    // Stored before the check, so silverNum() gives the cost of a refused search as well. A
    // missing silver port counts as 0 silver.
    silverNum_ = service->SearchCost(service->Model().cityVO.search_num);
    const auto& silver = SiegeViewPorts::Current().silver;
    if ((silver ? silver() : 0) < silverNum_) return ShowSysmsg(kNotEnoughSilver);
    // The service is looked up again when the timer fires, as it may be gone a second later.
    Smoke([] {
        if (SiegeManager* manager = Service()) manager->on_CS_SiegeSearch();
    });
}

void SiegeEffectPlay::requestToRedSiege() {
    Smoke([] {
        if (SiegeManager* manager = Service()) manager->on_CS_Siege_Red_IntoRed(1);
    });
}

void SiegeEffectPlay::setData(const SiegeCityVO& city) {
    SiegeManager* service = Service();
    if (!city.config || !service) return;
    randArr_.clear();
    for (const SiegePlot& plot : city.siegeList)
        if (plot && plot->Held()) randArr_.push_back(plot);
    // A type outside the table, or none, leaves the entry of the previous call in place.
    const auto type = service->ports.itemType ? service->ports.itemType(city.config->itemId()) : std::nullopt;
    for (const auto& [itemType, entry] : kCurrencyEffect)
        if (type && *type == itemType) effectIndex_ = entry;
    // Keeps at least three steps before the next sparkle: a countdown left at 1 becomes 3 and
    // reaches 0 on the third tick of 1.
    if (times_ <= 2) times_ = 3;
    // A second listener would subtract each tick twice, so the old one goes first, even when there
    // is no counter to replace it.
    sparkle_.Remove();
    if (Counter* counter = service->Model().counter)
        sparkle_ = Engine::Subscription(counter,
                                        counter->AddListener([this](std::uint32_t d) { controlEffect(d); }));
}

// With ticks of 1 the countdown runs 80, 79 and so on; the tenth tick gives 70 and shows the
// sparkle, and 69 hides it again. Testing before subtracting keeps the unsigned value from
// wrapping below 0.
void SiegeEffectPlay::controlEffect(std::uint32_t elapsed) {
    if (times_ < elapsed) {
        times_ = kSparkleCycle;
        return;
    }
    times_ -= elapsed;
    Engine::GameObject* effect = Effect(0, effectIndex_);
    if (times_ % kSparklePeriod != 0) return Toggle(effect, false);
    const auto& draw = SiegeViewPorts::Current().draw;
    // With no held plot or no draw port the last position is used again, at first plot 0.
    if (!randArr_.empty() && draw) {
        const int index =
            std::clamp(draw(static_cast<int>(randArr_.size())), 0, static_cast<int>(randArr_.size()) - 1);
        playerPos_ = static_cast<int>(randArr_[static_cast<std::size_t>(index)]->pos);
    }
    PlaceAtRow(effect, static_cast<std::uint32_t>(playerPos_));
    Toggle(effect, true);
}

void SiegeEffectPlay::showCollectEffect(Engine::GameObject* flyNumber) {
    SiegeManager* service = Service();
    const std::uint32_t own = service && service->userData ? service->userData->Account.playerId : 0;
    // Searches the plots held at the last setData; if the player has none there, the number stays
    // untouched too.
    const auto mine = std::find_if(randArr_.begin(), randArr_.end(),
                                   [own](const SiegePlot& plot) { return plot->player_id == own; });
    if (mine == randArr_.end()) return;
    Engine::GameObject* effect = Effect(1, effectIndex_);
    Toggle(effect, false);
    Toggle(effect, true);
    PlaceAtRow(effect, (*mine)->pos);
    PlaceAtRow(flyNumber, (*mine)->pos);
    Toggle(flyNumber, true);
}

// Can be called repeatedly, as each id is back at -1 afterwards.
void SiegeEffectPlay::setClose() {
    sparkle_.Remove();
    const auto& clear = SiegeViewPorts::Current().clearTimeOut;
    for (int* id : {&time1_, &time2_, &time3_}) {
        if (*id >= 0 && clear) clear(*id);
        *id = -1;
    }
}

} // namespace Vek::Module::NationWar
