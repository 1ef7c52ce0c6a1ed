#pragma once
// Following a signal that a shared pointer holds, as the window mediators do: nothing
// when the pointer is empty; each remover keeps its signal alive until it has run.

#include <functional>
#include <utility>
#include <vector>

namespace Vek::Engine {

template <class SignalPtr, class Handler>
void FollowSignal(const SignalPtr& signal, Handler handler, std::vector<std::function<void()>>& removers) {
    if (!signal) return;
    const auto id = signal->AddListener(std::move(handler));
    removers.push_back([signal, id] { signal->RemoveListener(id); });
}

} // namespace Vek::Engine
