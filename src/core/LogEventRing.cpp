/*
 * Stores each event as a run of bytes in the last chunk, plus a slot that says where the run
 * starts. When the ring is full, push drops the oldest event first, then finds room, writes the
 * text and fills the slot. operator[] reads the bytes back in the order they were written, so
 * StoredBytes, push and operator[] must agree on the layout.
 */
#include "core/LogEventRing.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Vek::Core {
namespace {

// An event's text as stored: the time's length and bytes, the number of lines, then each
// line's length and bytes. Lengths are unaligned and read by copy.
std::size_t StoredBytes(const LoggingEvent& event) {
    // Two lengths (the time's and the line count) plus one per line: with 8-byte lengths, an
    // 8-byte time and the lines "ab" and "cde" take 8 * 4 + 8 + 5 = 45 bytes.
    std::size_t bytes = sizeof(std::size_t) * (2 + event.message.size()) + event.time.size();
    for (const std::string& line : event.message) bytes += line.size();
    return bytes;
}

char* PutLength(char* at, std::size_t length) {
    std::memcpy(at, &length, sizeof length);
    return at + sizeof length;
}

char* PutText(char* at, std::string_view text) {
    at = PutLength(at, text.size());
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

const char* TakeLength(const char* at, std::size_t& length) {
    std::memcpy(&length, at, sizeof length);
    return at + sizeof length;
}

const char* TakeText(const char* at, std::string& text) {
    std::size_t length = 0;
    at = TakeLength(at, length);
    text.assign(at, length);
    return at + length;
}

} // namespace

LogEventRing::LogEventRing(int capacity) : capacity_(capacity > 0 ? static_cast<std::size_t>(capacity) : 0) {}

void LogEventRing::push(const LoggingEvent& event) {
    if (capacity_ == 0) return;
    if (slots_.empty()) slots_.resize(capacity_);
    if (count_ == capacity_) DropOldest();
    const std::size_t bytes = StoredBytes(event);
    Chunk& chunk = ChunkWithRoom(bytes);
    char* at = chunk.bytes.get() + chunk.used;
    at = PutText(at, event.time);
    at = PutLength(at, event.message.size());
    for (const std::string& line : event.message) at = PutText(at, line);
    // The slot keeps a running chunk number, not an index, so it stays right when older chunks are
    // erased: number 7 is index 2 while firstChunk_ is 5, and index 1 once it is 6.
    slots_[(first_ + count_) % capacity_] = {event.level, firstChunk_ + chunks_.size() - 1, chunk.used};
    chunk.used += bytes;
    ++chunk.events;
    ++count_;
}

LogEventRing::Chunk& LogEventRing::ChunkWithRoom(std::size_t bytes) {
    if (!chunks_.empty() && chunks_.back().size - chunks_.back().used >= bytes) return chunks_.back();
    Chunk chunk;
    chunk.size = std::max(bytes, kChunkBytes);
    if (chunk.size == kChunkBytes && spare_)
        chunk.bytes = std::move(spare_);
    else
        chunk.bytes = std::make_unique_for_overwrite<char[]>(chunk.size);
    chunks_.push_back(std::move(chunk));
    return chunks_.back();
}

void LogEventRing::DropOldest() {
    --ChunkOf(slots_[first_]).events;
    slots_[first_] = {};
    first_ = (first_ + 1) % capacity_;
    --count_;
    // Events go oldest first, so the chunks they empty are the oldest too; the chunk
    // written to stays, whatever it still holds.
    std::size_t emptied = 0;
    while (emptied + 1 < chunks_.size() && chunks_[emptied].events == 0) {
        // Only blocks of the standard size are kept, since ChunkWithRoom reuses the spare as one
        // of kChunkBytes.
        if (chunks_[emptied].size == kChunkBytes) spare_ = std::move(chunks_[emptied].bytes);
        ++emptied;
    }
    if (emptied == 0) return;
    chunks_.erase(chunks_.begin(), chunks_.begin() + static_cast<std::ptrdiff_t>(emptied));
    firstChunk_ += emptied;
}

void LogEventRing::clear() {
    // Swapping with an empty vector releases the memory, which vector::clear would keep; the next
    // push sizes the slots again.
    std::vector<Slot>().swap(slots_);
    std::vector<Chunk>().swap(chunks_);
    spare_.reset();
    first_ = count_ = 0;
    firstChunk_ = 0;
}

LoggingEvent LogEventRing::operator[](std::size_t index) const {
    const Slot& slot = slots_[(first_ + index) % capacity_];
    const char* at = ChunkOf(slot).bytes.get() + slot.offset;
    std::string time;
    at = TakeText(at, time);
    std::size_t lineCount = 0;
    at = TakeLength(at, lineCount);
    std::vector<std::string> lines(lineCount);
    for (std::string& line : lines) at = TakeText(at, line);
    // Passing the stored time keeps the event from being stamped anew.
    return LoggingEvent(*slot.level, std::move(lines), std::move(time));
}

} // namespace Vek::Core
