#pragma once
// What the button of a command row does: a sending row sends its command (its word,
// a blank and the text, or the bare text) as a game-master command and then runs the
// local follow-up the content asks for (passday, lua, SETNEW); a local row runs the
// debug action its command word names.

#include <string>

namespace Vek::Module::DevTools {

struct DevToolsServices;
struct GMInfoVO;

// The script chunk of the "lua" follow-up: it compares two memory snapshots.
extern const char* const kLuaSnapshot;
constexpr int kDebugMessage = 903;

// typed: what was typed in the row's input (empty while nothing is typed).
void RunGmRow(const GMInfoVO& row, const std::string& typed, DevToolsServices& services);

} // namespace Vek::Module::DevTools
