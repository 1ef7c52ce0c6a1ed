#pragma once
// The owned heroes shown as items, one adapter per hero uid, made on first use. The roster
// hands out the hero as it stands at each call; the adapter of its uid takes on the newer
// picture, so a hero shown again shows its present stars, colour and potential.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {

class AdapterHeroItem;
class ItemFactory;
struct HeroInfo;

class HeroItemAdapter {
public:
    ItemFactory* factory = nullptr;

    std::shared_ptr<AdapterHeroItem> Adapt(const std::shared_ptr<HeroInfo>& hero);
    std::vector<std::shared_ptr<AdapterHeroItem>> Adapt(
        const std::vector<std::shared_ptr<HeroInfo>>& heroes,
        const std::function<bool(const HeroInfo&)>& predicate = {});
    void Remove(std::uint32_t uid) { heroes.erase(uid); }
    void Clear() { heroes.clear(); }

    std::map<std::uint32_t, std::shared_ptr<AdapterHeroItem>> heroes;
};

} // namespace Vek::Module::Inventory
