#pragma once
// Resynchronises the feature models after a reconnect: asks the server for its time
// stamp and each model for a fresh copy of its data, and reports itself recovered
// once every request it started has had its answer.

#include "core/Hook.h"
#include "flow/FlowPorts.h"

#include <functional>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class PacketManager;

class RecoverService final : public IFlowRecover {
public:
    static constexpr int None = 0, Recovering = 1, Recovered = 2;
    static constexpr int General = 1, Item = 2, Guild = 4, Player = 8, Cart = 16, Nobility = 32, Contest = 64,
                         Siege = 128, Activity = 256, Mail = 512, Shop = 1024, guildWar = 2048;

    // The models asked, in this order; a model answers whether it sent a request.
    // A model that has not plugged itself in is skipped.
    static constexpr int kModelOrder[] = {Item, Guild, Activity, Siege, Cart, Shop, Mail, guildWar};
    void SetModel(int bit, std::function<bool()> resync);

    // The server's time stamp request.
    Core::Hook<void()> requestTimeStamp{"RecoverService.requestTimeStamp"};

    void Recover() override;
    void CancelRecover() override { status = None; }
    bool IsRecovered() const override { return status == Recovered; }
    int Status() const { return status; }
    int Started() const { return all; }
    int Answered() const { return complete; }
    // A reply that answers the resynchronisation of `bit`.
    void OnReply(int bit);

    // Sends the time-stamp request through the packet manager and follows the replies.
    void Initialize(PacketManager& packets);
    // Injection: the packet manager of the context, when it has one.
    void Inject(Engine::Injector& injector);

private:
    std::vector<std::pair<int, std::function<bool()>>> models_;
    int status = None;
    int all = 0;
    int complete = 0;
};

} // namespace Vek::Core
