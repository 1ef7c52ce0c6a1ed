/*
 * Keeps attribute lists by name and adds them to, or removes them from, a given tree.
 */
#include "player/props/CommonProps.h"

#include "player/props/PropList.h"
#include "player/props/PropTree.h"

namespace Vek::Module::Props {

void CommonProps::Add(std::shared_ptr<PropList> list) {
    if (!list) return;
    // The name is copied before the move, which leaves list empty.
    const std::string key = list->name();
    source.insert_or_assign(key, std::move(list));
}

void CommonProps::BinderPropSource(PropTree& tree) const {
    for (const auto& [name, list] : source) tree.Add(list);
}

void CommonProps::UnBinderPropSource(PropTree& tree) const {
    for (const auto& [name, list] : source) tree.Remove(list);
}

} // namespace Vek::Module::Props
