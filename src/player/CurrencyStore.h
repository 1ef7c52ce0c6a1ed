#pragma once
// What the account model needs of the item store to mirror the currency counts: the
// count of each currency's item, the accumulated iron gain, and a change notice per
// currency. The item subsystem implements it.

#include "player/CurrencyType.h"

#include <cstdint>
#include <functional>

namespace Vek::Module::Account {

class ICurrencyStore {
public:
    virtual ~ICurrencyStore() = default;
    virtual std::int64_t Count(Core::CurrencyType currency) const = 0;
    virtual std::int64_t IronAddup() const = 0;
    // `changed` runs whenever the count of that currency's item changes.
    virtual void Watch(Core::CurrencyType currency, std::function<void()> changed) = 0;
};

} // namespace Vek::Module::Account
