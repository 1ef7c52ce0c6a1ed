#pragma once
// A token of one object's lifetime, held weakly by those who keep a plain pointer to the
// object (a listener of its signal, say), so they can tell whether it is still there
// before they touch it again. A copy is another object: it gets a token of its own.
//
//   struct Slot { Engine::Signal<> changed; Engine::Lifetime life; };
//   std::weak_ptr<const void> watch = slot.life.Watch();
//   if (!watch.expired()) slot.changed.RemoveListener(id);

#include <memory>

namespace Vek::Engine {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    // The token is made on the first watch: most lifetimes are never watched. Watch the
    // same object from one thread only.
    std::weak_ptr<const void> Watch() const {
        if (!token_) token_ = std::make_shared<const int>(0);
        return token_;
    }

private:
    mutable std::shared_ptr<const int> token_;
};

} // namespace Vek::Engine
