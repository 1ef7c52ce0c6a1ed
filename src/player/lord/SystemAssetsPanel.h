#pragma once
// The display tab: switches over bits of the game-variable word, a set bit switching
// a feature off. The tab works on a copy of the word taken when it is first set up
// and hands it back each time it hides; only a changed word is stored.

#include "ui/framework/MView.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vek::Module::LordInfo {

class SystemAssetsSetItem;

class SystemAssetsPanel : public Engine::CloneableComponent<SystemAssetsPanel, UI::MView> {
public:
    std::string_view TypeName() const override { return "SystemAssetsPanel"; }

    std::uint32_t gameVar = 0;

    void Init() override;
    void toHide();
    const std::vector<SystemAssetsSetItem*>& Items() const { return items_; }

protected:
    void Awake() override;

private:
    std::vector<SystemAssetsSetItem*> items_;
};

// One display switch over the bit `types` (its mask) of the panel's copy. The
// template names the row "Bit<mask>".
class SystemAssetsSetItem : public Engine::CloneableComponent<SystemAssetsSetItem> {
public:
    std::string_view TypeName() const override { return "SystemAssetsSetItem"; }

    std::uint32_t types = 0;
    SystemAssetsPanel* panel = nullptr;
    bool state = true;

    void Bind(SystemAssetsPanel& owner);
    void checkState(bool on);
    void BtnClick();
};

} // namespace Vek::Module::LordInfo
