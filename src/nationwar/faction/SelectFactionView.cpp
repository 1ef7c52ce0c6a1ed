/*
 * Lets the player pick one of four factions, sends the choice and later plays the closing
 * sequence. A click on a choice runs SelectCountry, which stores factionId_ and poses the figures;
 * the confirm button sends factionId_ through changeFaction, which remembers it in actionId_.
 * PlayCountryAnimation compares the faction it is given with actionId_ to decide whether the
 * figures need a new pose before playRunAnimation starts its timers. Choices, factions and the
 * figure, mark and run objects share one index from 0 to 3.
 */
#include "nationwar/faction/SelectFactionView.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "net/PacketManager.h"
#include "proto/C_Player_ChangeFaction_0x25.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {
namespace {

// A null root or a path without an object is skipped, so a template may leave out parts switched
// through here.
void SetShown(Engine::GameObject* root, const std::string& path, bool shown) {
    if (Engine::GameObject* target = root ? root->FindChild(path) : nullptr) target->SetActive(shown);
}

std::string Indexed(const char* name, std::uint32_t index) { return name + std::to_string(index); }

Engine::Component* MakeSelectFactionView(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* view = node.AddComponent<SelectFactionView>();
    // A text missing from the template leaves that entry empty, and the label is then blank for
    // that choice.
    for (std::uint32_t i = 0; i < SelectFactionView::kChoices; ++i)
        if (const auto it = texts.find(Indexed("introduce", i)); it != texts.end())
            view->factionIntroduce[i] = it->second;
    return view;
}

} // namespace

SelectFactionPorts& SelectFactionPorts::Current() {
    static SelectFactionPorts ports;
    return ports;
}

void SelectFactionView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"widget/choice0", [this] { SelectCountry1(); }},
                                         {"widget/choice1", [this] { SelectCountry2(); }},
                                         {"widget/choice2", [this] { SelectCountry3(); }},
                                         {"widget/choice3", [this] { SelectCountry4(); }},
                                         {"widget/confirmBtn", [this] { Select(); }}});
    Window::Awake();
}

void SelectFactionView::Start() {
    Window::Start();
    const SelectFactionPorts& ports = SelectFactionPorts::Current();
    if (ports.hideVipTips && ports.hideVipTips()) SetShown(GetGameObject(), "vipTips", false);
    SetShown(GetGameObject(), "backMask", false);
    // Takes the same path as a click, so the label, the figures and factionId_ agree before the
    // player touches anything.
    SelectCountry(kDefaultChoice);
    if (ports.hasUser && ports.showGuideView) ports.showGuideView(false);
}

void SelectFactionView::SelectCountry(std::uint32_t id) {
    // An id of 4 or more changes nothing; it would index past the end of factionIntroduce.
    if (id >= kChoices) return;
    factionId_ = id;
    Engine::GameObject* label = GetGameObject()->FindChild("lable");
    if (auto* text = label ? label->GetComponent<Engine::UILabel>() : nullptr)
        text->text(factionIntroduce[id]);
    playerAnimation(id);
}

void SelectFactionView::Select() {
    changeFaction(factionId_);
    SetShown(GetGameObject(), "backMask", true);
}

void SelectFactionView::changeFaction(std::uint32_t faction) {
    // Noted even when there is no packet manager to send with, because PlayCountryAnimation
    // compares the answer with it.
    actionId_ = faction;
    const SelectFactionPorts& ports = SelectFactionPorts::Current();
    if (ports.packetManager) {
        Core::PB::C_Player_ChangeFaction_0x25 request;
        request.faction = faction;
        ports.packetManager->Session().Proto(request).Wait({0x25}).Exec();
    }
    if (ports.showGuideView) ports.showGuideView(true);
}

void SelectFactionView::playerAnimation(std::uint32_t id) {
    Engine::GameObject* self = GetGameObject();
    for (std::uint32_t i = 0; i < kChoices; ++i) {
        Engine::GameObject* figure = self->FindChild(Indexed("figure", i));
        auto* animation = figure ? figure->GetComponent<Engine::Animation>() : nullptr;
        if (i == id) {
            // The selection's pose: the figure at its full size with its mark, also when
            // another choice had shrunk it before.
            if (figure) figure->SetLocalScale(Engine::Vector3::One());
            SetShown(self, Indexed("mark", i), true);
            // Object names count from 0 but animation names from 1: id 3 scales figure3, shows
            // mark3 and plays SelectAnimation4.
            if (animation) animation->Play(Indexed("SelectAnimation", id + 1));
            continue;
        }
        if (animation) animation->Stop();
        if (figure) figure->SetLocalScale({kOtherScale, kOtherScale, kOtherScale});
        SetShown(self, Indexed("mark", i), false);
    }
}

// The callbacks are kept in members because timers run them later. If the player confirmed 1 and 1
// comes back, the run starts at once; if 2 comes back, figure 2 is posed first and the run follows
// 0.8 seconds later.
void SelectFactionView::PlayCountryAnimation(std::uint32_t faction, std::function<void()> action,
                                             std::function<void(int)> action2) {
    factionId_ = faction;
    action_ = std::move(action);
    action2_ = std::move(action2);
    if (faction == actionId_) return playRunAnimation();
    // The server chose another faction: it is shown selected before the run starts.
    playerAnimation(faction);
    Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<SelectFactionView>(this)] {
            if (SelectFactionView* view = self.Get()) view->playRunAnimation();
        },
        kRunDelay);
}

// The three timers all start now rather than one after the other: action_ runs at 0.5 seconds,
// action2_ gets step 2 at 2 seconds and the window hides at 3. Each one goes through the Ref, so a
// window destroyed in the meantime is left alone.
void SelectFactionView::playRunAnimation() {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "widget", false);
    // A faction outside 0 to 3 has no run object to show, yet the timers still run and the window
    // still closes.
    if (factionId_ < kChoices) SetShown(self, Indexed("run", factionId_), true);
    const Engine::Ref<SelectFactionView> alive(this);
    Core::CallUtil& calls = Core::CallUtil::Instance();
    calls.SetTimeOut(
        [alive] {
            if (SelectFactionView* view = alive.Get(); view && view->action_) view->action_();
        },
        kActionDelay);
    calls.SetTimeOut(
        [alive] {
            if (SelectFactionView* view = alive.Get(); view && view->action2_) view->action2_(kGuideStep);
        },
        kStepDelay);
    calls.SetTimeOut(
        [alive] {
            if (SelectFactionView* view = alive.Get()) view->Hide();
        },
        kHideDelay);
}

void RegisterFactionTemplateComponents() {
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.SelectFactionView", &MakeSelectFactionView);
}

} // namespace Vek::Module::NationWar
