#pragma once
// The recycling list the ladder windows share: a ring of a few proxy rows that refill
// as the list scrolls. The proxies make their rows from the hidden "item" child of the
// list; a proxy showing record k is named "row<k>".

#include "engine/scene/GameObject.h"
#include "widgets/controls/CommonProxyList.h"

#include <string>

namespace Vek::Module::NationWar {

template <class TProxy, class TCell, class TItem>
class LadderList : public Widgets::CommonProxyList<TProxy, TCell, TItem> {
    using Base = Widgets::CommonProxyList<TProxy, TCell, TItem>;

protected:
    void Configure() override {
        Engine::GameObject* item = this->GetGameObject()->FindChild("item");
        if (item) item->SetActive(false);
        Base::Configure();
        if (auto* proxy = this->cellPrefab ? this->cellPrefab->template GetComponent<TProxy>() : nullptr)
            proxy->cellPrefab = item;
    }
    void resetSource(TProxy* proxy, const TItem* record) override {
        if (!record) return;
        Base::resetSource(proxy, record);
        proxy->GetGameObject()->SetName("row" + std::to_string(record - this->_items.data()));
    }
};

} // namespace Vek::Module::NationWar
