#pragma once
// Request and server classes that only the embedded scripts use (by raw opcode);
// the request table and the decoder table leave them out.

#include <span>
#include <string_view>

namespace Vek::Core::PB {

std::span<const std::string_view> ScriptOnlyRequests();
std::span<const std::string_view> ScriptOnlyServerClasses();

bool IsScriptOnlyRequest(std::string_view className);
bool IsScriptOnlyServerClass(std::string_view className);

} // namespace Vek::Core::PB
