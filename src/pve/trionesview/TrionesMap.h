#pragma once
// A triones tier's map (the component on the root of the tier's map template) and the
// bosses standing on it. The map places the tier's five bosses (beaten, the next one
// selected with its name, the ones ahead bare), scrolls to the next boss inside its
// panel and opens the boss window when the next boss is clicked.

#include "pve/triones/TrionesTables.h"
#include "ui/framework/MView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class HeroConfig;
}
namespace Vek::Module::CommonUI {
class UIAvatar;
}

namespace Vek::Module::Triones {

struct TrionesTier;
class TrionesMap;

// One boss: the figure "hero", the boss as a hero, with its troop around it (the figures
// under "soldiers", the same hero as soldiers); "titleBack", "stateLabel", "nameLabel"
// and "select"; a click tells the map.
class TrionesUnit : public Engine::CloneableComponent<TrionesUnit, UI::MView> {
public:
    static constexpr int kPrefixJoinText = 128;

    TrionesUnit() = default;
    TrionesUnit(const TrionesUnit& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrionesUnit"; }

    TrionesMap* map = nullptr;
    // Taken from the template when the unit wakes.
    CommonUI::UIAvatar* hero = nullptr;
    std::vector<CommonUI::UIAvatar*> soldiers;

    void InitUnit(const Core::PB::HeroConfig* config, int state, int step, const std::string& prefix);
    // `level` - step: 1 or more beaten, 0 the next boss, below 0 ahead.
    void UpdateState(int state);
    int Index() const { return step_; }
    bool Select() const { return isel_; }
    void Select(bool flag);

protected:
    void Awake() override;

private:
    int step_ = 0;
    bool isel_ = false;
};

class TrionesMap : public Engine::CloneableComponent<TrionesMap, UI::MView> {
public:
    static constexpr int kBossMenu = 181;
    static constexpr int kNotAheadMessage = 702;

    TrionesMap() = default;
    TrionesMap(const TrionesMap& other) : CloneableComponent(other), backName(other.backName) {}
    std::string_view TypeName() const override { return "TrionesMap"; }

    // The picture under the map's units, named on the template.
    std::string backName;

    // Set by the map window.
    Engine::GameObject* panel = nullptr;
    int mapId = -1;
    std::function<void()> OnTierPass;

    void InitView();
    void InitTier(const TrionesTier& tier);
    void UpdateLevel(bool checkpass);
    void TrionesLookAt(int focus);
    void OnClickUnit(const TrionesUnit& unit);

    const std::vector<Engine::Ref<TrionesUnit>>& units() const { return units_; }

protected:
    void Awake() override;

private:
    // The tier as the model holds it now (the one handed over when the model has none).
    const TrionesTier& Tier() const;

    std::vector<Engine::Ref<TrionesUnit>> units_;
    std::shared_ptr<TrionesTier> tier_;
    bool inited_ = false;
};

} // namespace Vek::Module::Triones
