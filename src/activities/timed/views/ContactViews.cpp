/*
 * Fills and drives the activity pages for phone binding, account authentication and contact links.
 * Each view's setData stores the activity and redraws from it, while clicks go out through
 * OpenActModel, which may be absent, so its instance is tested before use. The two binding views
 * hear of results through a signal carrying a number, which UpdateView turns into a new look; they
 * subscribe in Start and unsubscribe in OnDestroy because the listeners capture the view. The
 * phone view also counts down on the time manager's counter to hold back the next code request.
 */
#include "activities/timed/views/ContactViews.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Module::Activity {
namespace {

// Icon i stands at x = -150 + 80 * i, so the first three land at -150, -70 and 10.
constexpr float kIconX = -150.f, kIconStep = 80.f, kIconY = 16.f;

Engine::UIInput* InputAt(Engine::GameObject* root, const char* path) {
    Engine::GameObject* object = RowView::Find(root, path);
    return object ? object->GetComponent<Engine::UIInput>() : nullptr;
}

// The reward icons of a binding activity's row under "itemParent".
void ShowBindingRewards(Engine::GameObject* self, const OpenActVO& act) {
    Engine::GameObject* parent = RowView::Find(self, "itemParent");
    Engine::GameObject* icon = RowView::Find(self, "IconTemplate");
    if (!parent || !icon || !act.config || !act.config->row) return;
    // The old icons go before the copies are made, so a second call rebuilds the strip instead of
    // adding to it.
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    const auto& goods = act.config->row->goods_info;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*icon, parent);
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        copy->SetLocalPosition({kIconX + kIconStep * static_cast<float>(i), kIconY, 0.f});
        // An entry is an item id and a count split at the first comma: "12,3" gives id 12 and
        // count 3. Without a comma the copy keeps its place in the strip but gets no item data.
        const std::size_t comma = goods[i].find(',');
        if (comma == std::string::npos) {
            Core::Debugger::Log("arr.lenth < 2 id = " + std::to_string(act.config->id));
            continue;
        }
        if (auto* cell = copy->GetComponent<ItemIconNum>())
            cell->SetData(
                Inventory::ItemNum::Create(Utils::StringUtils::ToInt32(goods[i].substr(0, comma)),
                                           Utils::StringUtils::ToInt32(goods[i].substr(comma + 1))));
    }
}

// The first cell alone decides the state of a binding activity; an empty list reads as
// kNotReached.
int FirstCellState(const OpenActVO& act) {
    return act.cellList.empty() ? kNotReached : act.cellList.front()->state;
}

} // namespace

// ---- phone binding ----

void BindPhoneNumberView::Awake() {
    RowView::OnClick(
        GetGameObject(), "sendCodeBtn", [this] { OnClickSendCode(); }, this, "OnClickSendCode");
    RowView::OnClick(
        GetGameObject(), "sureBtn", [this] { OnClickSure(); }, this, "OnClickSure");
}

void BindPhoneNumberView::Start() {
    // The guard keeps one subscription per view, so a signal runs UpdateView once.
    if (!signal_)
        signal_ = OpenActSignal::BindPhoneNumberSignal.AddListener([this](int type) { UpdateView(type); });
    if (sendCodeName.empty()) sendCodeName = RowView::Text(GetGameObject(), "sendCodeBtn/Label");
}

// Both listeners hold a pointer to this view, so both must be removed here; the countdown may
// still be running when the page closes.
void BindPhoneNumberView::OnDestroy() {
    if (signal_) OpenActSignal::BindPhoneNumberSignal.RemoveListener(*signal_);
    signal_.reset();
    StopCounting();
}

void BindPhoneNumberView::setData(OpenActPtr act, bool isCreate) {
    if (!act || !GetGameObject()) return;
    actVO = std::move(act);
    Engine::GameObject* self = GetGameObject();
    // Only creation builds the icons; a later refresh redraws the state, the bound number and the
    // code field.
    if (isCreate) ShowBindingRewards(self, *actVO);
    // Refused reads this later: the comparison with the bound number applies only in the kClaimed
    // state.
    _state = FirstCellState(*actVO);
    RowView::SetShown(self, "rewards", _state != kClaimed);
    RowView::SetShown(self, "curPhoneLabel", _state == kClaimed);
    OpenActModel* model = OpenActModel::instance;
    RowView::SetText(self, "curPhoneLabel",
                     "当前绑定号码：" + (model ? model->ports.boundPhoneNumber() : std::string()));
    // Each refresh empties the code field but leaves the typed phone number.
    if (Engine::UIInput* code = InputAt(self, "codeInput")) code->value(std::string());
}

std::string BindPhoneNumberView::Input(const char* path) const {
    Engine::UIInput* input = InputAt(GetGameObject(), path);
    return input ? input->value() : std::string();
}

// Shows the message of the first check that fails, in the order number format, code format, same
// number. A null code skips the code check, as when the code is still to be requested. A missing
// model refuses silently, and the click handlers depend on that: they use the instance unchecked
// once this returns false.
bool BindPhoneNumberView::Refused(const std::string& number, const std::string* code) const {
    OpenActModel* model = OpenActModel::instance;
    if (!model) return true;
    int message = 0;
    if (!Utils::StringUtils::IsValidPhoneNumber(number))
        message = kBadNumber;
    else if (code && !Utils::StringUtils::IsValidPhoneCode(*code))
        message = kBadCode;
    else if (_state == kClaimed && number == model->ports.boundPhoneNumber())
        message = kSameNumber;
    if (message != 0) model->ports.showSysmsg(message, {});
    return message != 0;
}

void BindPhoneNumberView::OnClickSendCode() {
    const std::string number = Input("phoneInput");
    if (!Refused(number, nullptr)) OpenActModel::instance->SendPhoneCode(number);
}

