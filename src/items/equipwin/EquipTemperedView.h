#pragma once
// The tempering window (menu 115): the piece's current refine attributes, each with a
// lock the grade allows so many of, the pending result of the last temper beside them
// with arrows against the current rows, the material and gold of the next temper, and
// the temper, replace and close buttons. Replacing high-colour unlocked rows and
// closing over a pending result ask first; closing discards the pending result.

#include "engine/inject/Signal.h"
#include "items/equipwin/EquipTemperedProp.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Inventory {

class EquipTemperedView : public Engine::CloneableComponent<EquipTemperedView, UI::Window> {
public:
    static constexpr int kMenuId = 115;
    static constexpr int kRuleType = 11;
    static constexpr int kMaterialConst = 651, kGoldConst = 652, kLockConst = 653, kTempersConst = 656;
    static constexpr int kAskDiscardMessage = 770, kAskReplaceMessage = 774;
    static constexpr int kHighColour = 7;
    static constexpr float kSuccessDelay = 1.5f, kClearDelay = 0.9f, kRestartDelay = 1.f;

    EquipTemperedView();
    EquipTemperedView(const EquipTemperedView& other);
    ~EquipTemperedView() override;
    std::string_view TypeName() const override { return "EquipTemperedView"; }

    // Rebuilds the rows of one refine group of the piece under `container` from the row
    // template; an empty place of the group makes no row.
    static void UpdatePropPanel(TemperRows& rows, EquipmentItem& equipment, int group, bool lockable,
                                Engine::GameObject* container, Engine::GameObject* rowTemplate, bool emerge,
                                bool showMax);

    static void ClearPropPanel(TemperRows& rows, Engine::GameObject* container);

    void InitView(std::shared_ptr<EquipmentItem> equipment);
    void UpdateView(bool firstTime);
    void OnTemper();
    void OnReplace();
    // Closes, asking first and discarding the pending result when there is one.
    void Hide() override;
    // Closes without asking.
    void HideThis();
    void OnRuleBtnDown();
    void TemperComplete(bool success);
    void ReplaceComplete(bool success);
    bool LockProp();
    void UnLockProp();

    int LockNum() const { return lockNum_; }
    std::uint32_t LockMask() const;
    const TemperRows& OldProps() const { return oldProps_; }
    const TemperRows& NewProps() const { return newProps_; }

protected:
    void Awake() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void DeferShow();
    void SetArrows();
    void PlaceBattlePoint();
    void ShowBattlePoint();
    void SendConfirm(bool replace);
    std::int32_t LockGold() const;
    void SetLabel(const std::string& path, const std::string& text) const;
    void ShowChild(const std::string& path, bool shown) const;
    Engine::GameObject* Child(const std::string& path) const;

    Engine::Ref<Engine::UILabel> consumeLabel_, lockConsumeLabel_, ingredientLabel_, battlePoint_,
        battlePointGetWidth_;
    Engine::Ref<Engine::GameObject> temperBtn_, replaceBtn_, successSprite_;
    // The grids of the current rows and of the pending rows.
    Engine::Ref<Engine::GameObject> containerProp_, containPropTemp_;
    std::shared_ptr<EquipmentItem> equip_;
    TemperRows oldProps_;
    TemperRows newProps_;
    int lockNum_ = 0;
    bool lockBtn_ = false;
    Engine::ListenerId temperId_ = 0, replaceId_ = 0;
};

} // namespace Vek::Module::Inventory
