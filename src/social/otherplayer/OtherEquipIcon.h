#pragma once
// One icon of the other-equipment window: the shared item icon, showing an equipment
// piece or an accessory, with the parts of the own equipment window's icon that stay
// hidden here ("eqable", "label", "dotSprite", "arrowSprite"), and a click that goes to
// the actions added to it.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class Item;
class ItemIcon;
} // namespace Vek::Module::CommonUI

namespace Vek::Module::OtherPlayer {

class OtherEquipIcon final : public Engine::CloneableComponent<OtherEquipIcon> {
public:
    static constexpr const char* kIconPath = "icon";
    std::string_view TypeName() const override { return "OtherEquipIcon"; }

    const std::shared_ptr<CommonUI::Item>& Source() const { return source; }
    void Source(std::shared_ptr<CommonUI::Item> item);
    void signetShow(bool shown);
    bool Selected() const;
    void Selected(bool selected);
    void AddOnClick(std::function<void(OtherEquipIcon&)> action);

protected:
    void Awake() override;
    void Start() override;

private:
    CommonUI::ItemIcon* Icon() const;

    std::shared_ptr<CommonUI::Item> source;
    bool signetshow = false;
    std::vector<std::function<void(OtherEquipIcon&)>> onClick;
};

} // namespace Vek::Module::OtherPlayer
