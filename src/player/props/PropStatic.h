#pragma once
// The process-wide access to the interning table of the configuration currently
// loaded: a handle from a configuration row becomes the shared read-only attribute.
//
//   if (auto bonus = PropStatic::ToProp(row.props[0])) list->Add(bonus, false);

#include "proto/Message.h"

#include <memory>
#include <vector>

namespace Vek::Module::Props {

class IPropProvider;
class Prop;
struct PropNum;

class PropStatic {
public:
    static std::shared_ptr<IPropProvider> provider;

    // Nothing for handle 0 or while no table is loaded.
    static std::shared_ptr<Prop> ToProp(int handle);
    static const PropNum* ToPropNum(int handle);
    // The configuration manager's attribute pool: a new table over the bundle's
    // buckets, or none for an empty list (the manager's clean-up).
    static void Load(std::vector<Core::PB::Bytes> buckets);
    // Registers in the current table, making one when there is none.
    static int Register(int id, float val, int match);
};

} // namespace Vek::Module::Props
