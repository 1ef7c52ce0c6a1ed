#pragma once
// Attribute lists owned by the scripts in the signed-in player's record: at script
// start one empty list per name that "userDataPropKeys" gives; the scripts refill a
// list with ChangeUserDataProps.

#include <string>

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeManager;
class ILuaPropLists;

class LuaPropsBridge {
public:
    LuaPropsBridge& Initialize(LuaBridgeManager* manager, Engine::LuaState& state);

    // Refills the named list from attribute numbers separated by ",", then notifies once
    // (also for an empty text). An unknown name changes nothing and is logged.
    static void ChangeUserDataProps(ILuaPropLists& lists, const std::string& name, const std::string& text);

private:
    LuaBridgeManager* _luaManager = nullptr;
    Engine::LuaState* _luaState = nullptr;
};

} // namespace Vek::Module
