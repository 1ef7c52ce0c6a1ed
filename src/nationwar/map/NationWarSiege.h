#pragma once
// The battle screen of the city where the own unit stands (menu 151): the attacking and
// defending countries with their players, the match button with its cool-down and the
// matching effect, the battle-preview switch, the retreat while the city is not at peace,
// the strategy cards and the city's calls, the target picker of the union war's neutral
// cities, and closing, over the stage on which the reported fights are
// played out. The fights go through the service; the screen only follows them.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "nationwar/cards/NationWarCardVO.h"
#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/Window.h"

#include <array>

namespace Vek::Module::NationWar {

class NationWar;
class NationWarSiegeField;
class NationWarStrategyView;
class PlayerInfoService;
class SiegeCountryList;
struct NationWarPorts;

class NationWarSiege : public Engine::CloneableComponent<NationWarSiege, UI::Window> {
public:
    static constexpr int kMenuId = 151;
    static constexpr int kNoEnemy = 520, kClearAsk = 514, kPreviewMenu = 190, kTargetText = 550;
    static constexpr int kTaskMenu = 173, kProtectedColor = 7, kTiredColor = 2;
    // Where a played card's effect shows.
    static constexpr int kFxOnOwnFigure = 1, kFxOnBuffCells = 2;
    static constexpr double kLoseEffectSeconds = 2.0, kComboDelaySeconds = 0.4;
    static constexpr const char* kComboState = "Base Layer.lianzhan";
    // The refusals of a barbarian attack by result 1..4.
    static constexpr std::array<int, 4> kBarRefusals{1270, 1271, 1272, 1273};
    static constexpr double kMatchingSeconds = 8.0;
    // Where the country lists of the attackers and the defenders stand.
    static constexpr std::array<const char*, 2> kCountryListPaths{"atkList", "defList"};

    NationWarSiege() = default;
    NationWarSiege(const NationWarSiege& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarSiege"; }

    // The chosen target country; -1 when none.
    int selectedEnemy = -1;
    // The world followed; the running one when not given.
    NationWar* world = nullptr;
    // The stage on "stage" (its sides "side0" and "side1", the unit template "unit"), made
    // there when the layout carries none; none without a "stage".
    NationWarSiegeField* Field();

    void Show() override;
    void Hide() override;
    void OnClickRandomButton();
    void OnClickPreviewButton();
    void OnClickRetreatButton();
    void OnClickCloseButton();
    // The own unit died: a lose effect still shown goes, and the screen closes.
    void OnDeathCDChangeComplete();
    // The attackers' list (0) and the defenders' list (1); none where the layout has none.
    std::array<SiegeCountryList*, 2> countryLists() const;
    // The target picker ("selectPanel" with its "countryCardList"): opened with the enemy
    // countries that have players in the city; taking it keeps the first card toggled on.
    void OnClickSelectButton();
    void OnSelectEnemy();
    void OnHideSelectEnemy();
    // Opens the strategy cards (menu 153) with the world's service and cards.
    void OnClickStrategyButton();
    // Opens the call list of the city (menu 158) through the controller; its red point
    // ("commandButton/commandButtonPoint") shows while the war holds a call.
    void OnClickCommandButton();
    // Opens the ranking (menu 175) for the war being fought.
    void OnClickPKButton();
    // Opens the tasks (menu 173).
    void OnClickFormationButton();
    // Clears the tiredness for food, asking first.
    void OnClickSpeedUp();
    // "tiredCdGO" shows the tiredness left while a second or more; the speed-up button
    // only while the player is protected from it.
    void UpdateTiredCD();
    void UpdateCity();
    void UpdateAtkCd();
    // A change of the city's owner: the stage refilled, then a win opens the take-city
    // window (179), a loss shows its effect for two seconds and closes the screen.
    void OnOwerChange();
    // "buffList" shows the buffs of the screen; "playerBuffContainer" puts the buff models
    // on the own figure.
    void UpdateBuffList();
    // "comboEffect" shows the own win streak ("comboEffect/comboLabel") and plays its
    // animator's streak state; hidden without a streak.
    void UpdateCombo();
    // "battleRoller" feeds the city's duel lines into its report ("battleRoller/report" with
    // its line "cell", "panel", "bg" and count "num"); a city change clears it.
    void SetUpBattleRoller();
    // "headList" shows the own fighting heroes, refilled on a change of the hero list
    // while the screen is open.
    void FillHeads();
    // The barbarians of the city ("barbarianPanel"): its attack button asks for a fight
    // with the barbarians (0) or their king (1) once the matching cool-down is over.
    void UpdateBarbarian();
    void OnClickBarAttackButton();
    // "SiegeBox" counts down the city's treasure box; hidden without one.
    void OnAppearTreasure();
    void OnAtkBarResponse(int result, int type);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    NationWar* World() const;
    const NationWarPorts& Ports() const;
    void Bind(bool add);
    void ShowChild(const char* path, bool shown);
    Engine::Routine HideMatchingLater();
    Engine::Routine OnOwerChangeComplete();
    Engine::Routine UpdateComboLater();
    // The strategy window's card animation, then the card's effect after its delay.
    Engine::Routine PlayCardEffect(NationWarCardConfig card);
    // A copy of the effect template under `parent` while the screen is shown; a missing
    // template is logged. With `reorder`, the render queues there take in the copy's renderers.
    void PlaceCardEffect(const std::string& asset, Engine::GameObject* parent, bool reorder);
    void OpenTakeCity();
    void SpawnStage();
    // "selectTarget" shows the chosen country; hidden with none.
    void UpdateTargetLabel();
    // The window's record service for the name plates (the nation war's kind).
    PlayerInfoService* PlayerInfo();
    int treasureListener_ = 0;
    int cityListener_ = 0, numsListener_ = 0, cardListener_ = 0, buffListener_ = 0, ownerListener_ = 0;
    // The lose effect being shown ("atkLoseEffect" or "defLoseEffect"); none for a win.
    const char* currOwerChangeEffect_ = nullptr;
    bool isOwnerChangeWin_ = false;
    // The own record whose streak and death are followed.
    std::weak_ptr<NationWarPlayerVO> chainRecord_;
    int chainListener_ = 0, deathListener_ = 0;
    int barResponseListener_ = 0, kingHpListener_ = 0, previewListener_ = 0;
    // The followed city's record whose barbarian status the barbarian panel shows.
    void FollowBarStatus(const CityPtr& city);
    std::weak_ptr<NationWarCityVO> barRecord_;
    int barStatusListener_ = 0;
    Engine::Subscription heroList_;
    // The strategy window once opened: it plays the cards the server accepted.
    Engine::Ref<NationWarStrategyView> strategy_;
    bool bound_ = false;
};

} // namespace Vek::Module::NationWar
