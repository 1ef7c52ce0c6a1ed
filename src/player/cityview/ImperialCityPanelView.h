#pragma once
// The home city (menu 15), the screen under the main HUD: the map with one cell
// per structure of the layout, the option menu of a structure and the number that
// rises when goods are collected. Its mediator follows the home-city signals.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "player/city/ImperialCityTypes.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class SolarTermsOverSignal;
class UserLevelChangeSignal;
} // namespace Vek::Core
namespace Vek::Engine {
class Animation;
class GameObject;
class UIDragObject;
class UILabel;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::MainUI {
class MainUIPanelView;
}
namespace Vek::Module::Battle {
class PopUpTextContainer;
}

namespace Vek::Module::ImperialCity {

class ImperialCityStructureCell;
class ImperialCityMerchant;
class ImperialCityOptionView;
class ImperialCitySoldierAnimation;
class ImperialCityPanelMediator;
struct CityViewServices;
struct ImperialCityData;
struct SoldierParadeData;

class ImperialCityPanelView : public Engine::CloneableComponent<ImperialCityPanelView, UI::Window> {
public:
    static constexpr const char* kLayoutAsset = "ImperialCityData";
    static constexpr const char* kNostalgicLayoutAsset = "ImperialCityData_Nostalgic";
    static constexpr const char* kSoldierAsset = "ImperialCitySoldierData";
    // The soldier column and the merchant, copied onto the map on first use.
    static constexpr const char* kSoldierTemplate = "ImperialCity_Soldier";
    static constexpr const char* kMerchantTemplate = "ImperialCity_Merchant";
    static constexpr Engine::Vector3 kSoldierAt{-8, -34, 0};
    static constexpr Engine::Vector3 kAnimContainerAt{-170, -45, 0};
    static constexpr Engine::Vector3 kNostalgicAnimContainerAt{0, 25, 0};
    // The harvest number's queue on the pop-up layer.
    static constexpr const char* kCollectTextKey = "hehe";
    static constexpr Engine::Vector3 kSeasonDecorationAt{-112, 266, 0};
    // The map picture of the season (0 spring to 3 winter) and edition.
    static std::string MapAsset(bool nostalgic, std::int32_t season);
    // "seasonFx_" and the season's name.
    static std::string SeasonDecorationAsset(ImperialCitySeason season);
    static constexpr std::int32_t kMerchantLevelConst = 881;
    // The first login's zoom-out clip of each edition.
    static constexpr const char* kMapTweenClip = "A_ImperialCity_MapTweenScale";
    static constexpr const char* kNostalgicMapTweenClip = "A_ImperialCity_MapTweenScale_Nostalgic";
    // The map picture's and the map container's size in each edition.
    static constexpr int kMapWidth = 2014, kMapHeight = 1164;
    static constexpr int kNostalgicMapWidth = 2048, kNostalgicMapHeight = 1024;
    // How far the map glides on after a drag, in percent of the finger's last move.
    static constexpr float kMapMomentum = 200;

    ImperialCityPanelView();
    ImperialCityPanelView(const ImperialCityPanelView& other);
    ~ImperialCityPanelView() override;

    CityViewServices* services = nullptr;
    bool nostalgic = false;
    // Followed while the screen is enabled: a lord's new level may bring the merchant, the
    // end of the seasonal view lets the HUD in.
    std::shared_ptr<Core::UserLevelChangeSignal> accountUserLevelChangeSignal;
    std::shared_ptr<Core::SolarTermsOverSignal> solarTermsOverSignal;
    // The season's map picture, under the map container that moves and scales with drags.
    CommonUI::UIImage* mapImage = nullptr;
    Engine::GameObject* mapContainer = nullptr;
    // Plays the first login's zoom clip; its end calls OnMapTweenScaleFinish.
    Engine::Animation* mapAnimation = nullptr;

    void Init() override;
    // Builds the map once (the layout arrives through the asset loader).
    void InitMap();
    void BuildMap(const ImperialCityData& layout);
    // A cell's name plate as the structure's info row has it: with the level's room for
    // structures that level up, narrower without.
    void LayoutNamePlate(Engine::GameObject& cell, std::int32_t id) const;
    static constexpr const char* kLevelPlateSprite = "T_ImperialCity_TitleBg2";
    static constexpr const char* kNamePlateSprite = "T_ImperialCity_TitleBg1";
    static constexpr int kLevelPlatePadding = 56, kNamePlatePadding = 36;
    // Hands the designers' set-up to the soldier column.
    void ConfigureSoldiers(const SoldierParadeData& parade);
    void ShowSeasonDecoration();
    // The map-show step of every show.
    void ShowMap();
    bool MapZoomDue() const;
    void ShowMainUIPanel(bool shown);
    void UpdateView();
    ImperialCityStructureCell* GetStructureCell(std::int32_t id) const;
    ImperialCityOptionView* OptionView() const { return optionView_; }
    const std::vector<ImperialCityStructureCell*>& StructureCells() const { return structureCells_; }
    bool IsImperialCityInited() const { return isImperialCityInited_; }

