#pragma once
// The equipment window's first page: the worn piece's picture with its signet effect,
// name, battle point, up to four attribute rows and its jewel sockets laid out by
// socket count, with the take-off, replace, evolve and signet buttons. It follows the
// piece's changes and the slot's replace mark.

#include "items/equipwin/SocketPage.h"

#include <array>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Inventory {

class EquipmentItem;

class EquipProp : public Engine::CloneableComponent<EquipProp, SocketPage> {
public:
    static constexpr int STR_ENHANCE = 462, STR_ENHANCE_LEVEL = 463, STR_EQUIP_GRADE = 465, STR_BASE = 468;
    static constexpr int kEvolveLevelConst = 601, kSignetLevelConst = 1200, kSignetOff = 9999;
    static constexpr int kNothingBetterMessage = 134;
    static constexpr int kRows = 4;
    static constexpr int kBattlePointCentre = 202;

    EquipProp();
    EquipProp(const EquipProp& other);
    std::string_view TypeName() const override { return "EquipProp"; }

    using BaseEquipPage::Source;
    void Source(ItemPtr item) override;
    void UpdateData() override;
    void UpdateWithCheckJewel() override;
    void OnAlter() override;
    void UpdateView();
    void ClickAlter();
    bool CheckAlter() const;

protected:
    void Awake() override;
    void OnStateChange() override;

private:
    bool CheckSource();
    void ShowRows(EquipmentItem& item);
    // The picture and its signet effect.
    void ShowPicture(const EquipmentItem& item) const;
    void PlaceBattlePoint(int gap);
    bool EvolveShown(const EquipmentItem& item) const;

    int redopen_ = 0;
    int signetMinimumLevel_ = 0;
    Engine::Ref<Engine::GameObject> disarmBtn_, alterBtn_, evolveBtn_, SignetBtn;
    // The four attribute rows: caption and value.
    std::array<Engine::Ref<Engine::UILabel>, kRows> infoName_, infoValue_;
};

} // namespace Vek::Module::Inventory
