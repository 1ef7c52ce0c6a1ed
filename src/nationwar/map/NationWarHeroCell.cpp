/*
 * Draws a hero's head from parts looked up by name under the cell's root, skipping most parts that
 * a prefab does not have. Showing a cell stores the quality and destiny first, because the dark
 * pictures and the later grey and normal looks build their sprite names from them. Health is
 * either set at once or run toward a target in fixed steps driven by the frame update. When a run
 * ends, the old and new health decide whether the look changes.
 */
#include "nationwar/map/NationWarHeroCell.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/ColorEffect.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::NationWar {
namespace {

// Frame colours are asked for up to quality 7, so 8 and 9 share that colour; from 10 on the frame
// gives way to the dark pictures.
constexpr int kTopFrameQuality = 7, kDarkQuality = 10;
constexpr float kStarSpacing = 18, kStarsWidth = 52, kStarScale = 0.38f, kSettled = 0.001f;

Engine::UISprite* Sprite(Engine::GameObject* root, std::string_view path) {
    return root->GetComponentAt<Engine::UISprite>(path);
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* part = root->FindChild(path)) part->SetActive(shown);
}

} // namespace

// Uses lastHp rather than a full bar, so a health set without animation before Start is kept.
void NationWarHeroCell::Start() {
    SetMp(0);
    if (auto* bar = Sprite(GetGameObject(), "hpBar")) bar->fillAmount = lastHp;
}

// The bar's current fill, which lies between the old and new health during a run; without a bar it
// falls back to the last settled health.
float NationWarHeroCell::Fill() const {
    const auto* bar = GetGameObject()->GetComponentAt<Engine::UISprite>("hpBar");
    return bar ? bar->fillAmount : lastHp;
}

void NationWarHeroCell::ShowCell(const std::string& head, float health, int quality, bool hasStar,
                                 int starColor, int starLevel, bool animate, int destiny) {
    Engine::GameObject* root = GetGameObject();
    darkHeroDestiny = destiny;
    color = quality;
    if (auto* picture = Sprite(root, "headIcon")) picture->spriteName = head;
    if (auto* frame = Sprite(root, "headBg"))
        frame->color = Utils::ColorUtil::GetColorByQuality(std::min(quality, kTopFrameQuality));
    SetHp(health, animate);
    SetStar(hasStar, starColor, starLevel);
    root->SetActive(true);
    // Shown or hidden by quality on each call, since a reused cell may have had its frame hidden
    // by an earlier dark hero.
    SetShown(root, "headBg", quality < kDarkQuality);
    auto* fix = Sprite(root, "violetGoldFixSprite");
    if (!fix) return;
    if (quality >= kDarkQuality) {
        ChangeDarkIcon();
        fix->GetGameObject()->SetActive(false);
    } else if (quality >= 8) {
        // A cell reused after a dark hero still owns the two dark pictures, so they are hidden
        // here.
        SetShown(root, "bgDarkHero", false);
        SetShown(root, "fixBattleDarkHero", false);
        fix->spriteName = "T_Head_Icon_Fix" + std::to_string(quality);
        fix->GetGameObject()->SetActive(true);
    } else {
        fix->GetGameObject()->SetActive(false);
    }
}

// Swaps the frame for the two dark pictures. They are looked up by name before being made, so
// repeated calls reuse them, and after the loop both children exist.
void NationWarHeroCell::ChangeDarkIcon() {
    Engine::GameObject* root = GetGameObject();
    const auto* frame = Sprite(root, "headBg");
    const auto* bar = Sprite(root, "hpBar");
    // The two pictures of a dark hero are made on first need beside the frame.
    for (const char* name : {"fixBattleDarkHero", "bgDarkHero"})
        if (!root->FindChild(name)) {
            Engine::GameObject* made = Engine::GameObject::Create(name, root);
            auto* image = made->AddComponent<Engine::UISprite>();
            const Engine::Vector3 at = frame ? frame->GetGameObject()->LocalPosition() : Engine::Vector3{};
            const bool front = std::string_view(name) == "fixBattleDarkHero";
            // The front picture sits up and to the left of the frame: a frame at (0, 0) puts it at
            // (-24, 29). The back picture takes the frame's own place.
            made->SetLocalPosition(front ? Engine::Vector3{at.x - 24, at.y + 29, at.z} : at);
            // One above the health bar keeps the front picture drawn over it, while the back
            // picture shares the frame's depth.
            image->depth(front ? (bar ? bar->depth() + 1 : 1) : (frame ? frame->depth() : 0));
        }
    SetShown(root, "headBg", false);
    const std::string suffix = std::to_string(color) + "_" + std::to_string(darkHeroDestiny);
    Sprite(root, "fixBattleDarkHero")->spriteName = "T_Battle_Head_Fix" + suffix;
    Sprite(root, "bgDarkHero")->spriteName = "T_Battle_Head_Bg" + suffix;
    SetShown(root, "fixBattleDarkHero", true);
    SetShown(root, "bgDarkHero", true);
}