void BindPhoneNumberView::OnClickSure() {
    const std::string number = Input("phoneInput");
    const std::string code = Input("codeInput");
    if (!Refused(number, &code)) OpenActModel::instance->BindPhoneNumber(number, code);
}

void BindPhoneNumberView::SetSendButton(bool enabled, const std::string& caption) {
    // Stored before the lookup, so SendEnabled is right even when the button object is not found.
    sendEnabled_ = enabled;
    Engine::GameObject* button = RowView::Find(GetGameObject(), "sendCodeBtn");
    if (!button) return;
    // The caption the countdown replaces, kept before its first replacement.
    if (sendCodeName.empty()) sendCodeName = RowView::Text(button, "Label");
    Widgets::SetButtonPressable(button, enabled);
    RowView::SetText(button, "Label", caption);
}

// Type 0 starts the wait and type 1 ends it early, giving the button its own caption back. Other
// values change nothing.
void BindPhoneNumberView::UpdateView(int type) {
    if (type == 0) {
        if (Engine::UIInput* code = InputAt(GetGameObject(), "codeInput")) code->value(std::string());
        sendCodeTime = kCodeWait;
        SetSendButton(false, Utils::TimeToString::ToMMSS(sendCodeTime));
        OpenActModel* model = OpenActModel::instance;
        // A repeated type 0 restarts the time but keeps the listener already there; a second one
        // would subtract each delta twice.
        if (!counter_ && model && model->timeManager)
            counter_ = model->timeManager->OnCounter.AddListener(
                [this](std::uint32_t delta) { OnTimeCount(delta); });
    } else if (type == 1) {
        sendCodeTime = 0;
        StopCounting();
        SetSendButton(true, sendCodeName);
    }
}

// Zero stays on the button until the following tick: with delta 1, a remaining 1 becomes 0 and is
// shown, and the next call enables the button.
void BindPhoneNumberView::OnTimeCount(std::uint32_t delta) {
    if (sendCodeTime != 0) {
        // The values are unsigned, so 3 left with a delta of 5 must be cut to 0 or it would wrap
        // to a huge wait.
        sendCodeTime = sendCodeTime > delta ? sendCodeTime - delta : 0;
        SetSendButton(false, Utils::TimeToString::ToMMSS(sendCodeTime));
        return;
    }
    StopCounting();
    SetSendButton(true, sendCodeName);
}

// Does no harm when nothing is counting. The id is dropped even without a time manager, so a later
// type 0 can subscribe again.
void BindPhoneNumberView::StopCounting() {
    OpenActModel* model = OpenActModel::instance;
    if (counter_ && model && model->timeManager) model->timeManager->OnCounter.RemoveListener(*counter_);
    counter_.reset();
}

// ---- account authentication ----

void AuthenticatePubAccountView::Awake() {
    RowView::OnClick(
        GetGameObject(), "authBtn", [this] { OnClickAuthenticate(); }, this, "OnClickAuthenticate");
    RowView::OnClick(
        GetGameObject(), "getBtn", [this] { OnClickGetReward(); }, this, "OnClickGetReward");
}

void AuthenticatePubAccountView::Start() {
    if (!signal_)
        signal_ =
            OpenActSignal::AuthenticatePubAccountSignal.AddListener([this](int type) { UpdateView(type); });
}

void AuthenticatePubAccountView::OnDestroy() {
    if (signal_) OpenActSignal::AuthenticatePubAccountSignal.RemoveListener(*signal_);
    signal_.reset();
}

void AuthenticatePubAccountView::setData(OpenActPtr act, bool isCreate) {
    if (!act || !GetGameObject()) return;
    actVO = std::move(act);
    if (isCreate) ShowBindingRewards(GetGameObject(), *actVO);
    _state = FirstCellState(*actVO);
    RowView::SetShown(GetGameObject(), "rewards", _state != kClaimed);
    ShowButtons();
}

// Shows one button and hides the other; without a model the account counts as not authenticated.
void AuthenticatePubAccountView::ShowButtons() {
    OpenActModel* model = OpenActModel::instance;
    const bool authenticated = model && model->ports.accountSite() == kAuthenticatedSite;
    RowView::SetShown(GetGameObject(), "getBtn", authenticated);
    RowView::SetShown(GetGameObject(), "authBtn", !authenticated);
}

void AuthenticatePubAccountView::OnClickAuthenticate() {
    if (OpenActModel* model = OpenActModel::instance) model->ports.openUserCenter();
}

void AuthenticatePubAccountView::OnClickGetReward() {
    if (OpenActModel* model = OpenActModel::instance)
        model->AuthenticatePubAccount(model->ports.accessToken());
}

void AuthenticatePubAccountView::UpdateView(int type) {
    if (type == 0 || type == 2) {
        RowView::SetShown(GetGameObject(), "rewards", false);
    } else if (type == 1) {
        // -1 differs from kAuthenticatedSite, so once accountSite reports it, ShowButtons offers
        // "authBtn" again.
        if (OpenActModel* model = OpenActModel::instance) model->ports.setAccountSite(-1);
        ShowButtons();
    }
}

// ---- contact ----

void ContactPlayerView::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { OnClick(); }, this, "OnClick");
}

// The creation flag is ignored because this page builds no child objects.
void ContactPlayerView::setData(OpenActPtr act, bool) {
    if (!act || !GetGameObject()) return;
    actVO = std::move(act);
    RowView::SetText(GetGameObject(), "contentLabel",
                     actVO->config ? actVO->config->text_content : std::string());
}

void ContactPlayerView::OnClick() {
    if (OpenActModel* model = OpenActModel::instance; model && actVO && actVO->config)
        model->ports.openUrl(actVO->config->condition_content);
}

} // namespace Vek::Module::Activity
