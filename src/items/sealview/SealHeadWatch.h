#pragma once
// The seal side of the red point on hero heads: the seal a hero wears, its rise and
// awakening watchers, and the seal position notice passed on to the watchers. While one
// exists it is what the watchers on head templates use.

#include "engine/inject/Signal.h"
#include "widgets/icons/SoulWatchers.h"

namespace Vek::Module::Inventory {
class ItemModel;
}

namespace Vek::Module::Seal {

class SealManager;
class SealPosChange;

class SealHeadWatch final : public CommonUI::ISealWatchServices {
public:
    SealHeadWatch(SealManager* manager, Inventory::ItemModel* items, SealPosChange* posChange);
    ~SealHeadWatch() override;
    SealHeadWatch(const SealHeadWatch&) = delete;
    SealHeadWatch& operator=(const SealHeadWatch&) = delete;

    std::shared_ptr<CommonUI::IWornSeal> findSeal(std::uint32_t heroUid) const override;
    std::shared_ptr<CommonUI::ISealHintWatcher> MakeUpgradesWatcher(
        const std::shared_ptr<CommonUI::IWornSeal>& seal) override;
    std::shared_ptr<CommonUI::ISealHintWatcher> MakeWeakUpWatcher(
        const std::shared_ptr<CommonUI::IWornSeal>& seal) override;

private:
    SealManager* manager_;
    Inventory::ItemModel* items_;
    Engine::Subscription position_;
};

} // namespace Vek::Module::Seal
