/*
 * Creates the attribute lists that the scripts name at their start, and later refills them from
 * comma-separated text. A refill checks the name, parses the whole text and only then touches the
 * list, so a rejected text leaves no half-filled list. Where the lists live is decided by
 * ILuaPropLists.
 */
#include "lua/LuaPropsBridge.h"

#include "core/Debugger.h"
#include "engine/lua/LuaState.h"
#include "lua/LuaPropLists.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Vek::Module {

LuaPropsBridge& LuaPropsBridge::Initialize(LuaBridgeManager* manager, Engine::LuaState& state) {
    _luaManager = manager;
    _luaState = &state;
    const auto function = state.GetFunction("userDataPropKeys");
    if (!function) {
        Core::Debugger::LogError("the scripts define no userDataPropKeys; they own no attribute list");
        return *this;
    }
    // A script error is logged and start-up goes on; lists added before the error stay. A call
    // that returns no table adds none.
    try {
        if (const auto keys = function->Call()) {
            for (const std::string& name : keys->Keys()) ILuaPropLists::Current().AddEmptyList(name);
        }
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string("userDataPropKeys: ") + error.what());
    }
    function->Dispose();
    return *this;
}

std::optional<std::vector<int>> LuaPropsBridge::ParseAttributeNumbers(const std::string& text,
                                                                      std::string* badPiece) {
    std::vector<int> numbers;
    std::size_t start = 0;
    // For "12,-3" the pieces start at 0 and 3, and start then becomes 6, past the size of 5. The
    // "<=" lets "12," yield an empty last piece, which is refused.
    while (!text.empty() && start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        int number = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + comma, number);
        // Comparing the end catches pieces that only begin as a number, such as "12a". Spaces and
        // a leading "+" are refused as well, and so are values too large for int.
        if (error != std::errc() || end != text.data() + comma) {
            if (badPiece) *badPiece = text.substr(start, comma - start);
            return std::nullopt;
        }
        numbers.push_back(number);
        start = comma + 1;
    }
    return numbers;
}

void LuaPropsBridge::ChangeUserDataProps(ILuaPropLists& lists, const std::string& name,
                                         const std::string& text) {
    if (!lists.Has(name)) {
        Core::Debugger::LogError("not find propsList in userData.Account.commonProps where key = " + name);
        return;
    }
    std::string badPiece;
    const std::optional<std::vector<int>> numbers = ParseAttributeNumbers(text, &badPiece);
    if (!numbers) {
        // A piece that is no decimal number would give a wrong attribute: keep the list as it was.
        Core::Debugger::LogError("attribute list " + name + ": \"" + badPiece +
                                 "\" is not an attribute number; the list is unchanged");
        return;
    }
    lists.Refill(name, *numbers);
}

} // namespace Vek::Module
