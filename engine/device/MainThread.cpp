#include "engine/device/MainThread.h"

#include "engine/log/EngineLog.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>

namespace Vek::Engine {
namespace {

std::mutex queueLock;
std::deque<std::function<void()>> queue;

void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        EngineLog::Write(LogType::Exception, std::string("MainThread work failed: ") + error.what());
    }
}

} // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    if (EngineLog::IsMainThread()) {
        RunGuarded(work);
        return;
    }
    std::lock_guard guard(queueLock);
    queue.push_back(std::move(work));
}

void MainThread::RunPending() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard guard(queueLock);
        batch.swap(queue);
    }
    for (const auto& work : batch) RunGuarded(work);
}

int MainThread::PendingCount() {
    std::lock_guard guard(queueLock);
    return int(queue.size());
}

void MainThread::Clear() {
    std::lock_guard guard(queueLock);
    queue.clear();
}

} // namespace Vek::Engine
