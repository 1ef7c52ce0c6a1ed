#pragma once
// A named list of attributes: one source's contribution to a hero (its equipment,
// its bonds, a technology line). The list keeps whichever of its two forms was
// written last, an array or a growable list, and converts only when the other one
// is needed. Attributes are held by reference, never copied.
//
//   auto equip = std::make_shared<PropList>();
//   equip->name("Equip");
//   equip->Add(Prop::CreateInstance(PropId::AtkAdd, 30.0));   // raises Change

#include "player/props/IPropContainer.h"
#include "player/props/PropEvent.h"

#include <memory>
#include <string>

namespace Vek::Module::Props {

class PropList;
// Called with a list that is about to answer its attributes.
using GetPropHandler = std::function<void(PropList&)>;

class PropList : public IPropContainer {
public:
    using Growable = std::shared_ptr<PropArray>;

    void AddChange(const void* subscriber, ChangeHandler handler) override {
        Change.Add(subscriber, std::move(handler));
    }
    void RemoveChange(const void* subscriber) override { Change.Remove(subscriber); }
    // Raises GetPropEvetn first, so an owner can fill the list lazily.
    const PropArray& props() override;
    const std::string& name() const override { return name_; }
    void name(std::string value) override { name_ = std::move(value); }

    PropList& SetProps(PropArray props, bool notify = true);
    // Takes the list itself (shared with the caller); no event.
    PropList& SetProps(Growable list);
    void Add(std::shared_ptr<Prop> prop, bool notify = true);
    // Change is raised once per element when notifying.
    void Add(const PropArray& props, bool notify);
    // Removes the first entry that is this very object.
    void Remove(const std::shared_ptr<Prop>& prop, bool notify = true);
    void NotifyChange() { Change.Invoke(*this); }
    void Clear();
    // A new list over the same attribute objects; name and handlers stay here.
    std::shared_ptr<PropList> Clone();
    void PrintProps();

    PropEvent<IPropContainer, ChangeHandler> Change;
    PropEvent<PropList, GetPropHandler> GetPropEvetn;

private:
    void BringListUpToDate();

    std::string name_;
    std::shared_ptr<PropArray> _props;
    Growable _list;
    bool _invalidateProps = false;
    bool _invalidateList = false;
};

} // namespace Vek::Module::Props
