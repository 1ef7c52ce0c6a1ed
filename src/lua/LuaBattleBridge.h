#pragma once
// Battle types whose rules live in the scripts: the scripts name them at start
// ("battleSignalCallBacks"); the preview manager asks containType and, after such a
// battle, getOptArgs for the preview's values. The bridge also plays scripted
// previews and turns the hero-fight replay answer into a local replay battle.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vek::Engine {
class Injector;
class LuaState;
class LuaTable;
} // namespace Vek::Engine

namespace Vek::Core {
class PacketManager;
namespace PB {
class S_HeroFight_OpenReplayRes_0x1027;
}
} // namespace Vek::Core

namespace Vek::Module {

class LuaBridgeManager;
class LuaSignalBridge;
struct LuaReplayOrder;

class LuaBattleBridge {
public:
    ~LuaBattleBridge();

    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<LuaSignalBridge> luaSignalBridge;
    void Inject(Engine::Injector& injector);

    LuaBattleBridge& Initialize(LuaBridgeManager* manager, Engine::LuaState& state);
    void initBattleCallBack();
    bool containType(int battleType) const { return _table.count(battleType) > 0; }
    std::shared_ptr<Engine::LuaTable> getOptArgs(int battleType, bool isWin, float damage, bool isCancel);
    void PlayBattlePreviewAnimation(int previewId);
    void onRepRequest(const Core::PB::S_HeroFight_OpenReplayRes_0x1027& message);
    void Clean();

    // The replay battle of the answer's legion words (legion id from bit 8, optional
    // data id in bits 0 to 7) and seed.
    static LuaReplayOrder ReplayOrder(std::uint32_t legionA, std::uint32_t legionB, std::uint32_t seed);
    // The battle type of a registration key: the text after its last "_" as a decimal number.
    static bool KeyBattleType(const std::string& key, int& battleType);

    const std::map<int, std::string>& Table() const { return _table; }

private:
    LuaBridgeManager* _luaManager = nullptr;
    Engine::LuaState* _luaState = nullptr;
    std::map<int, std::string> _table;
};

} // namespace Vek::Module
