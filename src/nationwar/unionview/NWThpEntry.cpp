/*
 * Runs the thousand-people war's entry window as a view over the shared union service: clicks send
 * requests or open other windows, and what is drawn is read back from the service. Start draws
 * everything once, then listens for the apply, cheer and morale callbacks, the status action and
 * the time counter. The three callbacks carry no data, so their handlers redraw from the service.
 * UpdateBtnAndTime and UpdateTime share laveTime_: the first sets it by stage, the second counts
 * it down. The handlers capture this window, so Unsubscribe must run before it is destroyed.
 */
#include "nationwar/unionview/NWThpEntry.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarLoadingPanelView.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/rank/NationWarRankView.h"
#include "nationwar/union/NWUnionService.h"
#include "nationwar/union/NationWarSignals.h"
#include "nationwar/unionview/NWThpViewPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeToString.h"
#include "widgets/effects/TextPopup.h"

#include <any>

namespace Vek::Module::NationWar {
namespace {

using Stage = ThousPeopleStage;

constexpr int kWu = 2;
// The order is that of the service's moraleList: entry i is written to the object named here at i.
constexpr const char* kMorale[3] = {"weiValue", "shuValue", "wuValue"};

Engine::GameObject* Child(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* target = Child(root, path)) target->SetActive(shown);
}

void SetLabel(Engine::GameObject* root, std::string_view path, std::string text) {
    Engine::GameObject* target = Child(root, path);
    if (auto* label = target ? target->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

using Utils::Text;

// Wraps the text in label colour markup: "FFFF00" and "12" give "[FFFF00]12[-]". The closing "[-]"
// ends the colour, so that pieces can be joined without one tinting the next.
std::string Colored(const char* color, const std::string& text) {
    return std::string("[") + color + "]" + text + "[-]";
}

} // namespace

void NWThpEntry::Awake() {
    // Both entry buttons lead to OnClickApply, which decides by stage and not by which of them was
    // pressed.
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"entryRedBtn", [this] { OnClickApply(); }},
                                         {"entryGreyBtn", [this] { OnClickApply(); }},
                                         {"CheerBtn", [this] { OnClickCheer(); }},
                                         {"ruleBtn", [this] { OnClickRule(); }},
                                         {"rankBtn", [this] { OnClickRank(); }},
                                         {"generalBtn", [this] { OnClickGeneral(); }},
                                         {"CloseButton", [this] { OnClickHide(); }}});
    Window::Awake();
}

void NWThpEntry::Start() {
    Window::Start();
    InitData();
    InitRandomText();
    UpdateBtnAndTime();
    // Passing 0 draws the countdown at once without using up time. It has to come before the
    // counter is subscribed, because with no time left UpdateTime removes that subscription.
    UpdateTime(0);
    UpdateWarZoneInfo();
    // Clears the handlers of an earlier Start before their ids are overwritten.
    Unsubscribe();
    applyListener_ = NationWarSignals::onThpApply.Add([this] { OnThpApply(); });
    cheerListener_ = NationWarSignals::onThpCheer.Add([this] { OnThpCheer(); });
    moraleListener_ = NationWarSignals::onThpMorale.Add([this] { OnThpMorale(); });
    // The status action is a single slot and not a list, so this assignment replaces whatever was
    // set there.
    if (NWUnionService* service = UnionService()) service->statusAction = [this] { OnStatusChange(); };
    if (Core::TimeManager* time = Core::TimeManager::Instance()) {
        counter_ = Engine::Subscription(
            &time->OnCounter,
            time->OnCounter.AddListener([this](std::uint32_t elapsed) { UpdateTime(elapsed); }));
        following_ = true;
    }
}

void NWThpEntry::OnEnable() {
    Window::OnEnable();
    // Asks again at each activation; the answer arrives later through onThpMorale, and until then
    // the window shows the values the service already holds.
    if (NWUnionService* service = UnionService()) service->SendMoraleInfo();
}

void NWThpEntry::OnDestroy() {
    Unsubscribe();
    Core::Debugger::Log("Entry destroy");
    Window::OnDestroy();
}

void NWThpEntry::Unsubscribe() {
    NationWarSignals::onThpApply.Remove(applyListener_);
    NationWarSignals::onThpCheer.Remove(cheerListener_);
    NationWarSignals::onThpMorale.Remove(moraleListener_);
    applyListener_ = cheerListener_ = moraleListener_ = 0;
    if (NWUnionService* service = UnionService()) service->statusAction = nullptr;
    counter_.Remove();
    following_ = false;
}

