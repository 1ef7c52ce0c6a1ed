#pragma once
// One structure on the home-city map: its name plate and level, the build
// countdown, the bubble, and the touch that collects waiting goods, opens the
// structure's options or its one menu, or says why the structure is still closed.

#include "player/cityview/ImperialCityData.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Animation;
class ParticleSystem;
class UILabel;
class UISprite;
class GameObject;
} // namespace Vek::Engine
namespace Vek::Core::PB {
class ImperialCityStructureInfoConfig;
}
namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::ImperialCity {

class ImperialCityStructureEffect;
class ImperialCityStructureVO;
struct CityViewServices;

class ImperialCityStructureCell : public Engine::CloneableComponent<ImperialCityStructureCell, UI::MView> {
public:
    static constexpr double kTouchGapSeconds = 0.7;
    static constexpr int kClosedByLordLevelMessage = 204;
    static constexpr int kClosedByCampaignMessage = 205;
    static constexpr std::int32_t kBarrack = 7, kLegendEquip = 15;
    static constexpr const char* kPressDownClip = "A_ImperialCity_StructurePressDown";
    static constexpr const char* kPressUpClip = "A_ImperialCity_StructurePressUp";
    // The countdown, bubble and effects, copied under the cell on its first refresh.
    static constexpr const char* kEffectTemplate = "ImperialCityStructureEffect";

    ImperialCityStructureCell() = default;
    ImperialCityStructureCell(const ImperialCityStructureCell& other);
    ~ImperialCityStructureCell() override;

    CityViewServices* services = nullptr;
    std::int32_t id = 0;
    // The nostalgic edition's images.
    bool nostalgic = false;
    // Scales the structure's picture and the cell's size (the template's setting).
    float imageScale = 1;
    CommonUI::UIImage* structureImage = nullptr;
    // Every particle system below each finished-work effect (inactive ones included),
    // collected on first use and forgotten with the effect object.
    std::vector<Engine::ParticleSystem*> upLeveledEffectPS, dwellingsEffectPS, mineEffectPS, goldEffectPS;

    ImperialCityStructureVO* Vo() const { return vo_; }
    void Vo(ImperialCityStructureVO* record);
    const ImperialCityStructureData& IcsData() const { return icsData_; }
    void IcsData(const ImperialCityStructureData& data) { icsData_ = data; }

    void Init() override;
    void UpdateView();
    void ChangeBubble();
    void ShowBubble();
    void OnClick();
    // The per-second steps of the record: production seconds, build seconds left.
    void updateTime1(std::uint32_t costTm);
    void updateTime2(std::uint32_t buildTm);
    void OnPress(bool pressed);
    void PlayUpLeveledEffect();
    void PlayDwellingsEffect();
    void PlayMineEffect();
    void PlayGoldEffect();
    // The collect effect of the structure's kind: gold, mine or dwellings; others none.
    void PlayCollectEffect();
    // The structure's picture: edition prefix, id, image variant, the winter suffix.
    static std::string ImageAsset(bool nostalgic, std::int32_t id, std::int32_t variant, bool winter);
    // Shows the picture sized as it is drawn, times the image scale; the cell takes its size.
    void ShowImage(const std::string& asset);
    // The cell's side for a picture's side: scaled, rounded half to even.
    static int ScaledSide(int side, float scale);
    bool checkEmperorTempleHide() const;
    bool checkEmperorTempleOpened() const;

    // The seconds a build of the next level takes after the VIP discount.
    static std::uint32_t BuildTotal(std::uint32_t upLevelTime, std::int32_t discount);
    // The build bar: done over total; a build of no time shows a full bar.
    static float BuildFill(std::uint32_t left, std::uint32_t total);
    std::string_view TypeName() const override { return "ImperialCityStructureCell"; }

    // The effect object; none before the first refresh and after the cell was hidden.
    ImperialCityStructureEffect* IcsEffect() const { return icsEffect_.Get(); }

protected:
    void Awake() override;
    // A hidden cell lets its effect object go; the next refresh makes a new one.
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The options of a touch without goods to collect: the option view, or the one option's
    // window; false when the structure has none.
    bool OpenOptions(const Core::PB::ImperialCityStructureInfoConfig& info);
    void Subscribe();
    void Unsubscribe();
    std::int32_t Lord() const;
    void ShowBuild();
    // Copies the effect template under the cell when it has none.
    void MakeEffect();
    void DropEffect();
    // The finished-work effect's particle systems, collected into its array on first use.
    std::vector<Engine::ParticleSystem*>& Particles(Engine::GameObject* effect);
    void PlayEffect(Engine::GameObject* effect);
    void UpdateImage();
    // The cell takes the loaded picture's size times the image scale.
    void FitToImage();
    void ShowBarrackEffect();
    void PlaySound(const char* name) const;

    ImperialCityStructureData icsData_;
    ImperialCityStructureVO* vo_ = nullptr;
    std::weak_ptr<void> voLife_;
    double lastClickTime_ = -1e9;
    Engine::GameObject* title_ = nullptr;
    Engine::UILabel* levelLabel_ = nullptr;
    // Held weakly: when the window goes, its children may go before the cell's disable.
    Engine::Ref<ImperialCityStructureEffect> icsEffect_;
    Engine::Animation* pressAnimation_ = nullptr;
    // The listeners this cell put on its record (found again by their owner mark).
    bool subscribed_ = false;
};

} // namespace Vek::Module::ImperialCity
