#pragma once
// The horse window (menu 71): one hero at a time with the horse that hero rides, its
// model, name, colour and stars and the soul ring around it. From here the player rides
// a horse of the pack (menu 135) and unrides it, and fits and removes souls; after a
// change the attribute gains float over the horse.

#include "items/core/IItemSubSys.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "ui/framework/Window.h"
#include "widgets/icons/HeadList.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Horse {

class HeroHorse;
class HorseBasicInfo;
class HorseItem;
class HorseMediator;
class HorsePacket;
class HorseSoulDetailView;
class HorseSoulEnhancePanel;
class HorseSoulItem;
class HorseSoulMergepanel;
class HorseSoulPacket;
class HorseSouls;

class HorseView : public Engine::CloneableComponent<HorseView, UI::Window> {
public:
    static constexpr int kMenuId = 71, kHorsePacketMenu = 135, kItemTipsMenu = 91;
    static constexpr const char* kHeadList = "Heads";
    static constexpr int kSlotsByColourConst = 93, kSlotUnlockLevelsConst = 94;
    static constexpr int kSoulPacketMenu = 72, kSoulFeedMenu = 73, kSoulDetailMenu = 74;
    static constexpr int kNoPackHorseMessage = 380, kNoSoulMessage = 381;
    static constexpr int kGainRise = 180;
    static constexpr int kRefineLevelsConst = 706, kRefineRefusedMessage = 366, kRefineColour = 5;
    static constexpr int kAwakeLevelsConst = 707;
    static constexpr const char* kGoldRefineTitleKey = "horseConciseGold";
    // The break window and its horse page.
    static constexpr int kBreakMenu = 79, kBreakHorsePage = 2;
    static constexpr int kAwakeTopMessage = 1052;
    static constexpr int kGoldAwakeLordLevel = 229, kGoldAwakeTopLevel = 5, kGoldAwakeCandidates = 5;
    static constexpr int kGoldAwakeLevelMessage = 1056, kGoldAwakeFewMessage = 1057;

    HorseView();
    HorseView(const HorseView& other);
    ~HorseView() override;
    std::string_view TypeName() const override { return "HorseView"; }

    void Initialize();
    // True while another player's horses are shown.
    bool isOhterUser() const { return other_.has_value(); }
    void UpdateHorseView(bool withEffects);
    void UpdateRedPoints();
    // The refine, awaken and gold awaken buttons for the rider's horse and the lord level.
    void ControlerBtn();
    void OnHorseBound(bool bound, const std::shared_ptr<HorseItem>& horse);
    void HandleOnDisarmHorse();
    // The refine window for the rider's horse: four stars or more, orange, and for a horse
    // with a second skill the lord level that refines it.
    void HandleOnConcise();
    // The awakening window for the rider's horse, unless its holes are past the farm's limit.
    void HandleOnAwake();
    // The gold awakening window, from lord level 230 with five candidate horses held or
    // ridden; nothing past awakening level 5.
    void HandleOnGoldAwake();
    void OnShowHorsePacket();
    // The empty horse place: the horse pack, as its button does.
    void OnEmptyHorseClick();
    // The horse model: the item tips of the current horse beside it.
    void OnHorseClick();
    // The current horse's tips, anchored at the horse.
    void OnShowHorseTip();
    // The dismantle button: the break window on its horse page.
    void OpenDivideHorseView();
    void HandleOnEquipHorse(const std::shared_ptr<HorseItem>& horse);
    // An open empty slot of the ring: the soul pack for fitting, while some pack soul has a
    // type the horse does not carry yet.
    void OnShowHorseSoulPacket();
    // The soul pack button: the pack's shards, souls and experience souls for browsing.
    void OnShowHorseSoulPacketClick();
    // A filled slot of the ring: the detail of its soul.
    void OnShowHorseSoulDetailView(int slot);
    // Opens the soul shard merge window (menu 136) for the soul pack's chosen item.
    void OnShowHorseSoulMerge(const Inventory::ItemPtr& item);
    // The soul pack button's red point: the horse soul shards held make a soul merge.
    void UpdateSoulPackRedPoint();
    // The soul pack's fit callback: the soul goes to the slot last clicked in the ring.
    void HandleOnEquipHorseSoul(const Inventory::ItemPtr& soul);
    void HandleOnDisarmHorseSoul(const Inventory::ItemPtr& soul);
    // The feeding window for a soul.
    void HandleOnOpenEnhanceHorseSoulView(const std::shared_ptr<HorseSoulItem>& soul);
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A companion window while it is open, and the handler this window added to its hide.
    template <class W>
    struct Companion {
        Engine::Ref<W> window;
        int hideHandler = 0;
    };
    template <class W>
    void Remember(Companion<W>& companion, W& window, void (HorseView::*onHide)());
    template <class W>
    static void Forget(Companion<W>& companion);
    // The horse pack hid: its ride callback is unwired and it is forgotten.
    void HideHorsePacket();
    // The soul pack hid: its callbacks are unwired and it is forgotten.
    void HideHorseSoulPacket();
    // The feeding window hid: an open soul pack shows the fed soul again.
    void HideHorseSoulEnhance();
    void ForgetSoulDetail();
    void ForgetSoulMerge();

    void BuildHeads();
    void OnHeadIconSelect(const CommonUI::HeadList::HeroPtr& head);
    void setCurrentHero(const HorseHero& hero);
    void ShowHorse(const HeroHorse& relation, bool withEffects);
    void FloatGains();
    HorseViewRules::PropList CurrentProps() const;
    std::shared_ptr<HeroHorse> Relation() const;
    // A fitted soul may be awakened: its exchange row's levels are reached, the awakened id
    // is a soul, and every material is held in number.
    bool Awakenable(const HorseSoulItem& soul) const;
    void ShowPart(const char* path, bool shown) const;
    void ShowPart(const Engine::Ref<Engine::GameObject>& part, bool shown) const;
    const HorseWindowServices* Services() const { return HorseWindowServices::current; }
    // True hides the horse pack, unride, dismantle and soul pack buttons.
    void disableBtn(bool value);
    // The soul experience thresholds the soul windows read.
    static std::shared_ptr<HorseSoulExpSet> SoulExperienceTable();

    std::vector<HorseHero> heroes_;
    // The other player shown, none for the own heroes.
    std::optional<OtherHorses> other_;
    std::optional<HorseHero> currentHero_;
    std::shared_ptr<HorseItem> currentHorse_;
    HorseViewRules::PropList cachedprop_;
    HorseSouls* souls_ = nullptr;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::GameObject> horseNotExist, horseBody, btnDisarm, btnPacket, btnDivide, btnSoulPacket,
        btnConcise, awakeBtn, goldAwakeBtn, soulPacketRedPoint;
    Engine::Ref<HorseBasicInfo> horseBasicInfo;
    Engine::Ref<Engine::GameObject> tipShowGameobj;
    Companion<HorsePacket> horsePacket;
    Companion<HorseSoulPacket> horseSoulPacket;
    Companion<HorseSoulDetailView> horseSoulDetail;
    Companion<HorseSoulEnhancePanel> horseSoulEnhance;
    Companion<HorseSoulMergepanel> horseSoulMerge;
    bool disableBtn_ = false;
    // The soul shard item and the shards one soul merge takes (1000 without an assembly row).
    static constexpr int horseSoulShardId = 298;
    int soulShardMergeNum = 1000;
    std::unique_ptr<HorseMediator> mediator_;
};

} // namespace Vek::Module::Horse