void NWThpEntry::InitData() {
    // Marks the next morale callback as the first one, which writes its numbers through
    // InitRandomText instead of UpdateInfo.
    isStart_ = true;
    NWUnionService* service = UnionService();
    if (service) service->SetNWType(2);
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "ApplyEffect", false);
    SetShown(self, "CheerEffect", false);
    const NWThpViewPorts& ports = NWThpViewPorts::Current();
    const int faction = ports.faction ? ports.faction() : 0;
    // Faction 2 has the soldiers turned by 180 about the y axis; the others, and an unset port's
    // 0, keep them at 0.
    if (Engine::GameObject* soldiers = Child(self, "sodierPartical"))
        soldiers->SetLocalEulerAngles({0.f, faction == kWu ? 180.f : 0.f, 0.f});
    // A faction the table of places does not know keeps the template's places.
    if (faction < 0 || faction >= static_cast<int>(effectPos.size())) {
        Core::Debugger::LogWarning("NWThpEntry: faction " + std::to_string(faction) + " has no effect place");
        return;
    }
    // Both effects use the faction's one place. CheerEffect is not moved and stays where the
    // template put it.
    for (const char* effect : {"ApplyEffect", "MoraleEffect"})
        if (Engine::GameObject* target = Child(self, effect))
            target->SetLocalPosition(effectPos[static_cast<std::size_t>(faction)]);
}

// Only the sign of frames matters: a negative value writes through SetFrameText, any other through
// the popup's own text setter. An object without a popup gets the number as plain label text.
void NWThpEntry::ShowMorale(int frames) {
    NWUnionService* service = UnionService();
    if (!service) return;
    // All three values are needed; a shorter list leaves the numbers as they are, while the cheer
    // button below is still updated.
    if (service->moraleList.size() > 2) {
        for (std::size_t i = 0; i < 3; ++i) {
            Engine::GameObject* target = Child(GetGameObject(), kMorale[i]);
            auto* popup = target ? target->GetComponent<Effects::TextRandomPopup>() : nullptr;
            const std::string value = std::to_string(service->moraleList[i]);
            if (popup && frames < 0)
                popup->SetFrameText(value, -1);
            else if (popup)
                popup->text(value);
            else
                SetLabel(GetGameObject(), kMorale[i], value);
        }
    }
    SetShown(GetGameObject(), "CheerBtn", service->canThpCheer && service->thpStage != Stage::End);
}

void NWThpEntry::InitRandomText() { ShowMorale(-1); }
void NWThpEntry::UpdateInfo() { ShowMorale(Effects::TextRandomPopup::kDefaultFrames); }

// Red and grey exclude each other. Only the shown button's label is written, so the other text id
// is ignored.
void NWThpEntry::SetBtnActive(bool red, int redText, int greyText) {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "entryRedBtn", red);
    SetShown(self, "entryGreyBtn", !red);
    if (red)
        SetLabel(self, "entryRedBtn/redBtnLabel", Text(redText));
    else
        SetLabel(self, "entryGreyBtn/greyBtnLabel", Text(greyText));
}

// Sets the time line and the button for the current stage. In the Close stage both stay as they
// were, and only the applied mark is updated.
void NWThpEntry::UpdateBtnAndTime() {
    NWUnionService* service = UnionService();
    if (!service) return;
    Engine::GameObject* self = GetGameObject();
    // canThpApply is true while the player may still apply, so its opposite is read as having
    // applied. That turns the button red for opposite players in two stages: in Apply for those
    // who have not applied yet, in Open for those who have.
    const bool applied = !service->canThpApply;
    switch (service->thpStage) {
        case Stage::Apply:
            laveTime_ = 0;
            SetLabel(self, "timeDesc", Text("NWThpEntry2"));
            SetBtnActive(!applied, kApplyText, kAppliedText);
            break;
        case Stage::Ready:
            SetLabel(self, "timeDesc", Text("NWThpEntry3"));
            SetBtnActive(false, kEnterText, kEnterText);
            break;
        case Stage::Open: {
            const NWThpViewPorts& ports = NWThpViewPorts::Current();
            const int now = ports.secondsOfDay ? ports.secondsOfDay() : 0;
            // Both numbers are seconds of the day. If ThpOpenTime is 75600 and the time is 75000,
            // 600 seconds are left.
            const int left = service->ThpOpenTime() - now;
            // Once that time has passed the difference is negative and would become a huge count
            // as an unsigned number, so it is held at 0.
            laveTime_ = left > 0 ? static_cast<std::uint32_t>(left) : 0;
            SetLabel(self, "timeDesc", Text("NWThpEntry1"));
            SetBtnActive(applied, kEnterText, kEnterText);
            break;
        }
        case Stage::End:
            laveTime_ = 0;
            SetLabel(self, "timeDesc", Text(kEndText));
            SetBtnActive(false, kEnterText, kEnterText);
            break;
        default:
            break;
    }
    // The applied mark belongs to the Apply stage alone, though applied may stay true after it.
    SetShown(self, "AppliedSp", applied && service->thpStage == Stage::Apply);
}

