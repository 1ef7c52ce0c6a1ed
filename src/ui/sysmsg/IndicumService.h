#pragma once
// The network-wait indicator: shown over the whole screen only after a wait has
// lasted more than `dtime` seconds, so quick replies never flash it; it also shows
// the reconnect counter and pauses a running battle while it is up.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
class Injector;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::Indicum {

class IndicumChangeSignal : public Engine::Signal<int, int> {}; // value, mask
class IndicumOpenedSignal : public Engine::Signal<bool> {};
class IndicumReconnSignal : public Engine::Signal<int, int> {}; // attempt n of t

class IndicumService : public Engine::Component {
public:
    static constexpr int IndicumPacket = 0xF;
    static constexpr int IndicumSocket = 0xF0;
    static constexpr int IndicumSecret = 0xF00;
    static constexpr int IndicumFull = 0x7FFFFFFF;
    static constexpr int kReconnText = 614;

    static Core::Hook<IndicumService*> instance;

    IndicumService();
    ~IndicumService() override;

    float dtime = 1.f;
    // The indicator's object (the window template "Indicum" once it is loaded) and its
    // reconnect label, found in it on first use.
    Engine::Ref<Engine::GameObject> indicum;
    Engine::Ref<Engine::UILabel> label;
    int indi = 0;
    bool open = true;
    bool oindi = false;
    double inditime = 0;
    bool prev = false;

    IndicumChangeSignal* changesig = nullptr;
    IndicumOpenedSignal* opensig = nullptr;
    IndicumReconnSignal* reconn = nullptr;
    // The running battle pauses (kind 0) while the indicator shows.
    Core::Hook<void(int kind, bool paused)> pause{"IndicumService.pause"};
    // Engine time in seconds since start.
    Core::Hook<double()> now{"IndicumService.now"};

    // The context's three signals (bound on first use), held for as long as this
    // service follows them; the post-construction step then subscribes to them.
    void Inject(Engine::Injector& in);
    void PostConstruct() { Ctor(); }
    // Subscribes to the three signals once they are injected.
    void Ctor();

    void OnIndicumChange(int val, int mask);
    void OnIndicumOpen(bool isOpen);
    void OnIndicumReconn(int n, int t);
    void ShowReconn(int n, int t);
    void HideReconn();

    // The per-frame step.
    void Update() override;
    bool Shown() const { return prev; }

private:
    void UpdateIndi(double time);
    void Unsubscribe();

    Engine::ListenerId changeId_ = 0, openId_ = 0, reconnId_ = 0;
    std::vector<std::shared_ptr<void>> heldSignals_;
};

} // namespace Vek::Module::Indicum
