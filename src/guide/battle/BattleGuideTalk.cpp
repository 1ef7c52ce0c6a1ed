/*
 * Shows a speech bubble through one of two panels held under the same object. GetGuidePanel stores
 * the TalkContainer it is given, writes it into the panel chosen by isTurn, and has ChangeGuide
 * hide the other panel and place the parts. Both panels share basePanel, whose Fill and Layout
 * first bind the parts and marker positions. ChangeGuide reads the stored talk, so the talk must
 * be set before it runs. TweenCompelet runs the completion and then destroys the bubble's object.
 */
#include "guide/battle/BattleGuideTalk.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "widgets/effects/TextPopup.h"

#include <cmath>

namespace Vek::Module::Guide {
namespace {

Engine::Vector3 TalkPositionOf(Engine::GameObject& panel, const char* name) {
    // A missing marker gives the zero vector, so its part is placed at local zero and nothing
    // fails.
    Engine::GameObject* marker = panel.FindChild(name);
    return marker ? marker->LocalPosition() : Engine::Vector3{};
}

void PlaceTalkPart(Engine::Component* part, Engine::Vector3 at) {
    if (part) part->GetGameObject()->SetLocalPosition(at);
}

} // namespace

// ---- a layout ----

void basePanel::Bind() {
    if (bound_) return;
    // Set before the lookups, so they run one time per panel. A part not found now stays null,
    // which is why Fill and Layout test each pointer.
    bound_ = true;
    Engine::GameObject& self = *GetGameObject();
    if (!heroName) heroName = self.GetComponentAt<Engine::UILabel>("Name");
    if (!heroInformation) {
        if (auto* words = self.GetComponentAt<Engine::UILabel>("Information")) {
            // The popup lives on the label's own object, is added there when absent, and needs the
            // label handed to it.
            heroInformation = words->GetGameObject()->GetComponent<Effects::TextPopup>();
            if (!heroInformation)
                heroInformation = words->GetGameObject()->AddComponent<Effects::TextPopup>();
            heroInformation->lable = words;
        }
    }
    if (!labelBg) labelBg = self.GetComponentAt<Engine::UISprite>("Bg");
    if (!headSp) headSp = self.GetComponentAt<Engine::UISprite>("Head");
    if (!guidePanel) guidePanel = self.GetComponent<Engine::UIWidget>();
    struct Marker {
        Engine::Vector3 basePanel::*at;
        const char* name;
    };
    static constexpr Marker kMarkers[] = {
        {&basePanel::rightHerNamePos, "rightHerNamePos"},
        {&basePanel::rightInformationPos, "rightInformationPos"},
        {&basePanel::rightBgPos, "rightBgPos"},
        {&basePanel::rightHeadPos, "rightHeadPos"},
        {&basePanel::leftHerNamePos, "leftHerNamePos"},
        {&basePanel::leftInformationPos, "leftInformationPos"},
        {&basePanel::leftBgPos, "leftBgPos"},
        {&basePanel::leftHeadPos, "leftHeadPos"},
    };
    // Unlike the part pointers, positions set beforehand are overwritten here.
    for (const Marker& marker : kMarkers) this->*marker.at = TalkPositionOf(self, marker.name);
}

void basePanel::Fill(const TalkContainer& talk) {
    Bind();
    if (headSp) headSp->spriteName = talk.heroimag;
    if (heroName) {
        heroName->color = talk.nameColor;
        heroName->text(talk.nameStr);
    }
    if (heroInformation) heroInformation->text(talk.information);
}

void basePanel::Layout(bool ownHero) {
    Bind();
    PlaceTalkPart(heroName, ownHero ? rightHerNamePos : leftHerNamePos);
    PlaceTalkPart(heroInformation, ownHero ? rightInformationPos : leftInformationPos);
    PlaceTalkPart(labelBg, ownHero ? rightBgPos : leftBgPos);
    PlaceTalkPart(headSp, ownHero ? rightHeadPos : leftHeadPos);
    if (labelBg) {
        Engine::Vector3 scale = labelBg->GetGameObject()->LocalScale();
        // Taking the absolute value first makes repeated calls stable: 1.5 becomes -1.5 for an
        // enemy and stays -1.5 on the next call, where a plain negation would flip it back.
        scale.x = ownHero ? std::abs(scale.x) : -std::abs(scale.x);
        labelBg->GetGameObject()->SetLocalScale(scale);
    }
}

void basePanel::Show(bool shown) { GetGameObject()->SetActive(shown); }

// Part pointers go through the clone map, so a new part pointer needs a line here; the positions
// are plain values and need none.
void basePanel::RemapReferences(const Engine::CloneMap& map) {
    heroName = map.Map(heroName);
    heroInformation = map.Map(heroInformation);
    labelBg = map.Map(labelBg);
    headSp = map.Map(headSp);
    guidePanel = map.Map(guidePanel);
}

// ---- the bubble ----

void BattleGuideTalk::FindPanels() {
    Engine::GameObject& self = *GetGameObject();
    if (!upPanel) upPanel = self.GetComponentInChildren<UpPanel>(true);
    if (!leftPanel) leftPanel = self.GetComponentInChildren<LeftPanel>(true);
}

void BattleGuideTalk::GetGuidePanel(const TalkContainer& container) {
    talk = container;
    FindPanels();
    // The cast gives both branches the common type basePanel*, since LeftPanel* and UpPanel* do
    // not convert to each other.
    basePanel* filled = talk.isTurn ? static_cast<basePanel*>(leftPanel) : upPanel;
    if (filled) filled->Fill(talk);
    ChangeGuide();
}

void BattleGuideTalk::ChangeGuide() {
    FindPanels();
    basePanel* shown = talk.isTurn ? static_cast<basePanel*>(leftPanel) : upPanel;
    basePanel* hidden = talk.isTurn ? static_cast<basePanel*>(upPanel) : leftPanel;
    // Hidden before the null check below, so the other panel goes away even when the chosen one is
    // missing.
    if (hidden) hidden->Show(false);
    if (!shown) return;
    shown->Show(true);
    shown->Layout(talk.ismypanel);
}

void BattleGuideTalk::TweenCompelet() {
    if (!actionCompelet) return;
    // Runs a copy, so the callback may reassign actionCompelet without destroying the function
    // being executed. With no completion set, the bubble is not destroyed here.
    std::function<void()> done = actionCompelet;
    done();
    if (Engine::GameObject* self = GetGameObject()) Engine::Object::Destroy(self);
}

void BattleGuideTalk::RemapReferences(const Engine::CloneMap& map) {
    upPanel = map.Map(upPanel);
    leftPanel = map.Map(leftPanel);
}

} // namespace Vek::Module::Guide
