#include "player/farm/SecondListener.h"

namespace Vek::Module::Farmland {

void SecondListener::Start(List* list, std::function<void()> step) {
    Stop();
    if (!list) return;
    list_ = list;
    list_->push_back([beacon = beacon_, step = std::move(step)] { step(); });
    entry_ = std::prev(list_->end());
}

void SecondListener::Stop() {
    if (Running()) list_->erase(entry_);
    list_ = nullptr;
}

} // namespace Vek::Module::Farmland
