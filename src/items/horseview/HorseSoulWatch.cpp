/*
 * Answers the red point's questions about a hero's horse and the pack's souls, turning soul items
 * into small SoulInfo records. The constructor listens for pack and horse-position changes, passes
 * both on to the watchers and installs the object as the current one; the destructor undoes these
 * steps. HeroHasHorse hands out a wrapper around the shared relation, while PackSouls copies the
 * souls as they are at the call.
 */
#include "items/horseview/HorseSoulWatch.h"

#include "items/core/ItemSignals.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/SubSysHorseSoul.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {

CommonUI::SoulInfo InfoOf(const HorseSoulItem& soul) {
    return {.info = soul.SoulType(), .color = soul.Color(), .experiments = soul.experiments};
}

// A relation read live, so a soul fitted after the lookup is compared too.
class RelationHorse final : public CommonUI::IHeroHorse {
public:
    explicit RelationHorse(std::shared_ptr<HeroHorse> relation) : relation_(std::move(relation)) {}
    // The smaller number wins, so a caller walking the slots stays inside the fixed soul array.
    int soulSlots() const override { return std::min(relation_->soulSlots, HeroHorse::EQ_SLOTS); }
    std::optional<CommonUI::SoulInfo> SoulAt(int slot) const override {
        if (slot < 0 || slot >= HeroHorse::EQ_SLOTS) return std::nullopt;
        const auto soul =
            std::dynamic_pointer_cast<HorseSoulItem>(relation_->HorseSouls()[static_cast<std::size_t>(slot)]);
        return soul ? std::optional(InfoOf(*soul)) : std::nullopt;
    }

private:
    std::shared_ptr<HeroHorse> relation_;
};

} // namespace

HorseSoulWatch::HorseSoulWatch(SubSysHorseSoul* souls, Inventory::PackChangeSignal* packChange)
    : souls_(souls) {
    if (packChange)
        pack_ = Engine::Subscription(packChange, packChange->AddListener([this] { packChangeSignal(); }));
    HeroHorse::onHorsePositionChangeSuccess.Add(
        this, [this](bool, const std::shared_ptr<HorseItem>&) { onHorsePositionChangeSuccess(); });
    installed = this;
}

HorseSoulWatch::~HorseSoulWatch() {
    HeroHorse::onHorsePositionChangeSuccess.Remove(this);
    pack_.Remove();
    // A newer watch may have taken the place since, so only the one still installed clears it.
    if (installed == this) installed = nullptr;
}

std::shared_ptr<CommonUI::IHeroHorse> HorseSoulWatch::HeroHasHorse(std::uint32_t heroId) const {
    auto relation = HeroHorse::HeroHasHorse(static_cast<int>(heroId));
    // A relation without a horse counts as no horse, so callers need to check just the returned
    // pointer.
    if (!relation || !relation->horse) return nullptr;
    return std::make_shared<RelationHorse>(std::move(relation));
}

std::vector<CommonUI::SoulInfo> HorseSoulWatch::PackSouls() const {
    std::vector<CommonUI::SoulInfo> pack;
    if (souls_ == nullptr) return pack;
    for (const Inventory::ItemPtr& item :
         souls_->GetPackItem(false, false, true, Inventory::PackSortType::Pack_Soul))
        if (const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(item)) pack.push_back(InfoOf(*soul));
    return pack;
}

} // namespace Vek::Module::Horse
