/*
 * Hands out recording records from one process-wide queue and takes them back emptied. A record is
 * owned by whoever holds its pointer, so it must not be used after it was given back.
 */
#include "social/AudioData.h"

#include <deque>

namespace Vek::Module::Chat {
namespace {

std::deque<std::shared_ptr<AudioData>>& Pool() {
    static std::deque<std::shared_ptr<AudioData>> pool;
    return pool;
}

} // namespace

std::shared_ptr<AudioData> AudioData::getNew() {
    auto& pool = Pool();
    if (pool.empty()) return std::make_shared<AudioData>();
    auto data = std::move(pool.front());
    pool.pop_front();
    return data;
}

void AudioData::giveBack(std::shared_ptr<AudioData> data) {
    if (!data) return;
    data->clean();
    if (Pool().size() <= kPoolSize) Pool().push_back(std::move(data));
}

std::size_t AudioData::PoolCount() { return Pool().size(); }

void AudioData::clean() {
    // Clearing a vector keeps its capacity, so a reused record can take the next recording without
    // allocating again.
    sourceData.clear();
    compressData.clear();
    len = 0;
}

} // namespace Vek::Module::Chat
