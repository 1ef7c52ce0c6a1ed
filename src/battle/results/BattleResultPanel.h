#pragma once
// One panel of the result window, for one result type and outcome: the title, the
// lord's figure, up to three stars for a win, the lord's experience bar, then the loot
// or the shortcut buttons. Closing it ends the battle through the window.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class TweenAlpha;
class UIPanel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Core::PB {
class BattleTypeConfig;
}

namespace Vek::Module::Battle {

class BattleResultPrizes;
class BattleVO;
class ExpBarControl;
using BattleTypeConfig = Core::PB::BattleTypeConfig;

enum class BattleResultType : int { PVE = 0, PVP = 1, GemDup = 2 };

class BattleResultPanel : public Engine::CloneableComponent<BattleResultPanel> {
public:
    static constexpr const char* kTitlePath = "Title";
    static constexpr const char* kStarsPath = "Stars";
    static constexpr const char* kStarPath = "StarTemplate";
    static constexpr const char* kEmptyStarPath = "EmptyStarTemplate";
    static constexpr const char* kExpPath = "Exp";
    static constexpr const char* kPrizesPath = "Prizes";
    // The button group: its alpha tweener fades the panel's buttons in.
    static constexpr const char* kButtonsPath = "Buttons";
    static constexpr const char* kReplayPath = "Buttons/Replay";
    static constexpr const char* kDataPath = "Data";
    static constexpr const char* kClosePath = "Close";
    // The holder of the lord figure, and the figure templates by sex and outcome, each
    // named "Lord<sex>Win" or "Lord<sex>Fail".
    static constexpr const char* kFigurePath = "Figure";
    static constexpr const char* kHeroPrefabsPath = "Lords";
    static constexpr float kFirstStarX = 61.f;
    static constexpr float kStarStep = 74.f;
    static constexpr float kStarDelay = 0.3f;
    static constexpr int kExitState = 6;

    // A lord figure template of the panel, for a sex and an outcome.
    struct HeroPrefabInfo {
        float sex = 0.f;
        bool isWin = false;
        Engine::GameObject* heroPrefab = nullptr;
    };

    BattleResultPanel() = default;
    BattleResultPanel(const BattleResultPanel& other) : CloneableComponent(other) {}

    int state = 0;
    bool isWin = false;
    BattleVO* vo = nullptr;
    const BattleTypeConfig* config = nullptr;
    std::function<void()> battleOnHide;
    int currentStar = 0;
    int validStar = 1;
    float starX = 0.f;
    bool isEnable = true;
    std::vector<Engine::GameObject*> starList;
    std::vector<HeroPrefabInfo> heroPrefabs;
    Engine::GameObject* heroObj = nullptr;
    ExpBarControl* expBar = nullptr;
    BattleResultPrizes* prizes2 = nullptr;
    // The lord level's experience, handed to the bar; set by the result window.
    std::function<std::optional<double>(int)> levelExp;
    // Plays a sound by name.
    static Core::Hook<void(const char*)> playSound;
    // Stops the music (the sound manager's).
    static Core::Hook<void()> stopMusic;
    // Told the battle state 6 when the panel closes (the battle manager's exit).
    static Core::Hook<void(int)> setBattleState;
    // The statistics button; set by the result window.
    std::function<void()> openBattleData;

    void NewCreatUIText(BattleVO& battle, const BattleTypeConfig* row);
    void PlayStarAnimation();
    void PopStar();
    void PlayOneStar();
    void ExpOnCompelet() { SetPrizes(); }
    void SetPrizes();
    void Hide();
    std::string_view TypeName() const override { return "BattleResultPanel"; }

protected:
    void Awake() override;
    // The result is heard without the battle's music.
    void Start() override;

private:
    // Makes the figure of side A's lord's sex and the outcome in the figure holder.
    void GreatLeftAvatar();
    // The last figure template of the lord's sex and the panel's outcome; none without one.
    Engine::GameObject* GetHeroPrefab(int sex) const;
    // Starts the experience bar when its holder is shown.
    void SetMasterExpShow();
    // An empty star at the next star place, `gap` before the one after it.
    void GetEmptyStar(float gap, float x, float y, float z);
    Engine::UISprite* warText = nullptr;
    Engine::GameObject *starContainer = nullptr, *star_profab = nullptr, *emptyStar_profab = nullptr;
    Engine::GameObject* masterExpContainer = nullptr;
    Engine::GameObject *replay_ = nullptr, *data_ = nullptr, *leftPanel = nullptr;
    Engine::TweenAlpha* btn = nullptr;
    // Fades the buttons in over 1 s when the battle brought no loot, 2 s when it did.
    void FadeButtons();
    // The panel the figure is drawn with; switched off when the result closes.
    Engine::UIPanel* leftPanelAvatar = nullptr;
    bool prizesMoved_ = false;
    Engine::Routine NextStar();
    void ClearStart();
    void SetBtn();
};

} // namespace Vek::Module::Battle
