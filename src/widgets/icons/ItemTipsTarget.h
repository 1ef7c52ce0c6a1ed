#pragma once
// What the item icon hands to the item tips window once it is shown.

#include "widgets/icons/ItemModel.h"

#include <memory>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::CommonUI {

class IItemTipsTarget {
public:
    virtual ~IItemTipsTarget() = default;
    virtual void TipHideFlag(int flags) = 0;
    virtual void ShowTips(std::shared_ptr<Item> item, Engine::GameObject* anchor) = 0;
};

} // namespace Vek::Module::CommonUI
