/*
 * Draws the lock page from the service's model and turns clicks into requests. Awake wires the
 * buttons by their path; each showing runs Init, which follows the lock signals, builds the rows
 * and calls Refresh. A confirm handler does not redraw: it sends its request, and the service's
 * LockBack later refreshes the page and closes the panels. The signals are shared and static, so
 * Unfollow must drop the listeners when the page hides.
 */
#include "player/lord/LockSetView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "player/lord/LockSetService.h"
#include "player/lord/LordServices.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::LordInfo::LockSet {
namespace {

// The panels CloseSecondPanels hides together. A new panel must be listed here, or it stays open
// after a reply.
constexpr const char* kSecondPanels[] = {"SetPanel", "SinglePanel", "ChangePanel", "ForcePanel"};

// Accepts null, so a child absent from the layout is passed over; Refresh and the panel methods
// rely on this.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetLabel(Engine::GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

// Characters, not bytes: a password of non-Latin letters is as long as it looks.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted. The
    // bytes 61 C3 B1 62 therefore make three characters, not four.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

void LockBarLabel::SetBar(const std::string& text) { SetLabel(GetGameObject()->FindChild("Label"), text); }

// Exactly one of the two icons is switched on, as they get opposite values.
void LockBarLabel::SetState(bool locked) {
    SetActive(GetGameObject()->FindChild("Icon1"), locked);
    SetActive(GetGameObject()->FindChild("Icon2"), !locked);
}

// The difference is reported before the length: "abc" with "abcd" gives 60, "abc" twice gives 61,
// and "abcd" twice gives 0.
int LockSetView::CheckEntries(std::string_view first, std::string_view second, std::string_view checked) {
    if (first != second) return kDifferMessage;
    if (Characters(checked) < kMinLength) return kTooShortMessage;
    return 0;
}

// Looks below this page's own object. The result can be null, so callers test it or pass it to the
// helpers that do.
Engine::GameObject* LockSetView::Child(const char* path) const { return GetGameObject()->FindChild(path); }

void LockSetView::Awake() {
    // A service assigned beforehand is kept; the shared one only fills an empty pointer.
    if (!service && LordServices::current) service = LordServices::current->lockService;
    struct Click {
        const char* path;
        void (LockSetView::*method)();
    };
    for (Click click :
         {Click{"btnLock", &LockSetView::OnClickLock}, Click{"btnUnLock", &LockSetView::OnClickUnlock},
          Click{"btnSUnLock", &LockSetView::OnClickChangePassword},
          Click{"btnFixMLock", &LockSetView::OnClickForceRemove},
          Click{"btnwithdLock", &LockSetView::OnClickWithdraw},
          Click{"SetPanel/Confirm", &LockSetView::OnConfirmSetPassword},
          Click{"SinglePanel/Confirm", &LockSetView::OnConfirmSingle},
          Click{"ChangePanel/Confirm", &LockSetView::OnConfirmChangePassword},
          Click{"ForcePanel/Confirm", &LockSetView::OnConfirmForceRemove},
          Click{"SetPanel/Close", &LockSetView::OnClickCloseSecondPanel},
          Click{"SinglePanel/Close", &LockSetView::OnClickCloseSecondPanel},
          Click{"ChangePanel/Close", &LockSetView::OnClickCloseSecondPanel},
          Click{"ForcePanel/Close", &LockSetView::OnClickCloseSecondPanel}})
        if (Engine::GameObject* button = Child(click.path))
            Engine::UIEventListener::Get(button)->onClick = {
                // The method pointer is copied into the handler because the loop variable is gone
                // by the time of a click.
                [this, m = click.method](Engine::GameObject*) { (this->*m)(); }, this, click.path};
    OnShow.Add([this] { Init(); });
    OnHide.Add([this] { Unfollow(); });
    MView::Awake();
}

// Needs to come before any redraw by signal, since the listeners are added here.
void LockSetView::Init() {
    MView::Init();
    // Drops earlier listeners first, so a second Init without a Hide between does not make each
    // signal act twice.
    Unfollow();
    backId_ = LockEvent::LockBack.AddListener([this] {
        Refresh();
        CloseSecondPanels();
    });
    endId_ = LockEvent::LockEndTime.AddListener([this] { Refresh(); });
    closeId_ = LockEvent::LockCloseSecondPanel.AddListener([this] { CloseSecondPanels(); });
    // Rows come before Refresh, which sets their icons; in the other order new rows would keep the
    // template's icons.
    BuildList();
    Refresh();
}

// Unfollow may run again through OnHide. That does no harm, as the ids are already zero.
void LockSetView::Hide() {
    Unfollow();
    MView::Hide();
}

// An id of 0 means not registered. The listeners hold this page's address, so they must not stay
// in the signals after it is gone.
void LockSetView::Unfollow() {
    if (backId_) LockEvent::LockBack.RemoveListener(backId_);
    if (endId_) LockEvent::LockEndTime.RemoveListener(endId_);
    if (closeId_) LockEvent::LockCloseSecondPanel.RemoveListener(closeId_);
    backId_ = endId_ = closeId_ = 0;
}

// Rebuilds the rows from the configured lines and fills two fixed texts. The old rows go first, so
// repeated showings do not pile them up; without a service, template or parent the list stays
// empty.
void LockSetView::BuildList() {
    for (LockBarLabel* row : rows_) Engine::Object::Destroy(row->GetGameObject());
    rows_.clear();
    Engine::GameObject* rowTemplate = Child("List/RowTemplate");
    Engine::GameObject* parent = Child("List");
    if (!service || !rowTemplate || !parent) return;
    // The template itself stays hidden, which is why each copy is switched on after cloning.
    rowTemplate->SetActive(false);
    int index = 0;
    for (const std::string& line : service->GetConfigs()) {
        Engine::GameObject* row = Engine::Object::Instantiate(*rowTemplate, parent);
        row->SetActive(true);
        // Rows are placed downwards in steps of 30, so the first three sit at 0, -30 and -60.
        row->SetLocalPosition({0.f, kRowStep * static_cast<float>(index++), 0.f});
        auto* bar = row->GetComponent<LockBarLabel>();
        if (!bar) bar = row->AddComponent<LockBarLabel>();
        bar->SetBar(line);
        rows_.push_back(bar);
    }
    if (const std::string* text = service->ConstText(LockSetService::kForceRemoveTextConst))
        SetLabel(Child("ForcePanel/Text"), *text);
    if (const std::string* text = service->ConstText(LockSetService::kWithdrawTextConst))
        SetLabel(Child("uiUnLockObj/WithdrawText"), Utils::StringUtils::Multiline(*text));
}

void LockSetView::Refresh() {
    // With no service or an unknown state the page keeps what it last showed.
    if (!service || service->model.state == LockState::NUll) return;
    const LockModel& model = service->model;
    // LOCKING is a state of its own, so `locked` is false during a removal. Testing `locked` alone
    // would then offer the lock button, hence the extra !locking below.
    const bool locking = model.state == LockState::LOCKING;
    const bool locked = model.state == LockState::LOCK;
    SetActive(Child("uiUnLockObj"), locking);
    SetActive(Child("uiLockObj"), !locking);
    if (locking) {
        SetLabel(Child("uiUnLockObj/ApplyTime"), model.applyTime);
        SetLabel(Child("uiUnLockObj/ApplyEndTime"), model.applyEndTime);
    } else {
        SetActive(Child("uiLockObj/iconLock"), locked);
        SetActive(Child("uiLockObj/iconClorLock"), !locked);
    }
    for (LockBarLabel* row : rows_) row->SetState(locked);
    // The buttons follow the state: withdraw while a removal runs, lock when unlocked, and unlock,
    // change password and force removal when locked.
    SetActive(Child("btnwithdLock"), locking);
    SetActive(Child("btnLock"), !locking && !locked);
    for (const char* path : {"btnUnLock", "btnSUnLock", "btnFixMLock"})
        SetActive(Child(path), !locking && locked);
    for (const char* path : {"uiLockObj/uiLockLabel1", "uiLockObj/uiLockLabel2"})
        SetActive(Child(path), locked);
    for (const char* path : {"uiLockObj/uiUnLockLabel1", "uiLockObj/uiUnLockLabel2"})
        SetActive(Child(path), !locked);
}

// A missing field reads as an empty string, which CheckEntries then reports as too short.
std::string LockSetView::Entry(const char* path) const {
    Engine::GameObject* field = Child(path);
    auto* input = field ? field->GetComponent<Engine::UIInput>() : nullptr;
    return input ? input->value() : std::string();
}

void LockSetView::ClearEntry(const char* path) {
    Engine::GameObject* field = Child(path);
    if (auto* input = field ? field->GetComponent<Engine::UIInput>() : nullptr) input->value("");
}

void LockSetView::OpenPanel(const char* path, std::initializer_list<const char*> entries) {
    // Cleared before the panel appears, so passwords typed at an earlier opening do not show up
    // again.
    for (const char* entry : entries) ClearEntry(entry);
    SetActive(Child(path), true);
}

void LockSetView::OnClickLock() {
    if (!service) return;
    // With a password already set, the lock is just switched on. Otherwise the player must first
    // choose one, and accepting it locks as well.
    if (service->model.isNeedPassword)
        service->SendChangeLock(true);
    else
        OpenPanel("SetPanel", {"SetPanel/Input1", "SetPanel/Input2"});
}

void LockSetView::OnConfirmSetPassword() {
    const std::string first = Entry("SetPanel/Input1");
    const std::string second = Entry("SetPanel/Input2");
    if (const int message = CheckEntries(first, second, first)) {
        Sysmsg::SysmsgManager::Execute(message);
        return;
    }
    // The empty first argument marks a first password. After the check both entries are equal, so
    // either could be sent.
    if (service) service->SendPassword("", second);
}

void LockSetView::OnClickChangePassword() {
    if (service && service->model.isNeedPassword)
        OpenPanel("ChangePanel", {"ChangePanel/Old", "ChangePanel/New", "ChangePanel/Repeat"});
}

void LockSetView::OnConfirmChangePassword() {
    const std::string repeat = Entry("ChangePanel/Repeat");
    // Only the new password and its repeat are checked here. A refusal by the server arrives in
    // OnSetPassword and leaves this panel open.
    if (const int message = CheckEntries(Entry("ChangePanel/New"), repeat, repeat)) {
        Sysmsg::SysmsgManager::Execute(message);
        return;
    }
    if (service) service->SendPassword(Entry("ChangePanel/Old"), repeat);
}

void LockSetView::OnConfirmSingle() {
    if (service) service->SendPassword("", Entry("SinglePanel/Input"));
}

void LockSetView::OnClickForceRemove() {
    // Opened directly rather than through OpenPanel, as there are no entries to clear.
    if (service && service->model.isNeedPassword) SetActive(Child("ForcePanel"), true);
}

void LockSetView::OnConfirmForceRemove() {
    if (service) service->SendPLocking(0);
}

void LockSetView::OnClickWithdraw() {
    // The confirmation may be answered after this page is gone, so the callback holds the service
    // pointer and not the page. The service must outlive the message.
    LockSetService* lock = service;
    Sysmsg::SysmsgManager::Execute(kWithdrawConfirmMessage, [lock](int) {
        if (lock) lock->SendPLocking(1);
    });
}

// Opens the same window that OnNeedUnlock asks for; no request is sent from here.
void LockSetView::OnClickUnlock() {
    if (UI::MenuManager* menus = LordServices::current ? LordServices::current->menuManager.get() : nullptr)
        menus->OpenMenu(LockSetService::kUnlockMenu);
}

// Goes through the signal, which the listener from Init answers with CloseSecondPanels, so other
// code can close the panels the same way.
void LockSetView::OnClickCloseSecondPanel() { LockEvent::LockCloseSecondPanel.Dispatch(); }

void LockSetView::CloseSecondPanels() {
    for (const char* path : kSecondPanels) SetActive(Child(path), false);
}

} // namespace Vek::Module::LordInfo::LockSet
