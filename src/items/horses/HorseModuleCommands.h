#pragma once
// The horse module's commands for the binding description. The farm commands send
// their request without waiting for a reply: the farm's own handlers take the answer
// whenever it comes. The change commands only hold the horse update signal; running
// them changes nothing, the item messages already raise it.

#include "engine/inject/Signal.h"

#include <memory>

namespace Vek::Core {
class PacketManager;
}
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Inventory {
class UpdateHeroHorseSignal;
}

namespace Vek::Module::Horse {

class HorseSummonSignal : public Engine::Signal<> {};
class HorseIdentifySignal : public Engine::Signal<int> {};

// C_Horse_Summon_0x501 as its bare opcode.
class HorseSummonCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();
    Core::PacketManager* packetManager = nullptr;
};

// C_Horse_Identify_0x502 of the injected identify kind.
class HorseIdentifyCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();
    Core::PacketManager* packetManager = nullptr;
    int type = 0;
};

class HorseChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute() {}
    std::shared_ptr<Inventory::UpdateHeroHorseSignal> updateHeroHorseSignal;
};

class HorseSoulChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute() {}
    std::shared_ptr<Inventory::UpdateHeroHorseSignal> updateHeroHorseSignal;
};

} // namespace Vek::Module::Horse
