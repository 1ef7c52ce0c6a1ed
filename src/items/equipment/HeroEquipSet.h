#pragma once
// Which pieces of which item sets every hero wears: per hero uid a list of (set id,
// piece mask) pairs, bit p for the worn piece whose item row has set place p. Rebuilt
// from the worn slots at game start, kept up by the equipment sub-system after that,
// and turned into the set bonuses of a hero's equipment list.

#include "core/IModel.h"
#include "items/core/ItemTableRows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

class Item;
class SubSysEquipment;

class HeroEquipSet final : public Core::IModel {
public:
    using Pair = std::pair<int, int>;
    using Pairs = std::vector<Pair>;

    Core::ConfigManager* configManager = nullptr;
    const ItemSetConfigSet* setConfig = nullptr;
    const SubSysEquipment* equipment = nullptr;

    void Inject(Engine::Injector& injector);
    // Fetches the item-set table (loaded before the start-up services run).
    void Initialize() override;
    void Cleanup() override;
    // The lists stay until the next game start counts them anew.
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    // Forgets every list and makes one per given hero from what it wears.
    void InitData(const std::vector<std::uint32_t>& heroes);
    void Arm(std::uint32_t heroUid, const std::shared_ptr<Item>& item);
    void Disarm(std::uint32_t heroUid, const std::shared_ptr<Item>& item);
    int SetInfo(std::uint32_t heroUid, int setId) const;
    int SetCount(std::uint32_t heroUid, int setId) const;
    // How many pieces the hero wears with signet type `type` at level `level` or higher.
    int SignetSetInfo(std::uint32_t heroUid, int type, int level) const;
    const Pairs* AllSet(std::uint32_t heroUid) const;
    // The bonus attributes of every set of which the hero wears two pieces or more.
    std::vector<std::shared_ptr<Props::Prop>> Properties(std::uint32_t heroUid) const;

private:
    static int SetIdOf(const std::shared_ptr<Item>& item);
    static int PieceBit(const Item& item);
    void EqSet(std::uint32_t heroUid, Pairs& list) const;
    static void IncSet(Pairs& list, int setId, const Item& item);
    static void DecSet(Pairs& list, int setId, const Item& item);

    Core::InitState status_ = Core::InitState::None;
    std::map<std::uint32_t, Pairs> eqset_;
};

} // namespace Vek::Module::Inventory
