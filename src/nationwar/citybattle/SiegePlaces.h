#pragma once
// The places of a city-battle stage. A row has four scene points (0 the fighting spot at
// the front, 1 and 2 the waiting places, 3 the entry point) and three unit slots (0 the
// fighter, 1 and 2 the waiting units); a side has three rows, row 0 first.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "nationwar/citybattle/SiegeUnit.h"

#include <array>
#include <vector>

namespace Vek::Module::NationWar {

class SiegeRow : public Engine::CloneableComponent<SiegeRow> {
public:
    static constexpr int kAnchors = 4, kSlots = 3;
    enum Anchor : int { kFightSpot = 0, kFirstWait = 1, kSecondWait = 2, kEntry = 3 };

    SiegeRow() = default;
    SiegeRow(const SiegeRow& other) : CloneableComponent(other), anchors(other.anchors) {}
    std::string_view TypeName() const override { return "SiegeRow"; }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (Engine::GameObject*& anchor : anchors) anchor = map.Map(anchor);
    }

    // The anchors of a row the scene did not give: its children "anchor0" to "anchor3".
    std::vector<Engine::GameObject*> anchors;
    // Empty until the stage first fills it; a gone unit reads as none.
    std::vector<Engine::Ref<SiegeUnit>> players;

    Engine::GameObject* Anchor(int index) const {
        return index >= 0 && index < static_cast<int>(anchors.size()) ? anchors[std::size_t(index)] : nullptr;
    }
    SiegeUnit* At(int slot) const {
        return slot >= 0 && slot < static_cast<int>(players.size()) ? players[std::size_t(slot)].Get()
                                                                    : nullptr;
    }
    void Put(int slot, SiegeUnit* unit) {
        if (slot >= 0 && slot < static_cast<int>(players.size())) players[std::size_t(slot)] = unit;
    }

protected:
    void Awake() override;
};

class SiegeSide : public Engine::CloneableComponent<SiegeSide> {
public:
    SiegeSide() = default;
    SiegeSide(const SiegeSide& other) : CloneableComponent(other), rows(other.rows) {}
    std::string_view TypeName() const override { return "SiegeSide"; }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (SiegeRow*& row : rows) row = map.Map(row);
    }

    // The rows the scene did not give: its children "row0" to "row2".
    std::array<SiegeRow*, 3> rows{};

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
