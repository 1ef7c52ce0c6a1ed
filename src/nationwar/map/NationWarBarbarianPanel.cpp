/*
 * Turns the record of the shown city into the panel's look. Setting a city runs UpdateStatus,
 * which picks the NPC or the king side by the record's barStatus and then refreshes countdown,
 * button and health bar. From Start on, the time manager's counter repeats UpdateCountDown, which
 * can enable the button or hide the panel by itself. The methods share cityVO_ and bKingVO, and
 * both may be null.
 */
#include "nationwar/map/NationWarBarbarianPanel.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "nationwar/map/ButtonLook.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarWorld.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::NationWar {
namespace {

using Utils::Text;

// Negative seconds read as zero. If formatting yields nothing, the bare duration is returned, so
// the label still shows the time.
std::string CountDown(int textId, int seconds) {
    const std::string duration = Utils::StringUtils::SecondsToString(std::max(0, seconds));
    return Utils::StringUtils::Format(Text(textId), {Utils::FormatArg(duration)}).value_or(duration);
}

} // namespace

// A model set on the panel wins over the running world's. The result is null when neither exists,
// so callers test it each time.
NationWarModel* NationWarBarbarianPanel::Model() const {
    if (model) return model;
    const NationWar* world = NationWarUtility::world;
    return world ? world->model : nullptr;
}

std::string NationWarBarbarianPanel::hpText() { return Text(kHpText); }

void NationWarBarbarianPanel::Awake() {
    atkBarCollider = GetGameObject()->GetComponentAt<Engine::UICollider>("atkBarButton");
    buttonColor = GetGameObject()->GetComponentAt<Widgets::ColorEffect>("atkBarButton");
    MView::Awake();
}

void NationWarBarbarianPanel::Start() {
    SetLabel("hpLabel", hpText());
    SetLabel("atkBarButton/atkBarLabel", Text(kButtonText));
    UpdateButton();
    UpdateHpBar();
    UpdateCountDown();
    // The listener captures this panel, so its handle is kept in counter_ and removed in
    // OnDestroy; otherwise the counter would call into a destroyed panel.
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        counter_ = Engine::Subscription(
            &time->OnCounter, time->OnCounter.AddListener([this](std::uint32_t) { UpdateCountDown(); }));
    MView::Start();
}

void NationWarBarbarianPanel::OnDestroy() {
    counter_.Remove();
    MView::OnDestroy();
}

// A null city is stored too, but the panel keeps its last look and the call is logged.
void NationWarBarbarianPanel::cityVO(CityPtr city) {
    cityVO_ = std::move(city);
    if (cityVO_)
        UpdateStatus();
    else
        Core::Debugger::LogError("update null cityvo");
}

void NationWarBarbarianPanel::SetShown(bool shown) {
    if (GetGameObject()) GetGameObject()->SetActive(shown);
}

void NationWarBarbarianPanel::SetLabel(const char* path, const std::string& text) const {
    if (auto* label = GetGameObject() ? GetGameObject()->GetComponentAt<Engine::UILabel>(path) : nullptr)
        label->text(text);
}

void NationWarBarbarianPanel::UpdateStatus() {
    NationWarModel* known = Model();
    if (!cityVO_ || !GetGameObject()) return;
    Engine::GameObject* npc = GetGameObject()->FindChild("bNpc");
    Engine::GameObject* king = GetGameObject()->FindChild("bKing");
    // Without a model the own country counts as 0 in the attack check below.
    const Country own = static_cast<Country>(known ? known->SelfCountry() : 0);
    switch (cityVO_->barStatus()) {
        case CityBarStatus::Npc:
            if (!cityVO_->canAtkBar(own)) {
                SetShown(false);
                return;
            }
            SetShown(true);
            if (npc) npc->SetActive(true);
            if (king) king->SetActive(false);
            break;
        case CityBarStatus::King:
            SetShown(true);
            if (king) king->SetActive(true);
            if (npc) npc->SetActive(false);
            // Points into the model and isn't owned here. It stays set when the status leaves
            // King, so UpdateHpBar checks the status again before it hides the panel.
            bKingVO = known ? &known->bKingVO : nullptr;
            break;
        default:
            SetShown(false);
            return;
    }
    UpdateCountDown();
    UpdateButton();
    UpdateHpBar();
}

