#pragma once
// The life cycle every feature service, model and manager follows: the data
// initialisation starts each one and waits for it to report itself initialised,
// the asset refresh cleans them up and the logout logs them out.

#include "core/InitState.h"

namespace Vek::Core {

class IModel {
public:
    virtual ~IModel() = default;
    // May finish at once or later (after an asset load or a reply); Status says which.
    virtual void Initialize() = 0;
    virtual void Cleanup() = 0;
    virtual void Logout() = 0;
    virtual InitState Status() const = 0;
};

} // namespace Vek::Core
