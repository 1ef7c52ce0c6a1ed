#pragma once
// The task window's tab strip: national (1), personal (2) and event (3) tasks. The event
// tab is left out while constant 348 holds 9999.

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Vek::Module::NationWar {

class NWTabelBtn;

class NWTabelList : public Engine::CloneableComponent<NWTabelList> {
public:
    static constexpr int kEventSwitch = 348, kEventHidden = 9999;

    NWTabelList() = default;
    NWTabelList(const NWTabelList& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWTabelList"; }

    std::function<void(std::int32_t tab)> TabelClick;

    void Hook();
    // The three tabs' clicks: each selects its own tab and reports its number.
    void NationClickBtn() { Click(1); }
    void MyselfClickBtn() { Click(2); }
    void EvtClickBtn() { Click(3); }
    void SetTabel(std::int32_t type);
    void SetRedPoint(std::int32_t type, bool show);
    void remvoe();
    NWTabelBtn* Tab(std::int32_t type) const;

private:
    void Click(std::int32_t type);
};

} // namespace Vek::Module::NationWar