// The button is ready when the cool-down that belongs to the current status is below one second:
// 0.9 left enables it, 1.0 doesn't. Without a city or a model it is disabled.
void NationWarBarbarianPanel::UpdateButton() {
    const NationWarModel* known = Model();
    const bool npcReady =
        cityVO_ && known && cityVO_->barStatus() == CityBarStatus::Npc && known->barAttackCD.Get() < 1;
    const bool kingReady =
        cityVO_ && known && cityVO_->barStatus() == CityBarStatus::King && known->bKingAttackCD.Get() < 1;
    if (npcReady || kingReady)
        EnableButton();
    else
        DisableButton();
}

void NationWarBarbarianPanel::UpdateHpBar() {
    if (!bKingVO) return;
    // A king without health takes the panel away, whatever time he has left.
    if (cityVO_ && cityVO_->barStatus() == CityBarStatus::King && bKingVO->hp < 1) {
        SetShown(false);
        return;
    }
    // The health is read as a percentage, so 45 fills the bar to 0.45.
    if (auto* bar =
            GetGameObject() ? GetGameObject()->GetComponentAt<Engine::UIProgressBar>("hpBar") : nullptr)
        if (bar->GetGameObject()->ActiveInHierarchy()) bar->value(static_cast<float>(bKingVO->hp) / 100.f);
}

void NationWarBarbarianPanel::UpdateCountDown() {
    if (!cityVO_) {
        Core::Debugger::LogError("cityVO null!");
        return;
    }
    const NationWarModel* known = Model();
    if (!known) return;
    // Enables the button once the cool-down ends but never disables it; that is left to
    // UpdateButton. The number is written only while the label is active, and 12.7 seconds read as
    // "12".
    const auto showCd = [this](double seconds) {
        if (seconds < 1)
            EnableButton();
        else if (GetGameObject() && GetGameObject()->FindChild("atkCDLabel") &&
                 GetGameObject()->FindChild("atkCDLabel")->ActiveSelf())
            SetLabel("atkCDLabel", std::to_string(std::max(0, static_cast<int>(seconds))));
    };
    if (cityVO_->barStatus() == CityBarStatus::Npc) {
        const double left = known->barTimeLeft.Get();
        // Under a second counts as run out. The status is changed on the city record itself, so
        // other holders of the record see it as well.
        if (left < 1) {
            cityVO_->barStatus(CityBarStatus::None);
            SetShown(false);
            return;
        }
        SetLabel("countDownLabel", CountDown(kNpcCountDown, static_cast<int>(left)));
        showCd(known->barAttackCD.Get());
    } else if (cityVO_->barStatus() == CityBarStatus::King) {
        // Rounds down, so 59.9 seconds count as 59. A missing king record gives zero.
        const int left = bKingVO ? static_cast<int>(std::floor(bKingVO->cd.GetExact())) : 0;
        SetLabel("countDownLabel", CountDown(kKingCountDown, left));
        showCd(known->bKingAttackCD.Get());
    }
}

void NationWarBarbarianPanel::EnableButton() {
    buttonEnabled = true;
    ButtonLook(true);
}

void NationWarBarbarianPanel::DisableButton() {
    buttonEnabled = false;
    ButtonLook(false);
}

// Icon and cool-down label swap places: an enabled button shows the icon, a disabled one the
// label. Hiding the label also stops UpdateCountDown from writing to it.
void NationWarBarbarianPanel::ButtonLook(bool enabled) {
    Engine::GameObject* root = GetGameObject();
    if (!root) return;
    if (atkBarCollider) atkBarCollider->SetEnabled(enabled);
    SetButtonLook(buttonColor, root->GetComponentAt<CommonUI::UIColorLabel>("atkBarButton/atkBarLabel"),
                  enabled);
    if (Engine::GameObject* icon = root->FindChild("atkBarButton/atkBarIcon")) icon->SetActive(enabled);
    if (Engine::GameObject* cd = root->FindChild("atkCDLabel")) cd->SetActive(!enabled);
}

} // namespace Vek::Module::NationWar
