/*
 * Reads and edits work on two forms of the same attributes, an array and a list, with a stale flag
 * for each. Add, Remove and both SetProps forms write one of them and mark the other stale.
 * props() rebuilds a stale array from the list, and BringListUpToDate does the reverse, so an edit
 * has to call it before touching the list.
 */
#include "player/props/PropList.h"

#include "core/Debugger.h"
#include "player/props/Prop.h"

#include <algorithm>

namespace Vek::Module::Props {

const PropArray& PropList::props() {
    // Handlers run before the stale check, so what they add or set is already part of this answer.
    if (!GetPropEvetn.Empty()) GetPropEvetn.Invoke(*this);
    if (_invalidateProps) {
        _props = _list ? std::make_shared<PropArray>(*_list) : nullptr;
        _invalidateProps = false;
    }
    // Covers a list that was never written and one given a null growable list: both answer an
    // empty array.
    if (!_props) _props = std::make_shared<PropArray>();
    return *_props;
}

PropList& PropList::SetProps(PropArray props, bool notify) {
    _props = std::make_shared<PropArray>(std::move(props));
    _invalidateList = true;
    _invalidateProps = false;
    if (notify) NotifyChange();
    return *this;
}

PropList& PropList::SetProps(Growable list) {
    // Later Add and Remove calls edit this same vector, so its giver sees them until the list is
    // replaced.
    _list = std::move(list);
    _invalidateProps = true;
    _invalidateList = false;
    return *this;
}

void PropList::BringListUpToDate() {
    if (_invalidateList) {
        // A copy, so the coming edit leaves the array that props() gave out unchanged until the
        // next read.
        _list = std::make_shared<PropArray>(_props ? *_props : PropArray());
        _invalidateList = false;
    }
    if (!_list) _list = std::make_shared<PropArray>();
}

void PropList::Add(std::shared_ptr<Prop> prop, bool notify) {
    BringListUpToDate();
    _list->push_back(std::move(prop));
    _invalidateProps = true;
    if (notify) NotifyChange();
}

void PropList::Add(const PropArray& props, bool notify) {
    for (const auto& prop : props) {
        Add(prop, false);
        if (notify) NotifyChange();
    }
}

void PropList::Remove(const std::shared_ptr<Prop>& prop, bool notify) {
    BringListUpToDate();
    const auto at = std::find(_list->begin(), _list->end(), prop);
    if (at != _list->end()) _list->erase(at);
    // Marked stale and announced even when the object was not in the list.
    _invalidateProps = true;
    if (notify) NotifyChange();
}

void PropList::Clear() {
    // New vectors instead of emptied ones: a growable list shared with a caller keeps its entries.
    // No Change is raised.
    _props = std::make_shared<PropArray>();
    _list = std::make_shared<PropArray>();
    _invalidateProps = false;
    _invalidateList = false;
}

std::shared_ptr<PropList> PropList::Clone() {
    auto copy = std::make_shared<PropList>();
    copy->_props = std::make_shared<PropArray>(props());
    copy->_invalidateList = true;
    return copy;
}

void PropList::PrintProps() {
    std::string text;
    for (const auto& prop : props()) {
        if (!prop) continue;
        const std::string line = prop->toString();
        if (line.empty()) continue;
        if (!text.empty()) text += "\n";
        text += line;
    }
    Core::Debugger::Log(text);
}

} // namespace Vek::Module::Props
