#pragma once
// The home city's signals: those of the application context, and the static holder
// with which the map, the merchant, the soldiers and other features reach the screen.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::ImperialCity {

class ImperialCityStructureVO;

class ImperialCityInitSignal : public Engine::Signal<> {};
class ImperialCityStructureVOChangeSignal : public Engine::Signal<ImperialCityStructureVO*> {};
class ImperialCityUpLevelResSignal : public Engine::Signal<ImperialCityStructureVO*> {};
class ImperialCityCollectResSignal : public Engine::Signal<ImperialCityStructureVO*, std::uint32_t> {};
class ImperialCityStructureActivateSignal : public Engine::Signal<std::int32_t> {};
class ImperialCityStructureImageChangeSignal : public Engine::Signal<std::int32_t> {};
class ImperialCityRedPointSignal : public Engine::Signal<std::int32_t, bool> {};
class ImperialCityOpenOptionViewSignal : public Engine::Signal<std::int32_t> {};
class ImperialCityCloseOptionViewSignal : public Engine::Signal<> {};
class ImperialCityOnClickToOpenMenu : public Engine::Signal<std::int32_t> {};
// Features' entry points (the other side forwards them to the scripts).
class DungeonLevelPassSignal : public Engine::Signal<std::int32_t> {};
class AssembleChangeSignal : public Engine::Signal<std::int32_t, std::int32_t> {};

struct ImperialCitySignal {
    static inline Engine::Signal<> soldierAnimEvent1;
    static inline Engine::Signal<> soldierAnimEvent2;
    static inline Engine::Signal<std::int32_t, std::vector<std::int32_t>> showOptionView;
    static inline Engine::Signal<std::string> merchantBubble;
    static inline Engine::Signal<> imperialCityMapClick;
};

} // namespace Vek::Module::ImperialCity
