/*
 * Stores the injected window as a plain pointer, without owning it.
 */
#include "loginview/CreateRoleMediator.h"

#include "engine/inject/Injector.h"
#include "loginview/CreateRoleView.h"

namespace Vek::Core {

void CreateRoleMediator::Inject(Engine::Injector& in) { view = in.Get<CreateRoleView>().get(); }

} // namespace Vek::Core
