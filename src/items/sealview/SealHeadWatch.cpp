/*
 * Wraps seals and their hint watchers in the CommonUI interfaces, so code that knows only those
 * interfaces can follow a hero's seal. A caller gets a handle from findSeal, then passes it back
 * to either Make method, which unwraps the seal and builds a watcher around it. Changes flow
 * outward through listeners that capture raw pointers, so each wrapper detaches its listener when
 * destroyed.
 */
#include "items/sealview/SealHeadWatch.h"

#include "items/seals/SealHintWatchers.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SubSysSeal.h"

namespace Vek::Module::Seal {

namespace {

// A worn seal whose changes reach the head's watcher while it is held.
class WornSeal final : public CommonUI::IWornSeal {
public:
    // The parameter hides the member and is already moved from here, hence this->seal throughout
    // the body.
    explicit WornSeal(std::shared_ptr<SealItem> seal) : seal(std::move(seal)) {
        changes_ = Engine::Subscription(&this->seal->onChange,
                                        this->seal->onChange.AddListener([this] { onChange(); }));
    }
    ~WornSeal() override { changes_.Remove(); }
    WornSeal(const WornSeal&) = delete;
    WornSeal& operator=(const WornSeal&) = delete;

    bool HasWeakUpConfig() const override { return seal->sealWeakUpConfig() != nullptr; }

    const std::shared_ptr<SealItem> seal;

private:
    Engine::Subscription changes_;
};

class Hint final : public CommonUI::ISealHintWatcher {
public:
    explicit Hint(std::unique_ptr<SealHintWatcher> watcher) : watcher_(std::move(watcher)) {
        watcher_->onChange = [this](bool hit) { onChange(hit); };
    }
    // Cleared before watcher_ is destroyed, so nothing it raises while going down can call into a
    // half-destroyed Hint.
    ~Hint() override { watcher_->onChange = nullptr; }
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    bool isHit() const override { return watcher_->isHit(); }

private:
    std::unique_ptr<SealHintWatcher> watcher_;
};

std::shared_ptr<SealItem> SealOf(const std::shared_ptr<CommonUI::IWornSeal>& worn) {
    // A null handle, or one of another IWornSeal class, fails the cast and yields null.
    const auto* held = dynamic_cast<const WornSeal*>(worn.get());
    return held ? held->seal : nullptr;
}

} // namespace

SealHeadWatch::SealHeadWatch(SealManager* manager, Inventory::ItemModel* items, SealPosChange* posChange)
    : manager_(manager), items_(items) {
    if (posChange)
        position_ = Engine::Subscription(
            posChange, posChange->AddListener([this](int position) { sealPosChange(position); }));
    // The newest instance takes over; the destructor clears the pointer only if it still names
    // itself, so destroying an older one leaves the newer in place.
    installed = this;
}

SealHeadWatch::~SealHeadWatch() {
    position_.Remove();
    if (installed == this) installed = nullptr;
}

std::shared_ptr<CommonUI::IWornSeal> SealHeadWatch::findSeal(std::uint32_t heroUid) const {
    auto seal = SubSysSeal::findSeal(static_cast<int>(heroUid));
    // Each call makes a fresh handle; two handles for one hero share the same SealItem.
    return seal ? std::make_shared<WornSeal>(std::move(seal)) : nullptr;
}

std::shared_ptr<CommonUI::ISealHintWatcher> SealHeadWatch::MakeUpgradesWatcher(
    const std::shared_ptr<CommonUI::IWornSeal>& worn) {
    auto seal = SealOf(worn);
    // items_ is dereferenced below, so it must be set; manager_ is handed on as a pointer.
    if (!seal || !items_) return nullptr;
    return std::make_shared<Hint>(
        std::make_unique<SealUpgradesWatcher>(std::move(seal), manager_, *items_, Watcher::WatcherAction()));
}

std::shared_ptr<CommonUI::ISealHintWatcher> SealHeadWatch::MakeWeakUpWatcher(
    const std::shared_ptr<CommonUI::IWornSeal>& worn) {
    auto seal = SealOf(worn);
    if (!seal || !items_) return nullptr;
    return std::make_shared<Hint>(
        std::make_unique<SealWeakUpWatcher>(std::move(seal), manager_, *items_, Watcher::WatcherAction()));
}

} // namespace Vek::Module::Seal
