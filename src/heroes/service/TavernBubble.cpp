/*
 * Joins two triggers, a change of the token stack and the countdown running out, into one
 * recomputation of the tavern's bubble; checkBubble hooks both up and Stop undoes them.
 */
#include "heroes/service/TavernBubble.h"

#include "heroes/tavern/HeroGrogshopModel.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::Hero {

void TavernBubble::checkBubble() {
    // The old listeners must go first: their ids are overwritten below and could not be removed
    // afterwards.
    Stop();
    const auto model = tavern.lock();
    if (!model) return;
    orderItem_ = model->CommonItem();
    if (orderItem_) itemListener_ = orderItem_->OnItemChange.Add([this] { itemChangeFun(); });
    timeListener_ = model->timeChange.AddListener([this](int secondsLeft) {
        if (secondsLeft < 1) itemChangeFun();
    });
}

void TavernBubble::itemChangeFun() { updateBubble(orderItem_ ? orderItem_->Count() : 0); }

void TavernBubble::updateBubble(std::int64_t count) {
    if (!ports.menuUnlocked || !ports.menuUnlocked(kTavernMenu)) return;
    const auto model = tavern.lock();
    const bool freeGold = model && model->leftTime() < 1 && ports.dungeonLevelPassed &&
                          ports.dungeonLevelPassed(kFreeGoldLevel);
    if (ports.setStructureBubble)
        ports.setStructureBubble(kTavernStructure, kTavernMenu, count > 0 || freeGold ? kAsset : "", 0);
}

void TavernBubble::Stop() {
    // Removal needs the stack and both ids, so they are cleared last; an expired tavern is
    // skipped.
    if (orderItem_) orderItem_->OnItemChange.Remove(itemListener_);
    if (const auto model = tavern.lock()) model->timeChange.RemoveListener(timeListener_);
    orderItem_.reset();
    itemListener_ = 0;
    timeListener_ = 0;
}

} // namespace Vek::Module::Hero
