#pragma once
// The own player's account-wide attribute lists (barracks technologies, the lists
// the scripts register), keyed by list name. Every hero's tree takes them in as
// children when it binds; a list registered later reaches a hero at its next bind.

#include <map>
#include <memory>
#include <string>

namespace Vek::Module::Props {

class PropList;
class PropTree;

class CommonProps {
public:
    // Replaces a list of the same name.
    void Add(std::shared_ptr<PropList> list);
    const std::map<std::string, std::shared_ptr<PropList>>& Source() const { return source; }
    void BinderPropSource(PropTree& tree) const;
    void UnBinderPropSource(PropTree& tree) const;

private:
    std::map<std::string, std::shared_ptr<PropList>> source;
};

} // namespace Vek::Module::Props
