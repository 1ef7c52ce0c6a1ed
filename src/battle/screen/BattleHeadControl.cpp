/*
 * Builds the row of hero heads from a hidden template and places it with the numbers of
 * BattleHudLayout. Awake finds the scene nodes that everything else works on, so it must run
 * first. InitHeroList discards the old row and builds a new one; Reinforcements then adds single
 * heads and has the whole row placed again. Both go through Decorate for the bar and MakeHead for
 * the copy, and both keep heroCellList in left-to-right order, which LayOut and the triangle marks
 * depend on.
 */
#include "battle/screen/BattleHeadControl.h"

#include "battle/core/record/HeroInfo.h"
#include "battle/core/units/HeroAI.h"
#include "battle/screen/BattleHudLayout.h"
#include "battle/screen/BattleMasterSkillControl.h"
#include "battle/screen/BattleUIHeroCell.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

#include <iterator>
#include <string>

namespace Vek::Module::Battle {

// Nodes that are not found stay null, and the methods below test for that before use. The template
// is switched off here so that only its copies show; MakeHead switches each copy on. A lord
// control that was assigned beforehand is kept, and the search runs only without one.
void BattleHeadControl::Awake() {
    Engine::GameObject* self = GetGameObject();
    container_ = self->FindChild(kContainerPath);
    template_ = self->FindChild(kTemplatePath);
    headBottom_Left = self->GetComponentAt<Engine::UISprite>(kLeftPath);
    headBottom_right = self->GetComponentAt<Engine::UISprite>(kRightPath);
    headBottom_bg = self->GetComponentAt<Engine::UISprite>(kBgPath);
    headBottom_line = self->GetComponentAt<Engine::UISprite>(kLinePath);
    if (template_ != nullptr) template_->SetActive(false);
    if (battleUIMasterSkill == nullptr)
        battleUIMasterSkill = self->GetComponentInChildren<BattleMasterSkillControl>(true);
}

// Sizes and shows the bar for n heads. Three heads give a line of 378, a background of 410 and
// caps at -192 and 192. Each sprite is optional and is tested on its own.
void BattleHeadControl::Decorate(int n) {
    const HeadDecoration decoration = BattleHudLayout::Decoration(n);
    for (Engine::UISprite* sprite : {headBottom_Left, headBottom_right, headBottom_bg, headBottom_line})
        if (sprite != nullptr) sprite->GetGameObject()->SetActive(true);
    if (headBottom_line != nullptr) headBottom_line->width(decoration.lineWidth);
    if (headBottom_bg != nullptr) headBottom_bg->width(decoration.backgroundWidth);
    if (headBottom_Left != nullptr)
        headBottom_Left->GetGameObject()->SetLocalPosition(
            {static_cast<float>(decoration.leftCapX), BattleHudLayout::kCapY, 0.f});
    if (headBottom_right != nullptr)
        headBottom_right->GetGameObject()->SetLocalPosition(
            {static_cast<float>(decoration.rightCapX), BattleHudLayout::kCapY, 0.f});
}

// The name is taken from the current list size, so the caller must add the head to heroCellList
// after this call, not before; the first is "Head0". Returns null without a template or container,
// and also when the copy has no BattleUIHeroCell, in which case the copy is destroyed again.
BattleUIHeroCell* BattleHeadControl::MakeHead() {
    if (template_ == nullptr || container_ == nullptr) return nullptr;
    Engine::GameObject* object = Engine::Object::Instantiate(*template_, container_);
    object->SetName("Head" + std::to_string(heroCellList.size()));
    object->SetLocalScale({1.f, 1.f, 1.f});
    object->SetActive(true);
    auto* head = object->GetComponent<BattleUIHeroCell>();
    if (head == nullptr) Engine::Object::Destroy(object);
    return head;
}

void BattleHeadControl::InitHeroList(const std::vector<HeroAI*>& heroes) {
    if (container_ != nullptr)
        for (Engine::GameObject* child : container_->Children()) Engine::Object::Destroy(child);
    heroCellList.clear();
    const int n = static_cast<int>(heroes.size());
    Core::Debugger::Log("BattleHeadControl: " + std::to_string(n) + " heads" +
                        (template_ == nullptr ? ", no head template" : ""));
    if (n < 1) return;
    Decorate(n);
    // x is the left end of a centred row. For three heads it is (5 - 405) / 2 = -200: heads 130
    // wide with two gaps of 5 span 400. The step below uses each head's real width.
    int x = BattleHudLayout::HeadRowStartX(n);
    // Walking backwards puts the legion's last hero first, at the left. A null entry gets neither
    // a head nor a cellIndex.
    for (auto it = heroes.rbegin(); it != heroes.rend(); ++it) {
        HeroAI* hero = *it;
        if (hero == nullptr) continue;
        BattleUIHeroCell* head = MakeHead();
        if (head == nullptr) return;
        head->GetGameObject()->SetLocalPosition({static_cast<float>(x), BattleHudLayout::kHeadY, 0.f});
        // Counted from 1 and read before the push, so "Head0" gets cellIndex 1.
        head->cellIndex = static_cast<int>(heroCellList.size()) + 1;
        head->Heroai(hero);
        head->SetReinforcements(IsReinforcement(*hero));
        // A new head starts with full HP and an empty skill gauge.
        head->hpMax = 100.0;
        head->hp = 100.0;
        head->mpMax = 100.0;
        head->mp = 0.0;
        heroCellList.push_back(head);
        x += head->Width() + BattleHudLayout::kHeadGap;
    }
    // The triangle is hidden on the rightmost head, which has no neighbour after it.
    if (!heroCellList.empty()) heroCellList.back()->ShowTriangle(false);
}

// The first record with the hero's id decides. Without records, or with no match, the hero counts
// as an ordinary one.
bool BattleHeadControl::IsReinforcement(const HeroAI& hero) const {
    if (heroInfos == nullptr) return false;
    for (const std::shared_ptr<HeroInfo>& info : *heroInfos)
        if (info != nullptr && info->id == hero.heroId) return info->isReinforcement || info->isRef;
    return false;
}

// Adds one head to a standing row, at the right end or, when atEnd is false, in front of all
// others at the left. The row's start depends on the number of heads, so every head has to move,
// which LayOut does.
void BattleHeadControl::Reinforcements(HeroAI* hero, bool atEnd) {
    const int n = static_cast<int>(heroCellList.size());
    Decorate(n + 1);
    BattleUIHeroCell* head = MakeHead();
    if (head == nullptr) return;
    head->Heroai(hero);
    head->SetReinforcements(true);
    if (atEnd)
        heroCellList.push_back(head);
    else
        heroCellList.insert(heroCellList.begin(), head);
    LayOut();
}

void BattleHeadControl::LayOut() {
    int x = BattleHudLayout::HeadRowStartX(static_cast<int>(heroCellList.size()));
    for (BattleUIHeroCell* head : heroCellList) {
        // Turned on for each head first, because the head that used to be last may now have a
        // neighbour at its right.
        head->ShowTriangle(true);
        head->GetGameObject()->SetLocalPosition({static_cast<float>(x), BattleHudLayout::kHeadY, 0.f});
        x += head->Width() + BattleHudLayout::kHeadGap;
    }
    if (!heroCellList.empty()) heroCellList.back()->ShowTriangle(false);
}

void BattleHeadControl::ClearFinish() {
    for (Engine::UISprite* sprite : {headBottom_Left, headBottom_right, headBottom_bg, headBottom_line})
        if (sprite != nullptr) sprite->GetGameObject()->SetActive(true);
    if (container_ == nullptr) return;
    for (Engine::GameObject* child : container_->Children()) {
        if (auto* head = child->GetComponent<BattleUIHeroCell>())
            head->hpMax = head->hp = head->mpMax = head->mp = 0.0;
        Engine::Object::Destroy(child);
    }
    // The heads are gone; nothing may reach them through the list.
    heroCellList.clear();
}

// The lord control is optional; the heads in the list are never null, since a failed MakeHead is
// not added.
void BattleHeadControl::OnPauseRoll() {
    if (battleUIMasterSkill != nullptr) battleUIMasterSkill->OnPauseRoll();
    for (BattleUIHeroCell* head : heroCellList) head->OnPauseRoll();
}

void BattleHeadControl::OnResumeRoll() {
    if (battleUIMasterSkill != nullptr) battleUIMasterSkill->OnResumeRoll();
    for (BattleUIHeroCell* head : heroCellList) head->OnResumeRoll();
}

} // namespace Vek::Module::Battle
