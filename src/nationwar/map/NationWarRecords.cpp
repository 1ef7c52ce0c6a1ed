#include "nationwar/map/NationWarRecords.h"

#include <algorithm>

namespace Vek::Module::NationWar {

bool NationWarCallVO::inValid() const {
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
    onDeathCDChanged(seconds > 0);
}

void NationWarPlayerVO::food(int value) {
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

bool NationWarEnvoyVO::IsActive() const {
    return std::find(cityList.begin(), cityList.end(), prevCityId) != cityList.end();
}

void NationWarBuffVO::FromWord(std::uint32_t word) {
    const std::uint32_t mask = config.bitWidth >= 32 ? ~0u : ((1u << config.bitWidth) - 1u);
    count = static_cast<int>((word >> config.bitStart) & mask);
}

} // namespace Vek::Module::NationWar
