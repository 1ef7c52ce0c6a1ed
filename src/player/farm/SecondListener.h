#pragma once
// One entry on the time manager's once-a-second list that its owner can take off
// again. The list is cleared by others (at logout), so the entry keeps a beacon:
// once the list has dropped it, the stored position is no longer erased.

#include <functional>
#include <list>
#include <memory>

namespace Vek::Module::Farmland {

class SecondListener {
public:
    using List = std::list<std::function<void()>>;

    SecondListener() = default;
    ~SecondListener() { Stop(); }
    SecondListener(const SecondListener&) = delete;
    SecondListener& operator=(const SecondListener&) = delete;

    // Puts `step` on the list, replacing this listener's earlier entry.
    void Start(List* list, std::function<void()> step);
    void Stop();
    bool Running() const { return list_ && beacon_.use_count() > 1; }

private:
    List* list_ = nullptr;
    List::iterator entry_{};
    std::shared_ptr<int> beacon_ = std::make_shared<int>(0);
};

} // namespace Vek::Module::Farmland
