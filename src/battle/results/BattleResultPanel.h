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
    static constexpr const char* kReplayPath = "Replay";
    static constexpr const char* kDataPath = "Data";
    static constexpr const char* kClosePath = "Close";
    static constexpr const char* kFigurePath = "Figure";
    static constexpr float kFirstStarX = 61.f;
    static constexpr float kStarStep = 74.f;
    static constexpr float kStarDelay = 0.3f;
    static constexpr int kExitState = 6;

    // The name of the lord figure of a sex and an outcome under the panel's Figure.
    static std::string FigureName(int sex, bool win);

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
    ExpBarControl* expBar = nullptr;
    BattleResultPrizes* prizes2 = nullptr;
    // The lord level's experience, handed to the bar; set by the result window.
    std::function<std::optional<double>(int)> levelExp;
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
    float ButtonFade() const { return buttonFade_; }
    std::string_view TypeName() const override { return "BattleResultPanel"; }

protected:
    void Awake() override;

private:
    // Shows the figure of side A's lord's sex and the outcome, the others hidden.
    void GreatLeftAvatar();
    Engine::UISprite* title_ = nullptr;
    Engine::GameObject *stars_ = nullptr, *star_ = nullptr, *emptyStar_ = nullptr, *expHolder_ = nullptr;
    Engine::GameObject *replay_ = nullptr, *data_ = nullptr, *figure_ = nullptr;
    float buttonFade_ = 0.f;
    bool prizesMoved_ = false;
    Engine::Routine NextStar();
    void ClearStart();
    void SetBtn();
};

} // namespace Vek::Module::Battle
