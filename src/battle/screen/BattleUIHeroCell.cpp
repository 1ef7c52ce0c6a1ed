/*
 * Draws one hero's head on the battle screen: health, mp and vg bars, frame, stars and full-gauge
 * effects. Heroai binds a hero, fetches its look through a hook and builds the parts that depend
 * on it. Redraw then compares hp, mp and vgMp with the values last drawn and runs the matching
 * Change method only on a difference, while UpdateMp and the low-health mark are refreshed on each
 * Redraw with a hero. Three kinds of head run through the code: dark, violet and ordinary, with
 * dark tested first. Awake must run before anything is drawn, as it finds the sprites and records
 * the full bar widths.
 */
#include "battle/screen/BattleUIHeroCell.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/screen/BattleHudLayout.h"
#include "battle/view/EffectPlayer.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <vector>

namespace Vek::Module::Battle {

// Without lookOf a head keeps the default HeadLook and shows no gem; without playSound full gauges
// are silent.
Core::Hook<HeadLook(int heroId)> BattleUIHeroCell::lookOf{"BattleUIHeroCell.lookOf"};
Core::Hook<void(const char*)> BattleUIHeroCell::playSound{"BattleUIHeroCell.playSound"};

namespace {
// A dead head's frame takes quality 1's colour.
Engine::Color QualityColour(int quality) { return Utils::ColorUtil::GetColorByQuality(quality); }
// A dead head is darkened as a whole, children included.
constexpr Widgets::Color32 kDeadTint{0, 0, 0, 127};

void Show(Engine::GameObject* object, bool shown) {
    // Switches only on a real change, as Redraw comes through here repeatedly with the same
    // answer.
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}
void Show(Engine::Component* part, bool shown) {
    if (part != nullptr) Show(part->GetGameObject(), shown);
}

void ShowPicture(CommonUI::UIImage* image, const std::string& asset) {
    if (image == nullptr) return;
    image->IsMakePixelPerfect(true);
    image->AssetName(asset);
    Show(image, true);
}

// Where a dark hero's parts sit on its head.
constexpr Engine::Vector3 kDarkFixAt{36.f, -50.f, 0.f};
constexpr Engine::Vector3 kDarkBgAt{64.4f, -78.3f, 0.f};
constexpr Engine::Vector3 kDarkBoxAt{63.f, -132.f, 0.f};
constexpr Engine::Vector3 kUIEffectAt{63.f, -79.f, 0.f};
constexpr int kUIEffectDepth = 15;

// The bars are left-pivoted: the fill is also drawn as the bar's width.
void SetFill(Engine::UISprite* bar, int fullWidth, float fill) {
    if (bar == nullptr) return;
    bar->fillAmount = fill;
    // The width is clamped while fillAmount is not: a full width of 80 gives 20 at fill 0.25 and
    // 80 at 1.2. Fill 0 still leaves a width of 1, so the next line switches the sprite off to
    // hide the bar.
    bar->width(std::max(1, static_cast<int>(static_cast<float>(fullWidth) * std::clamp(fill, 0.f, 1.f))));
    bar->SetEnabled(fill > 0.f);
}
} // namespace

void BattleUIHeroCell::Awake() {
    // Must come before the SetFill calls, which narrow the bars whose full widths Bind records.
    Bind();
    SetFill(mpBar_, mpWidth_, 0.f);
    SetFill(vgMpBar, vgWidth_, 0.f);
    RollEffetcCotroller(false, false);
    Show(fullVGMpEffect, false);
    Show(vgObject, false);
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void BattleUIHeroCell::Bind() {
    Engine::GameObject* self = GetGameObject();
    hpBar_ = self->GetComponentAt<Engine::UISprite>(kHpPath);
    mpBar_ = self->GetComponentAt<Engine::UISprite>(kMpPath);
    vgMpBar = self->GetComponentAt<Engine::UISprite>(kVgPath);
    vgObject = self->GetComponentAt<Engine::UISprite>(kVgFramePath);
    frame_ = self->GetComponentAt<Engine::UISprite>(kFramePath);
    topGem = self->GetComponentAt<Engine::UISprite>(kTopGemPath);
    headIcon_ = self->GetComponentAt<CommonUI::UIImage>(kHeadIconPath);
    changeColor_ = self->GetComponent<Widgets::ColorEffect>();
    // Added when absent, because ChangeHp uses changeColor_ without a null check.
    if (changeColor_ == nullptr) changeColor_ = self->AddComponent<Widgets::ColorEffect>();
    drop_ = self->FindChild(kDropPath);
    fullMpEffect = self->FindChild(kFullMpPath);
    fullVGMpRollEffect = self->FindChild(kFullVgRollPath);
    fullVGMpEffect = self->FindChild(kFullVgPath);
    effect_ = self->FindChild(kEffectPath);
    triangle_ = self->FindChild(kTrianglePath);
    reinforcement_ = self->FindChild(kReinforcementPath);
    containerStart = self->FindChild(kStarsPath);
    star_ = self->FindChild(kStarPath);
    // These widths are the full scale for every later SetFill. Reading them again after a bar was
    // narrowed would take the shortened width for the full one.
    if (hpBar_ != nullptr) hpWidth_ = hpBar_->width();
    if (mpBar_ != nullptr) mpWidth_ = mpBar_->width();
    if (vgMpBar != nullptr) vgWidth_ = vgMpBar->width();
}

// Gives 0 when the head's own object carries no sprite.
int BattleUIHeroCell::Width() const {
    const auto* sprite = GetGameObject()->GetComponent<Engine::UISprite>();
    return sprite != nullptr ? sprite->width() : 0;
}

void BattleUIHeroCell::Heroai(HeroAI* hero) {
    heroai_ = hero;
    // The look is set before the frame, stars and dark parts are built, since all of them read it.
    // A null hero gets the default look and an empty name.
    look_ = hero != nullptr && lookOf ? lookOf(hero->heroId) : HeadLook{};
    heroName = hero != nullptr && hero->heroData() != nullptr ? hero->heroData()->iconName : std::string();
    if (headIcon_ != nullptr) headIcon_->AssetName(look_.portrait);
    ChangeHeadBg();
    CreatStart();
    // Runs last and calls ChangeHeadBg again itself: on a first dark hero the background image did
    // not exist yet during the call above.
    if (look_.isDark) CreateDarkUI();
}

// A press only raises the flag; no skill is cast from here.
void BattleUIHeroCell::OnClick() { isClick = true; }

void BattleUIHeroCell::SetReinforcements(bool shown) { Show(reinforcement_, shown); }

void BattleUIHeroCell::ShowTriangle(bool shown) { Show(triangle_, shown); }

// Passes the head's index and the head itself with the outcome. ChangeHp sends false through it
// for a dead hero.
void BattleUIHeroCell::CastingSkillSuccess(bool success) {
    CastingSkillAction.Dispatch(cellIndex, this, success);
}

std::string BattleUIHeroCell::DarkPart(std::string_view part, int color, int destiny, bool alive) {
    // The background has no grey variant; ChangeHp tints it instead. With color 4 and destiny 2, a
    // dead hero's Fix part is T_Battle_Head_FixGray4_2, while its Bg part stays
    // T_Battle_Head_Bg4_2.
    const bool greys = part != "Bg" && !alive;
    return "T_Battle_Head_" + std::string(part) + (greys ? "Gray" : "") + std::to_string(color) + "_" +
           std::to_string(destiny);
}

Engine::ParticleSystem* BattleUIHeroCell::GetChildren(Engine::GameObject* effectObject) {
    if (effectObject == nullptr) return nullptr;
    // The copy is searched before it is switched on: its parts count by their own flags.
    for (Engine::ParticleSystem* system :
         effectObject->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        const std::string& name = system->GetGameObject()->Name();
        // The length test comes first because size() - 2 would wrap around on a shorter name. The
        // first active system whose name ends in _t is taken, or null if there is none.
        if (system->GetGameObject()->ActiveSelf() && name.size() >= 2 &&
            name.compare(name.size() - 2, 2, "_t") == 0)
            return system;
    }
    return nullptr;
}

void BattleUIHeroCell::CreateDarkUI() {
    // Each part is made once, layered against the head's own sprites.
    const auto make = [this](CommonUI::UIImage*& image, const char* name, Engine::Vector3 at, int depth) {
        if (image != nullptr) return;
        Engine::GameObject* object = Engine::GameObject::Create(name, GetGameObject());
        object->SetLayer(GetGameObject()->Layer());
        object->SetLocalPosition(at);
        image = object->AddComponent<CommonUI::UIImage>();
        image->depth(depth);
    };
    make(fixBattleDarkHero, kDarkFixPath, kDarkFixAt, hpBar_ != nullptr ? hpBar_->depth() + 1 : 0);
    make(bgDarkHero, kDarkBgPath, kDarkBgAt, frame_ != nullptr ? frame_->depth() : 0);
    // Tested here as well as inside make, so that the vg bar is raised only once. With the bar at
    // depth 7, the box takes 7 and the bar moves to 8, just above it; repeated binding would
    // otherwise keep lifting the bar.
    if (barObjectDarkHero == nullptr) {
        make(barObjectDarkHero, kDarkBoxPath, kDarkBoxAt, vgMpBar != nullptr ? vgMpBar->depth() : 0);
        if (vgMpBar != nullptr) vgMpBar->depth(vgMpBar->depth() + 1);
    }
    // Puts the picture on the background just made, which the earlier call from Heroai had to
    // skip.
    ChangeHeadBg();
}

void BattleUIHeroCell::ShowDarkHeroFix(bool alive) {
    // The dark ornament replaces the gem, so the two are not shown together.
    Show(topGem, false);
    if (fixBattleDarkHero != nullptr)
        ShowPicture(fixBattleDarkHero, DarkPart("Fix", look_.color, look_.darkHeroDestiny, alive));
}

void BattleUIHeroCell::ShowDarkHeroVgMpBox(bool alive) {
    // The ordinary vg frame is blanked rather than hidden: ChangeVgMpObject keeps its object
    // active for dark heroes.
    if (vgObject != nullptr) vgObject->spriteName.clear();
    if (barObjectDarkHero != nullptr)
        ShowPicture(barObjectDarkHero, DarkPart("Box", look_.color, look_.darkHeroDestiny, alive));
}

void BattleUIHeroCell::ShowTopGem() {
    // Without the hook the look holds no real colour to choose a gem by.
    if (topGem == nullptr || !lookOf) return;
    topGem->spriteName = "T_BattleUI_Head_Icon_Fix" + std::to_string(look_.color);
    // Comes after the sprite name, since the size is taken from the sprite then set. Colour 5
    // selects T_BattleUI_Head_Icon_Fix5.
    topGem->MakePixelPerfect();
    Show(topGem, true);
}

void BattleUIHeroCell::ChangeHeadBg() {
    if (look_.isDark) {
        // The ordinary frame is hidden even if the dark background has not been made yet;
        // CreateDarkUI calls back here once it has.
        Show(frame_, false);
        if (bgDarkHero != nullptr)
            ShowPicture(bgDarkHero, DarkPart("Bg", look_.color, look_.darkHeroDestiny, true));
        return;
    }
    // A head bound again to a hero of another kind drops the dark frame and ornament.
    Show(bgDarkHero, false);
    Show(fixBattleDarkHero, false);
    if (frame_ == nullptr) return;
    const bool violet = heroai_ != nullptr && heroai_->isViolet;
    frame_->spriteName = violet ? "UI_Battle_zijinWaikuang" : "waikuang";
    // The violet frame has its colour in the picture and is drawn untinted in white; the common
    // frame gets its colour from the hero's quality.
    frame_->color = violet ? Engine::Color::White() : QualityColour(look_.color);
    Show(frame_, true);
}

void BattleUIHeroCell::CreatStart() {
    if (containerStart == nullptr) return;
    // Walks a copy of the child list, so destroying a child cannot disturb the loop. Old stars go
    // before the checks below, so a head bound to a hero without stars ends up with none.
    for (Engine::GameObject* child : std::vector<Engine::GameObject*>(containerStart->Children()))
        Engine::Object::Destroy(child);
    if (heroai_ == nullptr || !look_.hasStar || star_ == nullptr) return;
    const int first = BattleHudLayout::FirstStarX(look_.starLevel);
    for (int i = 0; i < BattleHudLayout::StarCount(look_.starLevel); ++i) {
        Engine::GameObject* star = Engine::Object::Instantiate(*star_, containerStart);
        if (auto* sprite = star->GetComponent<Engine::UISprite>())
            sprite->spriteName = StarName(look_.starColor);
        star->SetActive(true);
        // Star i sits at first + kStarStep * i, with the first position and the count both derived
        // from the star level.
        star->SetLocalPosition({static_cast<float>(first + BattleHudLayout::kStarStep * i), 0.f, 0.f});
        star->SetLocalScale({0.38f, 0.38f, 1.f});
    }
}

void BattleUIHeroCell::Redraw() {
    // Health is handled before the null check, so a head without a hero still updates its health
    // bar; ChangeHp allows for that.
    if (hp != lastHp || hpMax != lastHpMax) {
        lastHp = hp;
        lastHpMax = hpMax;
        ChangeHp();
    }
    if (heroai_ == nullptr) {
        Core::Debugger::Log("heroai = null !!!!");
        return;
    }
    // Must precede ChangeMp, which reads the isShowVGEffect set along this path to pick the full
    // effect.
    ChangeVgMpObject();
    if (mp != lastMp || mpMax != lastMpMax) {
        lastMp = mp;
        lastMpMax = mpMax;
        ChangeMp();
    }
    const UnitAI* target = heroai_->attackTarget();
    // A dead target counts as no target, which keeps the ready effect off while there is nothing
    // to cast at. Running after ChangeMp, this call has the last word on the effects.
    UpdateMp(target == nullptr || target->state() == UnitState::DIE);
    UpdataHeroBlood();
}

// Marks low health on a living hero only: with a rate of 0.3 and hpMax 1000, it shows above 0 and
// up to 300 inclusive.
void BattleUIHeroCell::UpdataHeroBlood() { Show(drop_, hp > 0.0 && hp <= hpMax * dropBloodRate); }

void BattleUIHeroCell::ChangeHp() {
    SetFill(hpBar_, hpWidth_, BattleHudLayout::Fill(hp, hpMax));
    const bool violet = heroai_ != nullptr && heroai_->isViolet;
    // A dead head has its gauges emptied, its effects and button switched off and its sprites
    // greyed. The method returns here so that the living branch below does not undo this.
    if (Dead()) {
        SetFill(mpBar_, mpWidth_, 0.f);
        buttonEnabled = false;
        RollEffetcCotroller(false, false);
        SetFill(vgMpBar, vgWidth_, 0.f);
        Show(fullVGMpEffect, false);
        changeColor_->ToAddtive(true, kDeadTint);
        // Sent on each change of hp or hpMax that finds the hero dead, not only at the moment of
        // death.
        CastingSkillSuccess(false);
        if (frame_ != nullptr) frame_->spriteName = "waikuang";
        if (look_.isDark) {
            ShowDarkHeroVgMpBox(false);
            ShowDarkHeroFix(false);
        } else if (violet) {
            ShowTopGem();
            if (vgObject != nullptr) vgObject->spriteName = "UI_Battle_vgBgGray";
        }
        // Set after the frame's sprite was put back to the common one, so a violet hero's frame
        // turns grey too.
        if (frame_ != nullptr) frame_->color = QualityColour(1);
        if (bgDarkHero != nullptr) bgDarkHero->color = QualityColour(1);
        return;
    }
    // Runs on every health change of a living hero, so a revived one gets back its button, colours
    // and ornaments without separate code.
    buttonEnabled = true;
    changeColor_->ToNormal(true);
    if (look_.isDark) {
        ShowDarkHeroVgMpBox(true);
        ShowDarkHeroFix(true);
    } else if (violet) {
        Show(fixBattleDarkHero, false);
        ShowTopGem();
        if (vgObject != nullptr) vgObject->spriteName = "UI_Battle_vgBg";
    }
    if (bgDarkHero != nullptr) bgDarkHero->color = Engine::Color::White();
    // Restores the frame's sprite and colour, both of which the dead branch overwrites.
    ChangeHeadBg();
}

void BattleUIHeroCell::ChangeVgMpObject() {
    if (look_.isDark) {
        if (vgObject != nullptr) vgObject->spriteName.clear();
        Show(vgObject, true);
        // Dark and violet heroes refresh their alive or grey sprite on each Redraw, not only when
        // the gauge moves.
        ShowDarkHeroVgMpBox(!Dead());
    } else if (heroai_->isViolet) {
        Show(barObjectDarkHero, false);
        if (vgObject != nullptr) vgObject->spriteName = Dead() ? "UI_Battle_vgBgGray" : "UI_Battle_vgBg";
        Show(vgObject, true);
    } else {
        Show(vgObject, false);
        Show(barObjectDarkHero, false);
        // Ordinary heroes have no vg gauge, so they leave before the values are compared.
        return;
    }
    // With a maximum of 0 the last values are left alone, so the gauge is drawn as soon as a real
    // maximum arrives.
    if ((vgMp == lastVGMp && vgMpMax == lastVGMpMax) || vgMpMax == 0.0) return;
    lastVGMp = vgMp;
    lastVGMpMax = vgMpMax;
    ChangeVGMp();
}

void BattleUIHeroCell::ChangeVGMp() {
    SetFill(vgMpBar, vgWidth_, BattleHudLayout::Fill(vgMp, vgMpMax));
    // Remembered for ChangeMp. A gauge at 100 of 100 counts as full; a maximum of 0 does not.
    isShowVGEffect = vgMpMax != 0.0 && vgMp >= vgMpMax;
    if (isShowVGEffect) CreatUIEffect();
    Show(fullVGMpEffect, isShowVGEffect);
    if (isShowVGEffect && playSound) playSound(kGaugeFullSound);
}

void BattleUIHeroCell::ChangeMp() {
    SetFill(mpBar_, mpWidth_, BattleHudLayout::Fill(mp, mpMax));
    // Redraw calls this only when mp or mpMax changed, so a gauge resting at 100 of 100 announces
    // itself once, while a further change that still leaves it full does so again.
    if (mpMax > 0.0 && mp >= mpMax) {
        MpFullAction.Dispatch(cellIndex, this);
        CreatUIEffect();
        Show(fullMpEffect, true);
        // May hide the effect just shown: when the vg gauge is full too, the combined roll takes
        // its place.
        RollEffetcCotroller(true, isShowVGEffect);
        if (playSound) playSound(kGaugeFullSound);
    } else {
        RollEffetcCotroller(false, false);
    }
}

void BattleUIHeroCell::CreatUIEffect() {
    // The copy is made once, at the first full gauge, and kept; later calls return here.
    if (uiEffect != nullptr || effect_ == nullptr) return;
    uiEffect = Engine::Object::Instantiate(*effect_, GetGameObject());
    uiEffect->SetName(kUIEffectName);
    uiEffect->AddComponent<Engine::UISprite>()->depth(kUIEffectDepth);
    auto* player = uiEffect->AddComponent<EffectPlayer>();
    // Searched while the copy is still inactive, which is why GetChildren goes by each part's own
    // flag.
    player->master = GetChildren(uiEffect);
    player->ResetSortingOrder = true;
    uiEffect->SetActive(true);
    uiEffect->SetLayer(GetGameObject()->Layer());
    uiEffect->SetLocalEulerAngles({0.f, 0.f, 0.f});
    uiEffect->SetLocalScale({1.f, 1.f, 1.f});
    uiEffect->SetLocalPosition(kUIEffectAt);
}

void BattleUIHeroCell::UpdateMp(bool noLiveTarget) {
    // Written as a negation so that a NaN health also counts as dead, along with zero and negative
    // values.
    if (!(hp > 0.0)) {
        SetFill(mpBar_, mpWidth_, 0.f);
        SetFill(hpBar_, hpWidth_, 0.f);
        SetFill(vgMpBar, vgWidth_, 0.f);
        RollEffetcCotroller(false, false);
        Show(fullVGMpEffect, false);
        return;
    }
    // A lock hides the effects but leaves the bars as they are. As this runs on each Redraw, the
    // ready effect of a full mp gauge returns once the lock is lifted.
    if (isLock) {
        RollEffetcCotroller(false, false);
        Show(fullVGMpEffect, false);
        return;
    }
    bool violetFull = false;
    // Only violet heroes get the combined roll here; for other heroes violetFull stays false.
    if (vgMpMax <= vgMp && vgMpMax != 0.0 && heroai_->isViolet) {
        SetFill(vgMpBar, vgWidth_, 1.f);
        Show(fullVGMpEffect, true);
        violetFull = true;
    }
    if (mpMax <= mp) {
        SetFill(mpBar_, mpWidth_, 1.f);
        // Without a live target the bar stays full but its effect is off, and it comes back on the
        // first Redraw that finds one.
        if (noLiveTarget)
            RollEffetcCotroller(false, false);
        else
            RollEffetcCotroller(true, violetFull);
    }
}

void BattleUIHeroCell::RollEffetcCotroller(bool on, bool violet) {
    // At most one of the two effects is visible: on with violet shows the vg roll, on alone the
    // plain one, and off hides both.
    if (on && violet) {
        Show(fullMpEffect, false);
        Show(fullVGMpRollEffect, true);
        return;
    }
    Show(fullMpEffect, on);
    Show(fullVGMpRollEffect, false);
}

void BattleUIHeroCell::OnPauseRoll() { PauseRoll(true); }

void BattleUIHeroCell::OnResumeRoll() { PauseRoll(false); }

void BattleUIHeroCell::PauseRoll(bool paused) {
    for (Engine::GameObject* roll : {fullMpEffect, fullVGMpRollEffect}) {
        // Only an effect that is visible at that moment is paused or resumed; hidden ones are left
        // alone.
        if (roll == nullptr || !roll->ActiveInHierarchy()) continue;
        auto* system = roll->GetComponentInParent<Engine::ParticleSystem>();
        if (system == nullptr) continue;
        if (paused)
            system->Pause();
        else
            system->Play();
    }
}

} // namespace Vek::Module::Battle
