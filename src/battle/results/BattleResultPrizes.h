#pragma once
// The loot row of a result panel, or its row of shortcut buttons to other windows: a
// won battle (and a lost PvP battle that carried loot) shows its loot icons, a lost
// battle otherwise the shortcuts. Each entry fades in after the one before.

#include "core/Hook.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Battle {

class BattleResultPanel;
class BattleResultVO;

class BattleResultPrizes : public Engine::CloneableComponent<BattleResultPrizes> {
public:
    static constexpr const char* kContainerPath = "Container";
    static constexpr const char* kItemTemplatePath = "ItemTemplate";
    // The shortcut buttons, each named "Menu<menu id>" with its caption in the template.
    static constexpr const char* kMenusPath = "Menus";
    static constexpr const char* kLabelPath = "Label";
    static constexpr int kIconSize = 62;
    static constexpr int kPvP = 1;

    BattleResultPrizes() = default;
    BattleResultPrizes(const BattleResultPrizes& other) : CloneableComponent(other) {}

    // The item of a packed item word (the item factory), or none when the tables do not know it.
    static Core::Hook<std::shared_ptr<CommonUI::Item>(std::uint64_t)> itemOf;
    // Opens a shortcut's window (through the menu cache).
    static Core::Hook<void(int menuId)> openMenu;

    const BattleResultVO* vo = nullptr;
    BattleResultPanel* panel = nullptr;
    float delyTimer = 0.2f;
    float duration = 0.2f;
    std::vector<Engine::GameObject*> itemList;
    std::vector<Engine::GameObject*> menuList;
    // The shortcut buttons' menu ids and captions, read from the template's buttons.
    std::vector<int> openPanels;
    std::vector<std::string> openPanelNames;

    void SetBattleResult(const BattleResultVO& result, int type);
    void ShowGetItems();
    void ShowMenuBtn();
    void ClearPrizes();
    std::string_view TypeName() const override { return "BattleResultPrizes"; }

protected:
    void Awake() override;
    void OnDestroy() override { vo = nullptr; }

private:
    Engine::GameObject* container_ = nullptr;
    Engine::GameObject* itemTemplate_ = nullptr;
    Engine::GameObject* menus_ = nullptr;
    std::vector<Engine::GameObject*> menuTemplates_;
    void FadeIn(Engine::GameObject* entry, int index);
};

} // namespace Vek::Module::Battle
