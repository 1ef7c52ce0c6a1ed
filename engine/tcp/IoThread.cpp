#include "engine/tcp/AsioImpl.h"

namespace Vek::Engine {

IoThread::IoThread() : impl_(std::make_unique<Impl>()) {
    impl_->thread = std::thread([impl = impl_.get()] {
        impl->threadId = std::this_thread::get_id();
        impl->context.run();
    });
}

IoThread::~IoThread() { Stop(); }

void IoThread::Stop() {
    impl_->work.reset();
    impl_->context.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

bool IoThread::OnIoThread() const { return std::this_thread::get_id() == impl_->threadId; }

} // namespace Vek::Engine
