#pragma once
// The game signals that reach the scripts, in the order the signal bridge installs
// their listeners: which signal (by class name, or class and static member), under
// which key, and in which form its arguments travel. The keys and forms are the fixed
// interface between the client and its scripts.

#include <span>
#include <string_view>

namespace Vek::Module {

enum class SignalForm {
    KeyOnly,    // the script function gets the key and no second argument
    TableText,  // the table text of the signal's arguments
    ListText,   // the signal's one list of unsigned 64-bit values as its list text
    BattleExit, // arguments battle type, win, damage / 100, cancelled: key "BattleExit_<type>"
    UserInfo,   // key only, after adding the per-second hook
    Logout,     // no script call: removes one per-second hook
};

struct ForwardedSignal {
    std::string_view field;  // the bridge's name for the signal
    std::string_view source; // the signal class (LuaSignalSources name)
    std::string_view key;
    SignalForm form;
};

std::span<const ForwardedSignal> ForwardedSignals();

} // namespace Vek::Module
