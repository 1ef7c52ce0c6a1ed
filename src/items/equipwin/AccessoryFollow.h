#pragma once
// The refine and battle-point hooks one view holds on the accessory it shows: moving to
// another accessory takes its handlers off the previous one, so a page and the tempering
// window can follow the same accessory side by side.

#include "items/accessories/AccessoryItem.h"

#include <functional>
#include <memory>

namespace Vek::Module::Inventory {

class AccessoryFollow {
public:
    struct Handlers {
        std::function<void()> refineTemp;
        std::function<void()> refineReplace;
        std::function<void()> battlePointChange;
    };

    AccessoryFollow() = default;
    AccessoryFollow(const AccessoryFollow&) = delete;
    AccessoryFollow& operator=(const AccessoryFollow&) = delete;
    ~AccessoryFollow() { Follow(nullptr, {}); }

    // Follows `accessory` (none: follows nothing) with the given handlers; empty ones are
    // not added.
    void Follow(std::shared_ptr<AccessoryItem> accessory, Handlers handlers) {
        if (accessory_) {
            accessory_->OnRefineTemp.Remove(tempId_);
            accessory_->OnRefineReplace.Remove(replaceId_);
            accessory_->OnBattlePointChange.Remove(pointId_);
        }
        tempId_ = replaceId_ = pointId_ = 0;
        accessory_ = std::move(accessory);
        if (!accessory_) return;
        if (handlers.refineTemp) tempId_ = accessory_->OnRefineTemp.Add(std::move(handlers.refineTemp));
        if (handlers.refineReplace)
            replaceId_ = accessory_->OnRefineReplace.Add(std::move(handlers.refineReplace));
        if (handlers.battlePointChange)
            pointId_ = accessory_->OnBattlePointChange.Add(std::move(handlers.battlePointChange));
    }

    const std::shared_ptr<AccessoryItem>& Accessory() const { return accessory_; }

private:
    std::shared_ptr<AccessoryItem> accessory_;
    int tempId_ = 0, replaceId_ = 0, pointId_ = 0;
};

} // namespace Vek::Module::Inventory
