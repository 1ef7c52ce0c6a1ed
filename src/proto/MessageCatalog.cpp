/*
 * Keeps the classes twice, in the order given and sorted by name, so that a lookup by name is a
 * binary search.
 */
#include "proto/MessageCatalog.h"

#include "proto/MessageDescriptor.h"

#include <algorithm>

namespace Vek::Core::PB {

namespace {
constexpr std::string_view kPackagePrefix = "Vek.Core.PB.";
}

MessageCatalog::MessageCatalog(std::span<const MessageDescriptor* const> classes)
    : classes_(classes.begin(), classes.end()), byName_(classes_) {
    std::sort(byName_.begin(), byName_.end(),
              [](const MessageDescriptor* a, const MessageDescriptor* b) { return a->name < b->name; });
}

const MessageDescriptor* MessageCatalog::Find(std::string_view name) const {
    // The sort key is the short name, so a full name loses its package first.
    if (name.starts_with(kPackagePrefix)) name.remove_prefix(kPackagePrefix.size());
    auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                               [](const MessageDescriptor* d, std::string_view n) { return d->name < n; });
    // lower_bound gives the first name not less than the one sought, hence the equality test.
    return it != byName_.end() && (*it)->name == name ? *it : nullptr;
}

std::unique_ptr<Message> MessageCatalog::Create(std::string_view name) const {
    const MessageDescriptor* descriptor = Find(name);
    return descriptor ? descriptor->Create() : nullptr;
}

} // namespace Vek::Core::PB
