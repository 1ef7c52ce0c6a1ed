#pragma once
// The formation window (menu 55): the shown formation as a 3 x 3 diamond of avatars, the
// reinforcement hero and the workshop unit beside it, and the player's heroes as head
// icons. Tapping icons edits a working copy of the team; paging switches the formation;
// confirming sends the team change, whose reply closes the window. The window is kept
// between openings: its icons stay, everything else is read again on each show.

#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/FormHeroInfo.h"
#include "heroes/formationview/FormationLayout.h"
#include "heroes/formationview/FormationSwitch.h"
#include "ui/framework/Window.h"
#include "widgets/icons/VoiceLine.h"

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::UIFormation {

class FormationAvatar;
class FormationHeadIcon;
struct FormationWindowServices;

class FormationMediator;

class FormationView : public Engine::CloneableComponent<FormationView, UI::Window> {
public:
    static constexpr int kMenuId = FormationModel::kFormationMenu;
    static constexpr int kTeamFullMessage = 151, kChiefMessage = 152, kDissolveMessage = 664;
    static constexpr FieldPoint center{0.f, 25.f};
    static constexpr const char* kScrollPath = "scroll";
    static constexpr const char* kHeadTemplatePath = "scroll/headTemplate";
    // Head icons are named for the hero id they show.
    static std::string HeadName(int heroId) { return "Head" + std::to_string(heroId); }

    FormationView();
    FormationView(const FormationView& other);
    ~FormationView() override;
    std::string_view TypeName() const override { return "FormationView"; }

    FieldPoint extraPoint{-197.f, -68.f};
    FieldPoint extraPadding{100.f, -50.f};

    static const std::array<FieldPoint, 9>& formationPoint();

    void Init() override;
    virtual void InitView();
    virtual void UpdateInfo();
    virtual void UpdateArrow();
    virtual void UpdateFieldHeroes();
    virtual void UpdateHeroView();
    virtual void LayoutExtra();
    virtual void ShowPositionEffect();
    virtual void UpdateHeroList();
    virtual void OnClickHero(FormationHeadIcon* icon);
    virtual void OnConfirm();
    void MoveLeft();
    void MoveRight();
    void ChangeLevel();
    void MainChange();
    void OnClickDisrelief();
    // The guide's highlight views point at the head icon of their variable id.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;

    int currentIndex() const { return currentIndex_; }
    const Core::PB::FormationConfig* current() const { return current_; }
    const Team& currentHeroes() const { return currentHeroes_; }
    const Field& fieldHeroCache() const { return fieldHeroCache_; }
    const std::vector<HeroPtr>& listHeroes() const { return listHeroes_; }
    const std::vector<FormationHeadIcon*>& icons() const { return icons_; }
    FormationAvatar* avatar(int i) const;
    FormationAvatar* reinforceAvatar() const;
    FormationAvatar* siegeAvatar() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    FormationModel* Model() const;
    void AdjustHeroes();
    void ShowFieldAvatars(const Field* before);
    void WriteBattlePoints();
    void SetPages();
    void AlterFormation();
    void ReadPairing();
    void ReadWorkshop();
    void PlayVoice(const Hero::HeroInfo& hero);
    Engine::GameObject* Part(const std::string& path) const;

    int currentIndex_ = -1;
    const Core::PB::FormationConfig* current_ = nullptr;
    const Battle::FormationData* currentData_ = nullptr;
    std::vector<const Core::PB::FormationConfig*> opened_;
    Team currentHeroes_{};
    bool resort_ = false;
    std::vector<HeroPtr> listHeroes_;
    std::vector<FormationHeadIcon*> icons_;
    std::vector<FormHeroPtr> records_;
    std::bitset<256> bitTable_;
    Field fieldHeroCache_{};
    HeroPtr chief_, reinfor_, siegeInfo_;
    int siegeLevel_ = 0;
    std::string siegeName_;
    std::unique_ptr<FormationMediator> mediator_;
    FormationSwitch switch_;
    CommonUI::VoiceLine voice_{"FormationVoice"};
    std::string oldKey_; // the voice line last asked for: a hero tapped again stays silent
};

} // namespace Vek::Module::UIFormation
