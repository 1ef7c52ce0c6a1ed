/*
 * Fills one panel from horseItem, either at once or as a timed reveal. UpdateView switches between
 * the empty picture and the information block, then has ShowNameAvatarStar and ShowProp fill it;
 * ShowProp gets its texts from SetProp and decides which lines are visible. ShowUpAnime instead
 * starts a routine that brings up the name, model and stars first and fades the block in
 * afterwards. The block's visibility depends on two things, the active flag of "Info" and its
 * widget's alpha, and both must be set for it to be seen.
 */
#include "items/horseview/HorseConcisePorperty.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseLook.h"
#include "items/horseview/HorseModel.h"
#include "player/props/Prop.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/StringLangUtil.h"

namespace Vek::Module::Horse {

namespace {
constexpr int kSkillTitleQuality = 5, kSkillNameColour = 6, kSkillTextColour = 3;
constexpr float kSkillLineGap = 8.f;

// The closing [-] ends the colour, so several coloured pieces can be joined in one label, as
// SkillLine does.
std::string InColour(std::string_view colour, const std::string& text) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}

// "Name: " in the skill colour, then the description.
std::string SkillLine(const std::string& name, const std::string& description) {
    return InColour(Utils::ColorPalette::ColorTextById(kSkillNameColour), name + ": ") +
           InColour(Utils::ColorPalette::ColorTextById(kSkillTextColour), description);
}

// A horse without a table row, or with an empty skill name in it, has no skill to show. A true
// result also means horseInfoConfig can be dereferenced, which SetProp relies on.
bool HasSkill(const HorseItem& hi) { return hi.horseInfoConfig && !hi.horseInfoConfig->skillName().empty(); }
} // namespace

void HorseConcisePorperty::SetAlpha(float alpha) {
    if (auto* widget = GetGameObject()->GetComponentAt<Engine::UIWidget>("Info")) widget->alpha(alpha);
}

void HorseConcisePorperty::Bind() {
    if (bound_) return;
    // Set before the lookups, so they run once even if a part is not found.
    bound_ = true;
    Engine::GameObject* self = GetGameObject();
    defaultImage = self->FindChild("Default");
    tweenAlpha = self->GetComponentAt<Engine::UITweener>("Info");
    avatarPanel = self->GetComponentInParent<Engine::UIPanel>();
}

void HorseConcisePorperty::UpdateView() {
    Bind();
    Engine::GameObject* self = GetGameObject();
    SetShown(defaultImage, horseItem == nullptr);
    if (Engine::GameObject* info = self->FindChild("Info")) info->SetActive(horseItem != nullptr);
    // Without a horse the alpha goes to 0 and the filling is skipped; ShowProp puts it back to 1
    // for the next horse.
    if (!horseItem) return SetAlpha(0.f);
    ShowNameAvatarStar(*horseItem);
    ShowProp(*horseItem);
}

void HorseConcisePorperty::ShowNameAvatarStar(const HorseItem& hi) {
    Bind();
    Engine::GameObject* self = GetGameObject();
    if (auto* name = self->GetComponentAt<Engine::UILabel>("Info/Name"))
        name->text(InColour(Utils::ColorPalette::QualityText(hi.Color()), hi.Name()));
    ShowHorseModel(self->FindChild("Info/Avatar"), HorseAvatar(&hi),
                   [alive = Engine::Ref<HorseConcisePorperty>(this)](const std::string& wanted) {
                       const HorseConcisePorperty* panel = alive.Get();
                       return panel && HorseAvatar(panel->horseItem.get()) == wanted;
                   },
                   {.panel = avatarPanel.Get(), .gap = 1});
    ShowStarRow(self->FindChild("Info/Stars"), hi.Stars(), hi.Color());
}

