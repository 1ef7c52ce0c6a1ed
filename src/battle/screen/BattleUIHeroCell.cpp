#include "battle/screen/BattleUIHeroCell.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/screen/BattleHudLayout.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <vector>

namespace Vek::Module::Battle {

Core::Hook<HeadLook(int heroId)> BattleUIHeroCell::lookOf{"BattleUIHeroCell.lookOf"};
Core::Hook<void(const char*)> BattleUIHeroCell::playSound{"BattleUIHeroCell.playSound"};

namespace {
// A dead head's frame takes quality 1's colour.
Engine::Color QualityColour(int quality) { return Utils::ColorUtil::GetColorByQuality(quality); }
// A dead head is darkened as a whole, children included.
constexpr Widgets::Color32 kDeadTint{0, 0, 0, 127};

void Show(Engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

// The bars are left-pivoted: the fill is also drawn as the bar's width.
void SetFill(Engine::UISprite* bar, int fullWidth, float fill) {
    if (bar == nullptr) return;
    bar->fillAmount = fill;
    bar->width(std::max(1, static_cast<int>(static_cast<float>(fullWidth) * std::clamp(fill, 0.f, 1.f))));
    bar->SetEnabled(fill > 0.f);
}
} // namespace

void BattleUIHeroCell::Awake() {
    Bind();
    SetFill(mpBar_, mpWidth_, 0.f);
    SetFill(vgBar_, vgWidth_, 0.f);
    RollEffetcCotroller(false, false);
    Show(fullVg_, false);
    if (vgBar_ != nullptr) Show(vgBar_->GetGameObject(), false);
    for (Engine::UISprite* part : {darkBg_, darkFix_, darkBox_})
        if (part != nullptr) Show(part->GetGameObject(), false);
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void BattleUIHeroCell::Bind() {
    Engine::GameObject* self = GetGameObject();
    hpBar_ = self->GetComponentAt<Engine::UISprite>(kHpPath);
    mpBar_ = self->GetComponentAt<Engine::UISprite>(kMpPath);
    vgBar_ = self->GetComponentAt<Engine::UISprite>(kVgPath);
    frame_ = self->GetComponentAt<Engine::UISprite>(kFramePath);
    headIcon_ = self->GetComponentAt<CommonUI::UIImage>(kHeadIconPath);
    changeColor_ = self->GetComponent<Widgets::ColorEffect>();
    if (changeColor_ == nullptr) changeColor_ = self->AddComponent<Widgets::ColorEffect>();
    drop_ = self->FindChild(kDropPath);
    fullMp_ = self->FindChild(kFullMpPath);
    fullVgRoll_ = self->FindChild(kFullVgRollPath);
    fullVg_ = self->FindChild(kFullVgPath);
    triangle_ = self->FindChild(kTrianglePath);
    reinforcement_ = self->FindChild(kReinforcementPath);
    stars_ = self->FindChild(kStarsPath);
    star_ = self->FindChild(kStarPath);
    darkBg_ = self->GetComponentAt<Engine::UISprite>(kDarkBgPath);
    darkFix_ = self->GetComponentAt<Engine::UISprite>(kDarkFixPath);
    darkBox_ = self->GetComponentAt<Engine::UISprite>(kDarkBoxPath);
    if (hpBar_ != nullptr) hpWidth_ = hpBar_->width();
    if (mpBar_ != nullptr) mpWidth_ = mpBar_->width();
    if (vgBar_ != nullptr) vgWidth_ = vgBar_->width();
}

int BattleUIHeroCell::Width() const {
    const auto* sprite = GetGameObject()->GetComponent<Engine::UISprite>();
    return sprite != nullptr ? sprite->width() : 0;
}

void BattleUIHeroCell::Heroai(HeroAI* hero) {
    heroai_ = hero;
    look_ = hero != nullptr && lookOf ? lookOf(hero->heroId) : HeadLook{};
    heroName = hero != nullptr && hero->heroData() != nullptr ? hero->heroData()->iconName : std::string();
    if (headIcon_ != nullptr) headIcon_->AssetName(look_.portrait);
    ChangeHeadBg();
    CreatStart();
}

void BattleUIHeroCell::OnClick() { isClick = true; }

void BattleUIHeroCell::SetReinforcements(bool shown) { Show(reinforcement_, shown); }

void BattleUIHeroCell::ShowTriangle(bool shown) { Show(triangle_, shown); }

void BattleUIHeroCell::CastingSkillSuccess(bool success) {
    CastingSkillAction.Dispatch(cellIndex, this, success);
}

std::string BattleUIHeroCell::DarkPart(std::string_view part, int color, int destiny, bool alive) {
    const bool greys = part != "Bg" && !alive;
    return "T_Battle_Head_" + std::string(part) + (greys ? "Gray" : "") + std::to_string(color) + "_" +
           std::to_string(destiny);
}

void BattleUIHeroCell::ShowDarkParts(bool alive) {
    for (auto [part, sprite] : {std::pair{"Fix", darkFix_}, std::pair{"Box", darkBox_}}) {
        if (sprite == nullptr) continue;
        sprite->spriteName = DarkPart(part, look_.color, look_.darkHeroDestiny, alive);
        Show(sprite->GetGameObject(), true);
    }
}

void BattleUIHeroCell::ChangeHeadBg() {
    if (look_.isDark) {
        if (frame_ != nullptr) Show(frame_->GetGameObject(), false);
        if (darkBg_ != nullptr) {
            darkBg_->spriteName = DarkPart("Bg", look_.color, look_.darkHeroDestiny, true);
            Show(darkBg_->GetGameObject(), true);
        }
        return;
    }
    for (Engine::UISprite* part : {darkBg_, darkFix_})
        if (part != nullptr) Show(part->GetGameObject(), false);
    if (frame_ == nullptr) return;
    const bool violet = heroai_ != nullptr && heroai_->isViolet;
    frame_->spriteName = violet ? "UI_Battle_zijinWaikuang" : "waikuang";
    frame_->color = violet ? Engine::Color::White() : QualityColour(look_.color);
    Show(frame_->GetGameObject(), true);
}

void BattleUIHeroCell::CreatStart() {
    if (stars_ == nullptr) return;
    for (Engine::GameObject* child : std::vector<Engine::GameObject*>(stars_->Children()))
        Engine::Object::Destroy(child);
    if (heroai_ == nullptr || !look_.hasStar || star_ == nullptr) return;
    const int first = BattleHudLayout::FirstStarX(look_.starLevel);
    for (int i = 0; i < BattleHudLayout::StarCount(look_.starLevel); ++i) {
        Engine::GameObject* star = Engine::Object::Instantiate(*star_, stars_);
        if (auto* sprite = star->GetComponent<Engine::UISprite>())
            sprite->spriteName = StarName(look_.starColor);
        star->SetActive(true);
        star->SetLocalPosition({static_cast<float>(first + BattleHudLayout::kStarStep * i), 0.f, 0.f});
        star->SetLocalScale({0.38f, 0.38f, 1.f});
    }
}

void BattleUIHeroCell::Redraw() {
    if (hp != lastHp || hpMax != lastHpMax) {
        lastHp = hp;
        lastHpMax = hpMax;
        ChangeHp();
    }
    if (heroai_ == nullptr) {
        Core::Debugger::Log("heroai = null !!!!");
        return;
    }
    ChangeVgMpObject();
    if (mp != lastMp || mpMax != lastMpMax) {
        lastMp = mp;
        lastMpMax = mpMax;
        ChangeMp();
    }
    const UnitAI* target = heroai_->attackTarget;
    UpdateMp(target == nullptr || target->state() == UnitState::DIE);
    Show(drop_, hp > 0.0 && hp <= hpMax * dropBloodRate);
}

void BattleUIHeroCell::ChangeHp() {
    SetFill(hpBar_, hpWidth_, BattleHudLayout::Fill(hp, hpMax));
    if (Dead()) {
        SetFill(mpBar_, mpWidth_, 0.f);
        buttonEnabled = false;
        RollEffetcCotroller(false, false);
        SetFill(vgBar_, vgWidth_, 0.f);
        Show(fullVg_, false);
        changeColor_->ToAddtive(true, kDeadTint);
        CastingSkillSuccess(false);
        if (frame_ != nullptr) {
            frame_->spriteName = "waikuang";
            frame_->color = QualityColour(1);
        }
        if (look_.isDark)
            ShowDarkParts(false);
        else if (vgBar_ != nullptr && heroai_ != nullptr && heroai_->isViolet)
            vgBar_->spriteName = "UI_Battle_vgBgGray";
        if (darkBg_ != nullptr) darkBg_->color = QualityColour(1);
        return;
    }
    buttonEnabled = true;
    changeColor_->ToNormal(true);
    if (look_.isDark) ShowDarkParts(true);
    if (vgBar_ != nullptr && heroai_ != nullptr && heroai_->isViolet) vgBar_->spriteName = "UI_Battle_vgBg";
    ChangeHeadBg();
}

void BattleUIHeroCell::ChangeVgMpObject() {
    if (!heroai_->isViolet && !look_.isDark) {
        if (vgBar_ != nullptr) Show(vgBar_->GetGameObject(), false);
        if (darkBox_ != nullptr) Show(darkBox_->GetGameObject(), false);
        return;
    }
    if (look_.isDark) {
        // A dark hero's gauge frame is its box.
        if (vgBar_ != nullptr) {
            vgBar_->spriteName.clear();
            Show(vgBar_->GetGameObject(), true);
        }
        if (darkBox_ != nullptr) {
            darkBox_->spriteName = DarkPart("Box", look_.color, look_.darkHeroDestiny, !Dead());
            Show(darkBox_->GetGameObject(), true);
        }
    } else if (vgBar_ != nullptr) {
        if (darkBox_ != nullptr) Show(darkBox_->GetGameObject(), false);
        vgBar_->spriteName = Dead() ? "UI_Battle_vgBgGray" : "UI_Battle_vgBg";
        Show(vgBar_->GetGameObject(), true);
    }
    if ((vgMp == lastVGMp && vgMpMax == lastVGMpMax) || vgMpMax == 0.0) return;
    lastVGMp = vgMp;
    lastVGMpMax = vgMpMax;
    SetFill(vgBar_, vgWidth_, BattleHudLayout::Fill(vgMp, vgMpMax));
    isShowVGEffect = vgMp >= vgMpMax;
    Show(fullVg_, isShowVGEffect);
    if (isShowVGEffect && playSound) playSound(kGaugeFullSound);
}

void BattleUIHeroCell::ChangeMp() {
    SetFill(mpBar_, mpWidth_, BattleHudLayout::Fill(mp, mpMax));
    if (mpMax > 0.0 && mp >= mpMax) {
        MpFullAction.Dispatch(cellIndex, this);
        RollEffetcCotroller(true, isShowVGEffect);
        if (playSound) playSound(kGaugeFullSound);
    } else {
        RollEffetcCotroller(false, false);
    }
}

void BattleUIHeroCell::UpdateMp(bool noLiveTarget) {
    if (!(hp > 0.0)) {
        SetFill(mpBar_, mpWidth_, 0.f);
        SetFill(hpBar_, hpWidth_, 0.f);
        SetFill(vgBar_, vgWidth_, 0.f);
        RollEffetcCotroller(false, false);
        Show(fullVg_, false);
        return;
    }
    if (isLock) {
        RollEffetcCotroller(false, false);
        Show(fullVg_, false);
        return;
    }
    bool violetFull = false;
    if (vgMpMax <= vgMp && vgMpMax != 0.0 && heroai_->isViolet) {
        SetFill(vgBar_, vgWidth_, 1.f);
        Show(fullVg_, true);
        violetFull = true;
    }
    if (mpMax <= mp) {
        SetFill(mpBar_, mpWidth_, 1.f);
        if (noLiveTarget)
            RollEffetcCotroller(false, false);
        else
            RollEffetcCotroller(true, violetFull);
    }
}

void BattleUIHeroCell::RollEffetcCotroller(bool on, bool violet) {
    if (on && violet) {
        Show(fullMp_, false);
        Show(fullVgRoll_, true);
        return;
    }
    Show(fullMp_, on);
    Show(fullVgRoll_, false);
}

} // namespace Vek::Module::Battle
