/*
 * Sends a list's scroll view back to its start; a null list and a missing view fall through the
 * same test.
 */
#include "activities/timed/views/ActScroll.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"

namespace Vek::Module::Activity {

void ResetScrollOf(Engine::GameObject* list) {
    if (auto* scroll = list ? list->GetComponent<Engine::UIScrollView>() : nullptr) scroll->ResetPosition();
}

} // namespace Vek::Module::Activity
