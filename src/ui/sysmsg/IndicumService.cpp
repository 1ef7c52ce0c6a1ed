/*
 * Collects wait flags from signals and decides each frame whether the indicator is visible. Inject
 * obtains the signals, Ctor subscribes to them, and the handlers only update state or the
 * reconnect label. Update then times the wait, switches the object and reports changes through the
 * pause hook.
 */
#include "ui/sysmsg/IndicumService.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Indicum {

Core::Hook<IndicumService*> IndicumService::instance{"IndicumService.instance"};

IndicumService::IndicumService() : now([] { return Engine::Time::RealtimeSinceStartup(); }) {
    instance = this;
}

IndicumService::~IndicumService() {
    Unsubscribe();
    // A newer service may have taken the slot, so only its own entry is cleared.
    if (instance == this) instance = nullptr;
}

void IndicumService::Unsubscribe() {
    if (changesig && changeId_) changesig->RemoveListener(changeId_);
    if (opensig && openId_) opensig->RemoveListener(openId_);
    if (reconn && reconnId_) reconn->RemoveListener(reconnId_);
    // Zero means not subscribed, which makes repeated calls harmless.
    changeId_ = openId_ = reconnId_ = 0;
}

void IndicumService::Inject(Engine::Injector& in) {
    // Must come before heldSignals_ is replaced, since that may release the signals the old
    // listener ids belong to.
    Unsubscribe();
    Engine::InjectionBinder& binder = in.Binder();
    auto change = binder.GetOrBindSingle<IndicumChangeSignal>();
    auto opened = binder.GetOrBindSingle<IndicumOpenedSignal>();
    auto reconnect = binder.GetOrBindSingle<IndicumReconnSignal>();
    changesig = change.get();
    opensig = opened.get();
    reconn = reconnect.get();
    heldSignals_ = {std::move(change), std::move(opened), std::move(reconnect)};
}

void IndicumService::Ctor() {
    // Keeps a second call from subscribing twice.
    Unsubscribe();
    if (changesig)
        changeId_ = changesig->AddListener([this](int val, int mask) { OnIndicumChange(val, mask); });
    if (opensig) openId_ = opensig->AddListener([this](bool isOpen) { OnIndicumOpen(isOpen); });
    if (reconn) reconnId_ = reconn->AddListener([this](int n, int t) { OnIndicumReconn(n, t); });
}

// Replaces only the bits under mask, so separate waits do not end each other. With indi 0x10,
// value 1 and mask 0xF give 0x11; value 0 with the same mask returns it to 0x10.
void IndicumService::OnIndicumChange(int val, int mask) { indi = (val & mask) | (indi & ~mask); }

void IndicumService::OnIndicumOpen(bool isOpen) { open = isOpen; }

void IndicumService::OnIndicumReconn(int n, int t) {
    if (t != 0)
        ShowReconn(n, t);
    else
        HideReconn();
}

void IndicumService::ShowReconn(int n, int t) {
    if (!label && indicum) label = indicum->GetComponentInChildren<Engine::UILabel>(true);
    if (!label) return;
    const Utils::FormatArg args[] = {n, t};
    label->text(Utils::FormatStandard(Utils::Localized::Instance().Replace(kReconnText), args).value_or(""));
    if (Engine::GameObject* object = label->GetGameObject()) object->SetActive(true);
}

void IndicumService::HideReconn() {
    if (label && label->GetGameObject()) label->GetGameObject()->SetActive(false);
}

void IndicumService::UpdateIndi(double time) {
    bool waiting = indi != 0 && open;
    if (waiting) {
        // Stamped only on the first waiting frame, so further flags do not restart the delay.
        if (!oindi) inditime = time;
        oindi = true;
    } else if (oindi) {
        inditime = 0;
        oindi = false;
    }
}

void IndicumService::Update() {
    double time = now ? now() : 0;
    // Must precede the check below: with inditime still 0, a new wait would look longer than dtime
    // and show at once.
    UpdateIndi(time);
    // With dtime 1, a wait begun at 20.0 s is still hidden at 21.0 and shown at 21.1.
    bool shown = indi > 0 && open && time - inditime > dtime;
    if (indicum) indicum->SetActive(shown);
    // The hook is called on changes only, even when no indicator object is set.
    if (shown != prev) {
        if (pause) pause(0, shown);
        prev = shown;
    }
}

} // namespace Vek::Module::Indicum