    // The guide's highlights point at a structure (element numbers below 100, the structure
    // id; its image is the target) or at an option of the option menu (the number less 100
    // is the option's menu id), placed on it by their step.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;
    // An automatic guide's pointers move onto the structure or the option their element
    // number names, which becomes the target its mask passes touches to.
    void setAutoGuideView(const std::vector<UI::IAutoGuideView*>& views, UI::IAutoGuideData& data) override;
    // The element a guide's number names: a structure's image or an option; none when absent.
    Engine::GameObject* GuideTarget(int varId) const;
    // The collected count, queued on the pop-up layer just above the cell.
    void PopUpNumber(std::int32_t structureId, std::uint32_t count);
    void OnMapContainerClick();
    // Shows the soldier column of the player's country ("wei", "shu" or "wu" for
    // factions 0 to 2) or hides it for any other faction.
    void UpdateSoldierAnimation();
    // The map-show step's season: a pending seasonal view is asked for once the map shows
    // unless the guide's first zoom is due.
    void ShowSeasonIfPending();
    // The first login's zoom: the map starts zoomed in with the HUD hidden, and zooms out
    // (the HUD fading in) when the guide plays the tween.
    void SetMapScale();
    void PlayMapTween();
    void OnMapTweenScaleFinish();
    bool IsShowMainUI() const { return isShowMainUI_; }
    // The HUD window, shown or reset: its panel follows whether the city lets it show.
    void OnMainUIShow(MainUI::MainUIPanelView* hud);
    void OnMainUIHide();
    static constexpr Engine::Vector3 kZoomedMapScale{0.85f, 0.9f, 1};
    static constexpr Engine::Vector3 kZoomedMapAt{100, 80, 0};
    static constexpr float kMainUIFadeFrom = 0.1f;
    void SetShowSolarView();
    void OnSolarTermsOver();
    // Soldiers below the merchant's lord level (constant 881), a fresh merchant from it on.
    void checkAnimation();
    // Shows the merchant, dragging the map, with the model's bubble.
    void UpdateMerchant();
    // Destroys the soldier column and the merchant; the next check makes them again.
    void ClearAnimation();
    // The soldier column and the merchant, copied from their templates on first use; none
    // without the templates.
    ImperialCitySoldierAnimation* soldierAnimation();
    ImperialCityMerchant* Merchant();
    const std::string& SoldierCountry() const { return countryStr_; }
    std::string_view TypeName() const override { return "ImperialCityPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void FindParts();
    // UpdateView's work: the season's map picture, every cell, soldiers or merchant.
    void RefreshMap();
    // Sets a drag handler to drag the map: with momentum, the map keeping the window covered.
    void DragsMap(Engine::UIDragObject* drag);

    std::unique_ptr<ImperialCityPanelMediator> mediator_;
    // The designers' set-up, once it has come, on a soldier column.
    void ApplyParade(ImperialCitySoldierAnimation& column) const;
    // A copy of a template under the animation container, inactive; none without it.
    Engine::GameObject* CopyAnimation(const char* templateName, Engine::Vector3 at);

    std::unique_ptr<SoldierParadeData> parade_;
    std::vector<Engine::Subscription> listeners_;
    Engine::GameObject* structureContainer_ = nullptr;
    Engine::GameObject* cellTemplate_ = nullptr;
    Engine::GameObject* animContainer_ = nullptr;
    Engine::GameObject* seasonFxContainer_ = nullptr;
    Battle::PopUpTextContainer* popUpTextContainer_ = nullptr;
    ImperialCityOptionView* optionView_ = nullptr;
    Engine::Ref<ImperialCitySoldierAnimation> soldierAnimation_;
    Engine::Ref<ImperialCityMerchant> merchant_;
    std::vector<ImperialCityStructureCell*> structureCells_;
    bool isImperialCityInited_ = false;
    bool isSeasonFxInited_ = false;
    bool isShowMainUI_ = true;
    Engine::Vector3 cachedMapContainerPos_{};
    Engine::Ref<MainUI::MainUIPanelView> mainUIPanelView_;
    bool partsFound_ = false;
    std::string countryStr_;
};

} // namespace Vek::Module::ImperialCity
