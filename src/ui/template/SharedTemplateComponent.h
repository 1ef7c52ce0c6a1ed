#pragma once
// Shared widgets (an item icon, a colour effect, a player's head) sit in the templates of
// many features, and each feature registers the components its templates name, so that
// its windows build whichever features the client or a test registers with it. The first
// registration of a shared widget stands; a feature registering it again changes nothing.

#include "ui/template/TemplateComponents.h"

#include <string>
#include <utility>

namespace Vek::Module::UI {

template <class T>
void RegisterSharedTemplateComponent(std::string fullClassName) {
    if (FindTemplateComponent(fullClassName) == nullptr)
        RegisterTemplateComponent<T>(std::move(fullClassName));
}

} // namespace Vek::Module::UI
