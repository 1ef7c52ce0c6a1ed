/*
 * Turns stored values into what the map shows and tells listeners when they change. Setters store
 * the new value before raising an event; food and honor instead leave a mark that CheckDirty()
 * turns into one event. Envoys work out their position on the route from a reported number of
 * seconds plus the clock, with cityList as the yardstick for both the current place and the order
 * of road pieces. A buff is unpacked from a bit field first, and its tip text is then built from
 * the resulting count.
 */
#include "nationwar/map/NationWarRecords.h"

#include "engine/time/Time.h"
#include "nationwar/map/NationWarEnvoy.h"
#include "nationwar/map/NationWarRoad.h"
#include "ui/text/FormatArg.h"

#include <algorithm>

namespace Vek::Module::NationWar {

bool NationWarCallVO::inValid() const {
    // Expiry is latched by the read itself, hence the mutable flag. Giving leftTime more seconds
    // later does not revive the call; Revalidate() must be called as well, and with the time still
    // below 1 the next read invalidates it again.
    if (!invalid_ && leftTime.Get() < 1) invalid_ = true;
    return invalid_;
}

void NationWarCityVO::status(CityStatus value) {
    if (value == status_) return;
    status_ = value;
    OnStatusChange();
}

void NationWarCityVO::barStatus(CityBarStatus value) {
    if (value == barStatus_) return;
    barStatus_ = value;
    OnBarStatusChange();
}

void NationWarCityVO::surrounded(bool value) {
    if (int(value) == surround_) return;
    surround_ = value ? 1 : 0;
    OnSurroundChange();
}

// Returns the address of the slot, not the call in it, so a caller can fill or replace an empty
// slot. The address is good while this city record lives.
CallPtr* NationWarCityVO::CallSlot(int type) {
    switch (type) {
        case 0:
            return &callVO;
        case 1:
            return &groupVO;
        case 2:
            return &sosVO;
        case 3:
            return &campsVO;
        case 4:
            return &kingVO;
        default:
            return nullptr;
    }
}

int NationWarPlayerVO::deathCD() {
    const int left = deathCD_.Seconds();
    if (left < 1) onDeathCDChanged(false);
    return left;
}

void NationWarPlayerVO::deathCD(int seconds) {
    deathCD_.Set(seconds);
    // Raised on each call, even when the seconds repeat the old value.
    onDeathCDChanged(seconds > 0);
}

void NationWarPlayerVO::food(int value) {
    // Just marks the change: food and honor set one after the other raise a single onAssetChanged
    // at the next CheckDirty().
    if (value != food_) dirtyType = PlayerVoDirtyType::Asset;
    food_ = value;
}

void NationWarPlayerVO::honor(int value) {
    if (value != honor_) dirtyType = PlayerVoDirtyType::Asset;
    honor_ = value;
}

void NationWarPlayerVO::chains(int value) {
    if (value == chains_) return;
    chains_ = value;
    OnChainChange();
}

void NationWarPlayerVO::CheckDirty() {
    if (dirtyType == PlayerVoDirtyType::Asset) onAssetChanged();
    dirtyType = PlayerVoDirtyType::None;
}

double NationWarBoxVO::TimeLeft() const { return std::max(0.0, boxTime.GetExact()); }

NationWarEnvoyVO::NationWarEnvoyVO() : leaveCityTimestamp_(Engine::Time::RealtimeSinceStartup()) {}

double NationWarEnvoyVO::timeLeaveCity() const {
    if (isPause) return timeLeaveCity_;
    return timeLeaveCity_ + (Engine::Time::RealtimeSinceStartup() - leaveCityTimestamp_);
}

void NationWarEnvoyVO::timeLeaveCity(double seconds) {
    timeLeaveCity_ = seconds;
    // The timestamp restarts with each report, otherwise the seconds already contained in the
    // report would be counted twice.
    leaveCityTimestamp_ = Engine::Time::RealtimeSinceStartup();
}

double NationWarEnvoyVO::Progress() const {
    // Avoids dividing by zero. With 10 s reported, 5 s passed since and 40 s to walk, the result
    // is 15 / 40 = 0.375.
    if (timeToWalk <= 0) return 0;
    return std::clamp(timeLeaveCity() / timeToWalk, 0.0, 1.0);
}

// A city that stands twice on the route yields its first place.
int NationWarEnvoyVO::GetCurIndex() const {
    const auto at = std::find(cityList.begin(), cityList.end(), prevCityId);
    return at == cityList.end() ? -1 : static_cast<int>(at - cityList.begin());
}

void NationWarEnvoyVO::cartRoad(std::vector<NWCartRoad*> pieces) {
    cartRoad_ = std::move(pieces);
    SortRoad();
}

// Places come from cityList, so fill it before handing over the pieces, or sort again after
// changing it. With the route 5, 9, 2, pieces starting at 2, 7 and 5 end up as 7 (-1), 5 (0), 2
// (2). Pieces with equal places keep their given order.
void NationWarEnvoyVO::SortRoad() {
    const auto place = [this](const NWCartRoad* piece) {
        const auto at = std::find(cityList.begin(), cityList.end(), piece ? piece->startId : -1);
        // A piece whose start is off the route sorts first, as its index -1 does.
        return at == cityList.end() ? -1 : static_cast<int>(at - cityList.begin());
    };
    std::stable_sort(cartRoad_.begin(), cartRoad_.end(),
                     [&place](const NWCartRoad* a, const NWCartRoad* b) { return place(a) < place(b); });
}

void NationWarEnvoyVO::OnCityChanged(int city) {
    // Set before the figure is told, so that it finds the new city when it reads this record.
    prevCityId = city;
    if (envoy) envoy->OnCityChanged();
}

void NationWarEnvoyVO::Sync() {
    if (envoy) envoy->SyncEnvoyVO();
}

void NationWarBuffVO::FromWord(std::uint32_t word) {
    constexpr int kWordBits = 32;
    // Shifting a 32-bit word by a negative amount or by 32 and more is undefined, so such rows
    // stop here.
    if (config.bitStart < 0 || config.bitStart >= kWordBits || config.bitWidth <= 0) {
        count = 0;
        return;
    }
    // A field at bit 30 of width 4 is cut to width 2, giving mask 3. A field at bit 4 of width 3
    // reads 5 from the word 0x50.
    const int width = std::min(config.bitWidth, kWordBits - config.bitStart);
    // A full-width field needs its own case, since 1u << 32 is undefined.
    const std::uint32_t mask = width >= kWordBits ? ~0u : ((1u << width) - 1u);
    count = static_cast<int>((word >> config.bitStart) & mask);
}

namespace {

void ReplaceAll(std::string& text, std::string_view key, const std::string& by) {
    // The search resumes behind the inserted text, so a replacement that contains the key cannot
    // loop forever.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + by.size()))
        text.replace(at, key.size(), by);
}

} // namespace

std::string GetBuffDescription(const NationWarBuffVO& buff) {
    const NationWarBuffConfig& row = buff.config;
    if (buff.count == 0 && !row.zeroDescription.empty()) return row.zeroDescription;
    // Multiplied in double and shown as the nearest float, so that 0.05 x 3 reads 15%,
    // not the float product's 15.000001%.
    const double total = static_cast<double>(row.value) * buff.count;
    std::string text = row.description;
    // The percent sign is added here, so a description must not carry its own after the
    // placeholder.
    ReplaceAll(text, "[PERCENT]", Utils::ShortestText(static_cast<float>(total * 100.0)) + "%");
    ReplaceAll(text, "[VALUE]", Utils::ShortestText(static_cast<float>(total)));
    return text;
}

} // namespace Vek::Module::NationWar
