#pragma once
// The lord's experience bar of the result panel: it grows from what the lord held before
// the battle by what the battle gave, levelling up as often as the gain carries it, and
// calls back once when it ends. A level with no experience entry (or one of 0) is the
// last: the bar ends full there instead of levelling on.

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class BattleVO;

class ExpBarControl : public Engine::CloneableComponent<ExpBarControl> {
public:
    static constexpr const char* kBackgroundPath = "Bg";
    static constexpr const char* kOldPath = "Old";
    static constexpr const char* kBarPath = "Bar";
    static constexpr const char* kLevelPath = "Level";
    static constexpr const char* kExpPath = "Exp";
    static constexpr int kLevelText = 58;
    static constexpr int kExpText = 59;

    ExpBarControl() = default;
    ExpBarControl(const ExpBarControl& other) : CloneableComponent(other) {}

    // The experience a lord level needs (the experience table), as its panel hands it on;
    // none past the table.
    std::function<std::optional<double>(int level)> levelExp;
    // Plays a sound clip by name, as its panel hands it on.
    std::function<void(const char*)> playSound;
    static constexpr const char* kLevelUpSound = "audio_BattleResult_MyHeroUpLevel";
    float fillAmount = 1.f;
    bool isClick = false;
    std::function<void()> onExpCompelet;
    double maxExp = 200.0;
    double exp = 100.0;
    double upExp = 150.0;
    float upBarWidth = 0.f;
    float speedWidth = 120.f;
    float upTotalBarWidth = 300.f;
    BattleVO* vo = nullptr;
    // The levels gained while the bar ran.
    int levelUps = 0;

    void UpdateExp(BattleVO& battle);
    // One frame of the animation.
    void Step(float frameTime);
    float FullWidth() const;
    std::string_view TypeName() const override { return "ExpBarControl"; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::UISprite *barBg = nullptr, *oldDar = nullptr, *bar_ = nullptr;
    Engine::UILabel *level_ = nullptr, *expLabel_ = nullptr;
    bool lastLevel_ = false;
    void Initialization();
    void SetCaptions();
    void ReadNeed();
    void Finish();
};

} // namespace Vek::Module::Battle
