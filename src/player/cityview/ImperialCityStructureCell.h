#pragma once
// One structure on the home-city map: its name plate and level, the build
// countdown, the bubble, and the touch that collects waiting goods, opens the
// structure's options or its one menu, or says why the structure is still closed.

#include "player/cityview/ImperialCityData.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Engine {
class Animation;
class UILabel;
class UISprite;
class GameObject;
} // namespace Vek::Engine
namespace Vek::Core::PB {
class ImperialCityStructureInfoConfig;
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

    ImperialCityStructureCell() = default;
    ImperialCityStructureCell(const ImperialCityStructureCell& other);
    ~ImperialCityStructureCell() override;

    CityViewServices* services = nullptr;
    std::int32_t id = 0;
    ImperialCityStructureData icsData;
    // The nostalgic edition's images.
    bool nostalgic = false;

    ImperialCityStructureVO* Vo() const { return vo_; }
    void Vo(ImperialCityStructureVO* record);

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
    bool checkEmperorTempleHide() const;
    bool checkEmperorTempleOpened() const;

    // The seconds a build of the next level takes after the VIP discount.
    static std::uint32_t BuildTotal(std::uint32_t upLevelTime, std::int32_t discount);
    // The build bar: done over total; a build of no time shows a full bar.
    static float BuildFill(std::uint32_t left, std::uint32_t total);
    std::string_view TypeName() const override { return "ImperialCityStructureCell"; }

    // Effect parts the script and tests read.
    Engine::UILabel* TimeLabel() const { return timeLabel_; }
    Engine::UILabel* LevelLabel() const { return levelLabel_; }
    std::string BubbleIcon() const;
    float Progress() const { return progress_; }
    ImperialCityStructureEffect* IcsEffect() const { return icsEffect_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The options of a touch without goods to collect: the option view, or the one option's
    // window; false when the structure has none.
    bool OpenOptions(const Core::PB::ImperialCityStructureInfoConfig& info);
    void Subscribe();
    void Unsubscribe();
    std::int32_t Lord() const;
    void ShowBuild();
    void PrepareEffect();
    void UpdateImage();
    void ShowBarrackEffect();
    void PlaySound(const char* name) const;

    ImperialCityStructureVO* vo_ = nullptr;
    std::weak_ptr<void> voLife_;
    double lastClickTime_ = -1e9;
    float progress_ = 0;
    Engine::GameObject* title_ = nullptr;
    Engine::UILabel* nameLabel_ = nullptr;
    Engine::UILabel* levelLabel_ = nullptr;
    Engine::UILabel* timeLabel_ = nullptr;
    Engine::GameObject* bubble_ = nullptr;
    Engine::UISprite* bubbleIcon_ = nullptr;
    ImperialCityStructureEffect* icsEffect_ = nullptr;
    bool effectPrepared_ = false;
    Engine::Animation* pressAnimation_ = nullptr;
    Engine::UISprite* image_ = nullptr;
    // The listeners this cell put on its record (found again by their owner mark).
    bool subscribed_ = false;
};

} // namespace Vek::Module::ImperialCity
