#pragma once
// The refine window (menu 269): the armed horse, the cost horse picked from the pack
// (menu 268) and the material its refine takes, the refine request, and the candidate the
// server rolls, which the player keeps or discards. While a candidate is pending only
// keep and discard are offered; a refused keep or discard releases the window with the
// pair still on offer.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Horse {

class HorseConcisePorperty;
class HorseItem;

class HorseConciseView : public Engine::CloneableComponent<HorseConciseView, UI::Window> {
public:
    static constexpr int kMenuId = 269, kCostPickerMenu = 268, kNewHorseMenu = 137;
    static constexpr int kMaterialConst = 701;
    static constexpr int kNoCostHorseMessage = 364, kMaterialShortMessage = 368;
    static constexpr int kNoPlainCostMessage = 367, kNoSkillCostMessage = 1055;
    static constexpr int kGuideText = 722, kHeldText = 723, kFiveStarText = 724, kFourStarText = 725,
                         kCloseText = 131;
    static constexpr const char* kSkillGuideKey = "horseGuid";
    static constexpr float kRevealSeconds = 2.5f;
    static constexpr int kCostPictureInset = 4;
    static constexpr const char* kPlainTitleKey = "horseConcise";
    static constexpr int kPlainTitleSpacing = 25;
    // Where the keep and discard pair, the refine button and the body block sit: entry 0
    // without a title, entry 1 with one.
    static constexpr std::array<Engine::Vector3, 2> towBtnVecArr{
        {{-183.f, -239.f, 0.f}, {-183.f, -250.2f, 0.f}}};
    static constexpr std::array<Engine::Vector3, 2> oneBtnVecArr{{{1.f, -239.f, 0.f}, {1.f, -250.2f, 0.f}}};
    static constexpr std::array<Engine::Vector3, 2> gameObjVecArr{{{1.f, 30.f, 0.f}, {1.f, 11.4f, 0.f}}};

    // The material pair (of constant 701) an armed horse's refine takes: 0 for four stars
    // without a second skill, 1 for five stars without one, 2 for any other.
    static int MaterialPair(int stars, int secSkill);
    // Stars a cost horse needs: five for an armed horse with a second skill that has its
    // row, else four.
    static int CostStars(int secSkill, bool secSkillRow);
    // A cost horse: exactly the stars asked, orange.
    static bool IsCostHorse(const HorseItem& horse, int stars);

    HorseConciseView();
    HorseConciseView(const HorseConciseView& other);
    ~HorseConciseView() override;
    std::string_view TypeName() const override { return "HorseConciseView"; }

    // No title: the plain caption set wide, the tips hidden; a title (the gold refine's):
    // its text and the tips, with the buttons and the body set lower.
    void SetTitle(const std::string& title);
    void SetArmedHorse(std::shared_ptr<HorseItem> horse);
    // The empty cost slot's text: the gold refine's guide for an armed horse with a second
    // skill, the plain one otherwise.
    void SetGuidText();
    // The candidate and the attribute words keeping it applies.
    void SetConcisedHorse(std::shared_ptr<HorseItem> horse, std::vector<std::uint32_t> attrList);
    void Refresh();
    bool EnoughMaterialItem() const;

    void OnShowHorsePacket();
    void OnConcise();
    void OnPersistConcise();
    void OnDiscardConcise();
    void HandleOnEquipHorse(const std::shared_ptr<HorseItem>& horse);

    void ConciseSuccess(const std::shared_ptr<HorseItem>& horse, bool animation,
                        const std::vector<std::uint32_t>& attrList, bool fail);
    void HandleResult(bool save);
    // A refused keep or discard: the input comes back, the pair stays.
    void HandleSaveFailed();

    bool Locked() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen();
    void Unlisten();
    void PersistResult();
    void DiscardResult();
    Engine::Routine CompeleteAnimation();
    void ShowPart(const char* path, bool shown) const;
    static void ShowPanel(const Engine::Ref<HorseConcisePorperty>& panel, std::shared_ptr<HorseItem> horse);
    void ShowCostSlot() const;
    std::vector<std::int32_t> MaterialOf() const;
    int CostStarsOfArmed() const;

    Engine::Ref<Engine::GameObject> conciseBtn, selectHorseBtn, selectGuideIcon;
    Engine::Ref<Engine::UILabel> selectedHorseNameLabel, ConciseGuideLabel;
    Engine::Ref<HorseConcisePorperty> ArmedHorsePorperty, ConcisedHorsePorperty;
    std::string guide;
    std::shared_ptr<HorseItem> horseArmed_, horseSelected_, horseConcised_;
    std::vector<std::uint32_t> attrList_;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Vek::Module::Horse
