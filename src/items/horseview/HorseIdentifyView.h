#pragma once
// The horse farm window (menu 70): the farm level, the wild horses against the capacity,
// the live countdown to the next wild horse, the summon and identify prices, and the
// buttons that summon (token or gold, silver, a silver batch), identify one or all wild
// horses, assemble a horse from shards and open the horse pack and the ride screen. The
// countdown's produced horses are written into the farm state; the server's counts
// overwrite them.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "items/horseview/HorseModel.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Engine {
class UILabel;
class UIPlayTween;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Horse {

class HorseFarmItem;
class HorseIdentifyMediator;
struct HorseWindowServices;

class HorseIdentifyView : public Engine::CloneableComponent<HorseIdentifyView, UI::Window> {
public:
    static constexpr int kMenuId = 70;
    static constexpr int kTokenText = 253, kGainAdvancedText = 256, kGainNormalText = 726;
    static constexpr int kNoGoldSummonText = 258, kDayText = 259, kNoSilverSummonText = 727;
    static constexpr const char* kTokenSummonKey = "horseSummonText";
    static constexpr int kSummonBuyMenu = 700, kHorseMergeMenu = 138, kHorsePacketMenu = 135, kRideMenu = 71;
    static constexpr int kNewHorseMenu = 137, kItemGetMenu = 80;
    static constexpr int kNoPackHorseMessage = 380;
    static constexpr int kGainColour = 9, kGainRise = 180;
    static constexpr float identifySuccessDelay = 0.5f, gainTextDelay = 1.f, kGainTextSeconds = 0.2f;

    HorseIdentifyView();
    HorseIdentifyView(const HorseIdentifyView& other);
    ~HorseIdentifyView() override;
    std::string_view TypeName() const override { return "HorseIdentifyView"; }

    // The buttons.
    void AdvancedSummon();
    void NormalSummon();
    void BatchSummon();
    void IdentifyHorse();
    void IdentifyHorseMultipleTimes();
    void HorseMerge();
    void OpenHorsePacket();
    void OpenRideView();

    // The mediator's calls.
    void ShowPanel();
    void IdentifyHorseSuccess();
    void ShowHorseModel(bool glow);

    // Assembles a horse from the shard item (its id the only item word).
    static void OnHorseMerge(const Inventory::ItemPtr& shard);

    void TimerControl();
    void SetRedPoint();
    // The horse pictures again after the shard panel, with the glow it left them.
    void ShowHorseGlowing();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DeferShow();
    void refreshHorseFarmTimer();
    void CountCheck();
    void AddWildHorse(int n, bool glow);
    void ShowAdvancedSummon();
    void ShowNormalSummon();
    void ShowGainText();
    void ShowItemGetPanel();
    void Tell(int message) const;
    void AfterIdentifyEffect();
    void ShowHorsePicture(const Engine::Ref<Engine::UIPlayTween>& picture, bool shown, bool glow) const;
    HorseFarmItem* Farm() const;
    const HorseWindowServices* Services() const;

    // Texts read when the window is built.
    std::string TokenString, GainAdvancedHorse, GainNormalHorse;

    Engine::Ref<Engine::UILabel> lableLevel, lableTime, labelTimeConst, labelFullConst, lableIdentifyMoney,
        labelIdentifyTenTiemsMoney, lableNumber, lableToken, lableAvailableToken, labelSummonGold,
        lableSummonSilver;
    Engine::Ref<Engine::UISprite> spriteGold, spriteSilver;
    Engine::Ref<Engine::UIPlayTween> advancedHorseModel, normalHorseModel;
    Engine::Ref<Engine::UIWidget> horseGlow;
    Engine::Ref<Engine::GameObject> identifySuccess, horseMergeRedPoint;

    int showTime_ = 0;
    float timer_ = 0.f;
    bool timeOut_ = false;
    bool isFilled_ = false;
    int identifyTimes_ = 0;
    bool isIdentifyEffect_ = false;
    bool isShowGlowing = false;
    bool started_ = false;
    HorseTimedSteps steps_;
    Engine::Subscription packFollow_;
    Engine::Subscription pauseFollow_;
    std::unique_ptr<HorseIdentifyMediator> mediator_;
};

} // namespace Vek::Module::Horse