// Rebuilds the stars from the template. The old ones go first, so a call with no star simply
// clears the row, and a level of zero or less adds none.
void NationWarHeroCell::SetStar(bool hasStar, int starColor, int starLevel) {
    Engine::GameObject* root = GetGameObject();
    Engine::GameObject* container = root->FindChild("starContainer");
    const Engine::GameObject* star = root->FindChild("star");
    if (!container) return;
    for (Engine::GameObject* child : container->Children()) Engine::Object::DestroyImmediate(child);
    if (!hasStar || !star) return;
    const int n = std::min(starLevel, 3);
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* made = Engine::Object::Instantiate(*star, container);
        made->SetActive(true);
        if (auto* sprite = made->GetComponent<Engine::UISprite>()) sprite->spriteName = starNames(starColor);
        // Truncated toward zero, as the stars have always been placed.
        const float first = std::trunc((kStarsWidth - kStarSpacing * float(n)) / 2);
        // Two stars start at (52 - 36) / 2 = 8 and stand at 8 and 26; three start at -1 and stand
        // at -1, 17 and 35.
        made->SetLocalPosition({first + kStarSpacing * float(i), 0, 0});
        made->SetLocalScale({kStarScale, kStarScale, 1});
    }
}

void NationWarHeroCell::SetMp(float value) {
    if (auto* bar = Sprite(GetGameObject(), "mpBar")) bar->fillAmount = value;
}

// Without animation the bar and lastHp change together and the look stays as it is. With it,
// lastHp keeps the old health until the run ends, because HpChanged compares the two.
void NationWarHeroCell::SetHp(float health, bool animate) {
    auto* bar = Sprite(GetGameObject(), "hpBar");
    if (!animate) {
        if (bar) bar->fillAmount = health;
        lastHp = health;
        return;
    }
    if (!bar || bar->fillAmount == health) return;
    hp = health;
    // Each step covers a tenth of the distance (0.02 / 0.2): from 1 to 0.5 the bar moves by -0.05
    // a step.
    deltaHp = (health - bar->fillAmount) * kPhysicsStep / duration;
    // Judged by the target, so the warning appears as the run starts, not when the bar gets there.
    SetShown(GetGameObject(), "dropBlood", health <= bloodThreshold);
    changeHp = true;
}

void NationWarHeroCell::Update() {
    if (!changeHp) {
        // Dropping the leftover time makes the next run start from a full step.
        stepTime_ = 0;
        return;
    }
    // Long frames run several steps and short ones save up time: a first frame of 0.05 s makes two
    // steps and carries about 0.01 s over.
    for (stepTime_ += Engine::Time::DeltaTime(); stepTime_ >= kPhysicsStep && changeHp;
         stepTime_ -= kPhysicsStep)
        PhysicsStep();
}

void NationWarHeroCell::PhysicsStep() {
    auto* bar = Sprite(GetGameObject(), "hpBar");
    if (!changeHp || !bar) return;
    // Repeated float additions may miss the target slightly, so an exact comparison might not end
    // the run.
    if (std::abs(bar->fillAmount - hp) <= kSettled) {
        HpChanged();
        return;
    }
    bar->fillAmount += deltaHp;
}

void NationWarHeroCell::HpChanged() {
    changeHp = false;
    if (hp <= 0 && lastHp > 0) SetCellGray();
    if (hp > 0 && lastHp <= 0) SetCellNormal();
    lastHp = hp;
}

void NationWarHeroCell::SetCellGray() {
    Engine::GameObject* root = GetGameObject();
    if (auto* frame = Sprite(root, "headBg")) frame->color = Utils::ColorUtil::GetColorByQuality(1);
    if (auto* effect = root->GetComponent<Widgets::ColorEffect>()) effect->ToAddtive(true, {0, 0, 0, 127});
    // Present only once the cell has shown a dark hero; other cells skip this.
    if (auto* fix = Sprite(root, "fixBattleDarkHero"))
        fix->spriteName =
            "T_Battle_Head_FixGray" + std::to_string(color) + "_" + std::to_string(darkHeroDestiny);
}

// Undoes SetCellGray from the stored color and darkHeroDestiny, with the same cap on the frame
// colour as in ShowCell.
void NationWarHeroCell::SetCellNormal() {
    Engine::GameObject* root = GetGameObject();
    if (auto* effect = root->GetComponent<Widgets::ColorEffect>()) effect->ToNormal(true);
    if (auto* frame = Sprite(root, "headBg"))
        frame->color = Utils::ColorUtil::GetColorByQuality(std::min(color, kTopFrameQuality));
    if (auto* fix = Sprite(root, "fixBattleDarkHero"))
        fix->spriteName = "T_Battle_Head_Fix" + std::to_string(color) + "_" + std::to_string(darkHeroDestiny);
}

} // namespace Vek::Module::NationWar
