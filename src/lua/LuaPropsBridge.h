#pragma once
// Attribute lists owned by the scripts in the signed-in player's record: at script
// start one empty list per name that "userDataPropKeys" gives; the scripts refill a
// list with ChangeUserDataProps.

#include <optional>
#include <string>
#include <vector>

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

    // The attribute numbers of a text of decimal numbers separated by ","; none for the
    // empty text; nothing when a piece is no 32-bit decimal number (that piece goes to
    // `badPiece`).
    static std::optional<std::vector<int>> ParseAttributeNumbers(const std::string& text,
                                                                 std::string* badPiece = nullptr);

private:
    LuaBridgeManager* _luaManager = nullptr;
    Engine::LuaState* _luaState = nullptr;
};

} // namespace Vek::Module