// Shows the time left, then takes off the elapsed seconds: with 600 left and 1 elapsed the label
// shows 600 and 599 remain.
void NWThpEntry::UpdateTime(std::uint32_t elapsed) {
    NWUnionService* service = UnionService();
    // The comparison is strict, so the unsigned subtraction below cannot wrap or reach 0. With 1
    // left and 1 elapsed the countdown ends instead, and the label keeps its last text.
    if (elapsed < laveTime_) {
        const Stage stage = service ? service->thpStage : Stage::Close;
        if (stage == Stage::Open || stage == Stage::Ready)
            SetLabel(GetGameObject(), "timeDesc",
                     Colored(YELLOW_COLOR, Text(kCountdownHead)) +
                         Colored(GREEN_COLOR, Utils::TimeToString::ToHHMMSS(laveTime_)) +
                         Colored(YELLOW_COLOR, Text(stage == Stage::Open ? kOpenTail : kReadyTail)));
        laveTime_ -= elapsed;
        return;
    }
    laveTime_ = 0;
    // Stops listening to the counter once nothing is left to count.
    counter_.Remove();
    following_ = false;
}

void NWThpEntry::UpdateWarZoneInfo() {
    Engine::GameObject* self = GetGameObject();
    // A template without the label has its container left alone as well.
    if (!Child(self, "warZoneContainer/warZoneLabel")) return;
    NWUnionService* service = UnionService();
    // Group 0 means no war zone: the label is emptied and the container hidden.
    const bool placed = service && service->ThpWarGroupIndex != 0;
    SetLabel(self, "warZoneContainer/warZoneLabel", placed ? service->WarZoneInfo() : std::string());
    SetShown(self, "warZoneContainer", placed);
}

void NWThpEntry::OnThpApply() {
    // The effect is shown first, then the button and the applied mark are redrawn from the
    // service.
    SetShown(GetGameObject(), "ApplyEffect", true);
    UpdateBtnAndTime();
}

// The cheer's rewards follow when its effect's animation ends (ThpAnmPlayEnd).
void NWThpEntry::OnThpCheer() { SetShown(GetGameObject(), "CheerEffect", true); }

void NWThpEntry::OnThpMorale() {
    // The first morale callback after Start writes the numbers the way the opening draw did; later
    // ones go through the popup's text setter.
    if (isStart_) {
        InitRandomText();
        isStart_ = false;
    } else {
        UpdateInfo();
    }
    UpdateBtnAndTime();
    UpdateWarZoneInfo();
}

void NWThpEntry::OnStatusChange() { UpdateBtnAndTime(); }

void NWThpEntry::OnClickApply() {
    NWUnionService* service = UnionService();
    if (!service) return;
    // In the stages other than Open and Apply a click does nothing, even though a button is
    // visible.
    if (service->thpStage == Stage::Open) {
        // Still being able to apply when the war is open means the player did not apply, so a
        // message is shown in place of the battlefield.
        if (service->canThpApply) {
            if (const auto& sysmsg = NWThpViewPorts::Current().sysmsg) sysmsg(kNotAppliedMessage);
            return;
        }
        EnterWorld();
    } else if (service->thpStage == Stage::Apply) {
        service->SendApply();
    }
}

void NWThpEntry::EnterWorld() {
    auto assetList = std::make_shared<NationWarAssetList>();
    assetList->count = 100;
    assetList->remain = 91;
    assetList->tag = "NationWar";
    NationWarLoadingPanelView* panel = nullptr;
    if (Engine::GameObject* holder = Child(GetGameObject(), "loadingPanel"))
        panel = holder->GetComponent<NationWarLoadingPanelView>();
    // The panel is optional; it gets the list before it is shown, and the world menu receives the
    // same list object.
    if (panel) {
        panel->mAssetList = assetList;
        panel->Show();
    }
    // The menu reads its parameters by position and exact type: the raw panel pointer, null if the
    // template has none, then the shared list.
    if (menuManager)
        menuManager->OpenMenu(
            kWorldMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{panel, assetList}));
}

void NWThpEntry::OnClickCheer() {
    if (NWUnionService* service = UnionService()) service->SendCheer();
}

void NWThpEntry::OnClickRule() {
    if (const auto& open = NWThpViewPorts::Current().openRule) open(kRule);
}

// The rank window asks for the thousand-people war's siege board.
void NWThpEntry::OnClickRank() {
    if (const auto& open = NWThpViewPorts::Current().openMenu)
        open(kRankMenu, [](UI::Window& window) {
            // The two fields are set only when the opened window is the rank view; another window
            // is left untouched.
            if (auto* rank = dynamic_cast<NationWarRankView*>(&window)) {
                rank->IsOpenNW = true;
                rank->ThpRank = NationWarRankView::kThousandPeopleBoard;
            }
        });
}

void NWThpEntry::OnClickGeneral() {
    if (const auto& open = NWThpViewPorts::Current().openMenu) open(kGeneralMenu, {});
}

void NWThpEntry::OnClickHide() {
    // The window hides itself first, so it disappears even when the close port is unset.
    Hide();
    if (const auto& close = NWThpViewPorts::Current().closeMenu) close(kMenuId);
}

void NWThpEntry::GetItems() {
    NWUnionService* service = UnionService();
    const auto& show = NWThpViewPorts::Current().showItems;
    // An empty reward list opens nothing, and then the morale is not redrawn from here either.
    if (!service || service->items.empty() || !show) return;
    // The morale numbers are redrawn by the callback handed to the item display, not at once.
    show(service->items, [this] { UpdateInfo(); });
}

} // namespace Vek::Module::NationWar
