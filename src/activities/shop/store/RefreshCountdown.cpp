/*
 * Looks each label up by its path on every call and skips a missing bar or label. The number label
 * is written only at the limit.
 */
#include "activities/shop/store/RefreshCountdown.h"

#include "activities/shop/store/ShopRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/text/TimeToString.h"

namespace Vek::Module::Shop {

void ShowRefreshCountdown(const Engine::GameObject* bar, MysteriousShopVO& record, int freeLimit,
                          const std::string& timeSuffix) {
    auto setLabel = [bar](const char* path, std::string text) {
        if (auto* label = bar ? bar->GetComponentAt<Engine::UILabel>(path) : nullptr)
            label->text(std::move(text));
    };
    // With a limit of 5, a count of 5 ends the clock and 4 keeps it. A count of 0 keeps it even
    // when the limit is 0.
    if (record.freeFreshNum != 0 && static_cast<int>(record.freeFreshNum) >= freeLimit) {
        setLabel("timeLabel", "");
        setLabel("numBg/numLabel", std::to_string(freeLimit));
        record.onDownSecond = nullptr;
        return;
    }
    setLabel("timeLabel", Utils::TimeToString::ToHHMMSS(record.nextFreshTime) + timeSuffix);
}

} // namespace Vek::Module::Shop
