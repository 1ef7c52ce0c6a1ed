#pragma once
// One background thread that runs every socket completion of its users. Streams and
// listeners made on it must be destroyed before it.

#include <memory>

namespace Vek::Engine {

class IoThread {
public:
    IoThread();
    ~IoThread(); // stops and joins
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    // Stops the thread; completions not yet run are dropped. Safe to call twice.
    void Stop();
    bool OnIoThread() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace Vek::Engine
