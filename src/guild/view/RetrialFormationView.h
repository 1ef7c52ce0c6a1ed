#pragma once
// The guild trial's formation window (menu 162), for the first battle of a level: the
// player places up to six heroes, his own and those his teammates brought, on one of
// his unlocked formations and starts the battle. Opened with the trial team as its
// parameter.

#include "engine/scene/Routine.h"
#include "guild/view/RetrialHeroChoice.h"
#include "heroes/formationview/FormationLayout.h"
#include "ui/framework/Window.h"

#include <array>
#include <map>

namespace Vek::Core::PB {
class FormationConfig;
}
namespace Vek::Module::Battle {
class FormationData;
}

namespace Vek::Module::Guild {

struct GuildViewServices;
class RetrialGroupData;
class RetrialHeroList;

class RetrialFormationView : public Engine::CloneableComponent<RetrialFormationView, UI::Window> {
public:
    static constexpr int kMenuId = 162;
    static constexpr int kMaxHeroes = 6;
    static constexpr int kFullMessage = 151, kEmptyMessage = 150;
    static constexpr UIFormation::FieldPoint center{0.f, 19.f};
    using Chosen = std::array<UIFormation::FormHeroPtr, kMaxHeroes>;
    using Field = std::array<UIFormation::FormHeroPtr, 9>;

    RetrialFormationView() = default;
    RetrialFormationView(const RetrialFormationView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RetrialFormationView"; }

    GuildViewServices* services = nullptr;

    static const std::array<UIFormation::FieldPoint, 9>& formationPoint();

    void InitView();
    void initGroup(const RetrialGroupData& team);
    void UpdateInfo();
    void UpdateArrow();
    void MoveLeft();
    void MoveRight();
    void OnClickHero(const UIFormation::FormHeroPtr& record);
    void UpdateHeroList();
    void UpdateFieldHeroes();
    void UpdateHeroView();
    void ShowPositionEffect();
    void OnConfirm();

    const TrialRecords& listReinforce() const { return listReinforce_; }
    const TrialRecords& listHeroes() const { return listHeroes_; }
    const Chosen& currentHeroes() const { return currentHeroes_; }
    const Field& fieldHeroCache() const { return fieldHeroCache_; }
    int currentIndex() const { return currentIndex_; }
    RetrialHeroList* heroList() const;

protected:
    void Awake() override;

private:
    void AlterFormation();
    // The formation's change: its effect, the markers, then the heroes arriving anew.
    Engine::Routine AlterRoutine();
    void AdjustHeroes();
    // Shows avatar k on the k-th cell with a hero; `before` marks the cells whose hero
    // is new, which play their placement effect.
    void ShowAvatars(const Field* before);
    void Step(int by);

    std::vector<const Core::PB::FormationConfig*> opened_;
    int currentIndex_ = -1;
    const Core::PB::FormationConfig* current_ = nullptr;
    const Battle::FormationData* currentData_ = nullptr;
    std::shared_ptr<RetrialGroupData> groupData_;
    TrialRecords listReinforce_, listHeroes_;
    std::map<std::uint32_t, UIFormation::FormHeroPtr> dictHeroes_;
    Chosen currentHeroes_{};
    Field fieldHeroCache_{};
    int selected_ = 0;
    bool resort_ = false;
    Engine::RoutineHandle alter_;
};

} // namespace Vek::Module::Guild