void HorseConcisePorperty::ShowProp(const HorseItem& hi) {
    SetAlpha(1.f);
    SetProp(hi, false);
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kAttributeLines; ++i)
        if (Engine::GameObject* line = self->FindChild("Info/Props/Line" + std::to_string(i)))
            line->SetActive(static_cast<std::size_t>(i) < hi.props.size());
    const bool skill = HasSkill(hi);
    for (const char* part : {"Info/SkillName", "Info/Skill"})
        if (Engine::GameObject* shown = self->FindChild(part)) shown->SetActive(skill);
    // The second line stays as SetProp left it: shown only with a second skill to tell.
    if (Engine::GameObject* second = self->FindChild("Info/Skill2"); second && !skill)
        second->SetActive(false);
}

void HorseConcisePorperty::SetProp(const HorseItem& hi, bool showLeft) {
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kAttributeLines; ++i) {
        const auto index = static_cast<std::size_t>(i);
        auto* line = self->GetComponentAt<Engine::UILabel>("Info/Props/Line" + std::to_string(i));
        if (line && index < hi.props.size() && hi.props[index])
            line->text(hi.props[index]->Name() + " " + hi.props[index]->ValueStr());
    }
    auto* skill = self->GetComponentAt<Engine::UILabel>("Info/Skill");
    Engine::GameObject* second = self->FindChild("Info/Skill2");
    // Leaves before the second line is touched, which is why ShowProp hides that line itself for a
    // horse without a skill.
    if (!HasSkill(hi) || !skill) return;
    if (auto* title = self->GetComponentAt<Engine::UILabel>("Info/SkillName"))
        title->text(InColour(Utils::ColorPalette::QualityText(kSkillTitleQuality),
                             Utils::StringLangUtil::Instance().skill()));
    skill->text(SkillLine(hi.horseInfoConfig->skillName(), hi.horseInfoConfig->skillDes()));
    // Hidden first, so a horse without a second skill does not keep the line of the horse shown
    // before it.
    if (second) second->SetActive(false);
    const HorseSecondSkillConfig* row = nullptr;
    // Ids below 1 mean no second skill, and the table is not consulted for them.
    if (hi.SecSkill() >= 1)
        row = showLeft ? (hi.hsConfig ? (*hi.hsConfig)[hi.SecSkill()] : nullptr) : hi.horseSecSkillConfig;
    if (!row) return;
    // The second skill takes a copy of the skill line, set below it.
    if (!second) {
        second = Engine::Object::Instantiate(*skill->GetGameObject(), skill->GetGameObject()->Parent());
        // The name lets the lookup above find this copy on the next fill, so only one is made.
        second->SetName("Skill2");
    }
    Engine::Vector3 at = skill->GetGameObject()->LocalPosition();
    // y falls by the line's height plus the gap: a skill line at -100 with height 40 puts the
    // second at -148. The copy shares the skill line's parent, so the local positions compare
    // directly.
    at.y -= static_cast<float>(skill->height()) + kSkillLineGap;
    second->SetLocalPosition(at);
    second->SetActive(true);
    if (auto* label = second->GetComponent<Engine::UILabel>())
        label->text(SkillLine(row->skillName(), row->skillDes()));
}

void HorseConcisePorperty::ShowUpAnime() {
    Bind();
    if (horseItem) StartRoutine(Anime());
}

Engine::Routine HorseConcisePorperty::Anime() {
    co_await Engine::WaitSeconds(kRevealSeconds);
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* info = self->FindChild("Info")) info->SetActive(true);
    SetShown(defaultImage, false);
    // The horse is tested again, since it may have been cleared during the wait.
    if (horseItem) ShowNameAvatarStar(*horseItem);
    co_await Engine::WaitSeconds(kFadeSeconds);
    // Comes 2 seconds after the start, 1.5 plus 0.5. Until then the block is active but keeps the
    // alpha it had.
    SetAlpha(1.f);
    if (Engine::UITweener* fade = tweenAlpha.Get()) {
        // Rewinding first lets the fade play from its start on each reveal, even if it has already
        // run.
        fade->ResetToBeginning();
        fade->SetEnabled(true);
        fade->PlayForward();
    }
}

} // namespace Vek::Module::Horse
