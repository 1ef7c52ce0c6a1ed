#pragma once
// The squad order window (menu 869): a scripts' feature names the heroes that may be
// chosen, the current squad, the largest squad size and the formations to offer; the
// player arranges the squad on the field like a formation and confirms it, which hands
// the squad word back to the scripts. It works on template heroes and never talks to
// the server. Opened with a SquadOrderRequest as its first parameter.

#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/FormationLayout.h"
#include "heroes/formationview/FormationSwitch.h"
#include "heroes/formationview/SquadOrder.h"
#include "heroes/formationview/SquadWord.h"
#include "ui/framework/Hook.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::UIFormation {

class FormationAvatar;
class FormationHeadIcon;

class AdjustFormationView : public Engine::CloneableComponent<AdjustFormationView, UI::Window> {
public:
    static constexpr int kMenuId = 869;
    static constexpr int kAvatars = SquadWord::kMaxMembers;
    static constexpr FieldPoint center{0.f, 19.f};
    static constexpr const char* kHint = "进入战斗阶段时，自动保存为防守阵容";

    AdjustFormationView() = default;
    AdjustFormationView(const AdjustFormationView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AdjustFormationView"; }

    // Raised with the squad word on confirm.
    UI::Multicast<std::uint64_t> closeAdjustAction;

    static const std::array<FieldPoint, 9>& formationPoint();
    void Init() override;
    void InitView();
    void UpdateHeroList();
    void OnClickHero(FormationHeadIcon* icon);
    void OnConfirm();
    void MoveLeft();
    void MoveRight();
    // Offered to the scripts' features: the account level changed (the model's open
    // formations are offered), or the roster did (the list is drawn again).
    void ChangeLevel();
    void ChangeHeroList();

    const SquadOrder& squad() const { return squad_; }
    FormationAvatar* avatar(int i) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh(const Field* before);
    void AlterFormation(int index);
    void ShowField(const Field* before);
    void UpdateArrow();
    void SetPages();
    void ShowPositionEffect();
    void Message(int id) const;

    SquadOrder squad_;
    // The listener of the shown opening's close function on closeAdjustAction, 0 for none.
    int openingClose_ = 0;
    std::vector<FormationHeadIcon*> icons_;
    FormationSwitch switch_;
};

} // namespace Vek::Module::UIFormation
