#include "items/forge/AssembleMediator.h"

#include "items/core/ItemSignals.h"
#include "items/forge/AssembleView.h"

namespace Vek::Module::Forge {

AssembleView* AssembleMediator::Open() const {
    AssembleView* view = view_.Get();
    return view && !view->isToClose ? view : nullptr;
}

AssembleMediator::AssembleMediator(AssembleView& view, const ForgeServices& services) : view_(&view) {
    if (auto signal = services.assembleChange) {
        const Engine::ListenerId id = signal->AddListener([this](int, int) {
            if (AssembleView* open = Open()) open->UpdateRedPoints();
        });
        remove_.push_back([signal, id] { signal->RemoveListener(id); });
    }
    if (auto signal = services.itemChange) {
        const Engine::ListenerId id = signal->AddListener([this] {
            if (AssembleView* open = Open()) open->UpdatePack();
        });
        remove_.push_back([signal, id] { signal->RemoveListener(id); });
    }
}

AssembleMediator::~AssembleMediator() {
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Forge
