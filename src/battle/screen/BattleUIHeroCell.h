#pragma once
// One hero head of the battle screen: HP bar, skill gauge and violet gauge mirrored
// from the hero every frame, the frame by quality, the stars, the low-HP warning and the
// ready effects. A press only marks the head; the screen applies it after the frame.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class GameObject;
class ParticleSystem;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class UIImage;
}
namespace Vek::Module::Widgets {
class ColorEffect;
}

namespace Vek::Module::Battle {

class HeroAI;

// What a head shows of a hero beyond the battle unit: portrait, quality, stars.
struct HeadLook {
    std::string portrait;
    int color = 1;
    bool hasStar = false;
    int starColor = 0;
    int starLevel = 0;
    bool isDark = false;
    int darkHeroDestiny = 0;
};

class BattleUIHeroCell : public Engine::CloneableComponent<BattleUIHeroCell> {
public:
    static constexpr const char* kHpPath = "Hp";
    static constexpr const char* kMpPath = "Mp";
    // The violet gauge sits in its frame: the frame shows or hides both.
    static constexpr const char* kVgPath = "VgFrame/Vg";
    // The violet gauge's frame, and the gem over a violet hero's portrait.
    static constexpr const char* kVgFramePath = "VgFrame";
    static constexpr const char* kTopGemPath = "TopGem";
    // The ready effect's template, copied onto the head the first time a gauge fills.
    static constexpr const char* kEffectPath = "Effect";
    static constexpr const char* kUIEffectName = "UIEffect";
    static constexpr const char* kFramePath = "Frame";
    static constexpr const char* kDropPath = "Drop";
    static constexpr const char* kFullMpPath = "FullMp";
    static constexpr const char* kFullVgRollPath = "FullVgRoll";
    static constexpr const char* kFullVgPath = "FullVg";
    static constexpr const char* kTrianglePath = "Triangle";
    static constexpr const char* kReinforcementPath = "Reinforcement";
    static constexpr const char* kStarsPath = "Stars";
    static constexpr const char* kStarPath = "Star";
    // The portrait, loaded by the hero's head asset name.
    static constexpr const char* kHeadIconPath = "Head";
    static constexpr const char* kGaugeFullSound = "audio_BattleUI_HeroMp";
    // A dark hero's frame, ornament and gauge box, made on its head when first bound.
    static constexpr const char* kDarkBgPath = "DarkBg";
    static constexpr const char* kDarkFixPath = "DarkFix";
    static constexpr const char* kDarkBoxPath = "DarkBox";
    // The head's look of a hero id; a plain head without it.
    static Core::Hook<HeadLook(int heroId)> lookOf;
    // Plays a sound by its key.
    static Core::Hook<void(const char*)> playSound;

    // A dark hero's part picture ("Bg", "Fix" or "Box") of its quality colour and destiny;
    // the ornament and the box turn grey once the hero is dead.
    static std::string DarkPart(std::string_view part, int color, int destiny, bool alive);

    BattleUIHeroCell() = default;
    BattleUIHeroCell(const BattleUIHeroCell& other) : CloneableComponent(other) {}

    double hpMax = 0.0, hp = 0.0, lastHp = 0.0, lastHpMax = 0.0;
    double mpMax = 10.0, mp = 0.0, lastMp = 0.0, lastMpMax = 0.0;
    double vgMpMax = 10.0, vgMp = 0.0, lastVGMp = 0.0, lastVGMpMax = 0.0;
    std::string heroName;
    bool isLock = false;
    float dropBloodRate = 0.2f;
    int cellIndex = 0;
    bool isShowVGEffect = false;
    bool buttonEnabled = true;
    Engine::Signal<int, BattleUIHeroCell*> MpFullAction;
    Engine::Signal<int, BattleUIHeroCell*, bool> CastingSkillAction;

    HeroAI* Heroai() const { return heroai_; }
    void Heroai(HeroAI* hero);
    // A press waits here until the screen's input test after the frame takes it.
    bool IsClick() const { return isClick; }
    void IsClick(bool pending) { isClick = pending; }
    void OnClick();
    void SetReinforcements(bool shown);
    void CastingSkillSuccess(bool success);
    void ShowTriangle(bool shown);
    // The ready effects' particles hold while the pause dialog is open.
    void OnPauseRoll();
    void OnResumeRoll();
    int Width() const;
    static std::string StarName(int colour) { return "T_CommonUI_Battle_Star" + std::to_string(colour); }
    // The ready effect's particle system: the first on the object or its active
    // descendants whose object's name ends in "_t".
    static Engine::ParticleSystem* GetChildren(Engine::GameObject* effectObject);
    Engine::GameObject* uiEffect = nullptr;
    // The per-frame redraw, also run by the engine each frame.
    void Redraw();
    std::string_view TypeName() const override { return "BattleUIHeroCell"; }

protected:
    void Awake() override;
    void Update() override { Redraw(); }
    void OnDestroy() override { heroai_ = nullptr; }

private:
    HeroAI* heroai_ = nullptr;
    HeadLook look_;
    bool isClick = false;
    Engine::UISprite *hpBar_ = nullptr, *mpBar_ = nullptr, *vgMpBar = nullptr, *vgObject = nullptr;
    Engine::UISprite *frame_ = nullptr, *topGem = nullptr;
    Engine::GameObject *drop_ = nullptr, *fullMpEffect = nullptr, *fullVGMpRollEffect = nullptr,
                       *fullVGMpEffect = nullptr, *effect_ = nullptr;
    Engine::GameObject *triangle_ = nullptr, *reinforcement_ = nullptr, *containerStart = nullptr,
                       *star_ = nullptr;
    CommonUI::UIImage* headIcon_ = nullptr;
    // Tints the whole head once its hero is dead.
    Widgets::ColorEffect* changeColor_ = nullptr;
    CommonUI::UIImage *bgDarkHero = nullptr, *fixBattleDarkHero = nullptr, *barObjectDarkHero = nullptr;
    int hpWidth_ = 0, mpWidth_ = 0, vgWidth_ = 0;
    void Bind();
    void ChangeHp();
    void ChangeMp();
    void ChangeVgMpObject();
    void ChangeVGMp();
    void UpdateMp(bool noLiveTarget);
    void UpdataHeroBlood();
    void RollEffetcCotroller(bool on, bool violet);
    void ChangeHeadBg();
    void CreatStart();
    void CreateDarkUI();
    void CreatUIEffect();
    // A dark hero's ornament and gauge box, live or grey.
    void ShowDarkHeroFix(bool alive);
    void ShowDarkHeroVgMpBox(bool alive);
    // The gem over a violet hero's portrait, of its quality colour.
    void ShowTopGem();
    void PauseRoll(bool paused);
    bool Dead() const { return hp <= 0.0 && hpMax > 0.0; }
};

} // namespace Vek::Module::Battle
