#pragma once
// What a binding description fetched from outside must satisfy before it replaces
// the shipped one: it comes over https, and it binds only classes registered as
// injectable, pairs registered views with registered mediators and registered
// signals with registered commands. Anything else could make the client build
// arbitrary classes on a third party's word.

#include "core/BindInfo.h"

#include <string>
#include <string_view>

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

bool IsHttpsUrl(std::string_view url);

// Empty when the description is acceptable; otherwise what is wrong with it.
std::string FindRemoteBindProblem(const BindInfo& info, const Engine::TypeRegistry& registry);

} // namespace Vek::Core
