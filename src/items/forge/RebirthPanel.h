#pragma once
// The rebirth panel, the fifth panel of the furnace window: the rebirth window's work
// without the accessory heroes, keeping its title and its mode between showings. It
// handles replies only while shown.

#include "engine/scene/Component.h"
#include "items/forge/RebirthFront.h"

namespace Vek::Module::Forge {

class RebirthPanel : public Engine::CloneableComponent<RebirthPanel> {
public:
    RebirthPanel() = default;
    RebirthPanel(const RebirthPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RebirthPanel"; }

    void ResetView(int mode) { front_.ResetView(mode); }
    void OnClickRebirth() { front_.OnClickRebirth(); }
    void HeroRevive(std::uint32_t /*uid*/) { front_.HeroRevive(); }
    void OpenShow() { isOpen_ = true; }
    void SetHid() { isOpen_ = false; }
    bool IsOpen() const { return isOpen_; }
    RebirthFront& Front() { return front_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RebirthFront front_;
    bool isOpen_ = false;
};

} // namespace Vek::Module::Forge
