#pragma once
// The log console's ring of recent events, in storage of its own. A ring of thousands of
// events kept as strings and lists would be tens of thousands of small blocks strewn among
// everything else the heap holds; freed, they would leave holes the allocator cannot hand
// back. Here the events' texts lie one after another in a few large chunks, a chunk goes
// whole once its last event is dropped, and the ring's slots are one block sized by its
// capacity, so emptying the ring hands whole pages back.

#include "core/LoggingEvent.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace Vek::Core {

class LogEventRing {
public:
    // A capacity below one keeps nothing.
    explicit LogEventRing(int capacity);
    LogEventRing(const LogEventRing&) = delete;
    LogEventRing& operator=(const LogEventRing&) = delete;

    // Keeps a copy of the event, every line in full however long, dropping the oldest
    // event when the ring is full.
    void push(const LoggingEvent& event);
    // Drops every event and lets all storage go.
    void clear();

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The kept event at index (0 the oldest), made anew from what is stored.
    LoggingEvent operator[](std::size_t index) const;
    LoggingEvent front() const { return (*this)[0]; }
    LoggingEvent back() const { return (*this)[count_ - 1]; }

    // The kept events oldest first, each made anew as it is reached.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = LoggingEvent;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = LoggingEvent;

        const_iterator(const LogEventRing& ring, std::size_t index) : ring_(&ring), index_(index) {}
        LoggingEvent operator*() const { return (*ring_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const LogEventRing* ring_;
        std::size_t index_;
    };
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, count_}; }

    // Text bytes a chunk holds; an event longer than that has a chunk of its own size.
    static constexpr std::size_t kChunkBytes = 64 * 1024;

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0, used = 0;
        std::size_t events = 0; // kept events whose text lies here
    };
    struct Slot {
        const LogLevel* level = nullptr;
        std::uint64_t chunk = 0; // the chunk's number, counted since the last clear
        std::size_t offset = 0;
    };

    const Chunk& ChunkOf(const Slot& slot) const { return chunks_[slot.chunk - firstChunk_]; }
    Chunk& ChunkOf(const Slot& slot) { return chunks_[slot.chunk - firstChunk_]; }
    void DropOldest();
    Chunk& ChunkWithRoom(std::size_t bytes);

    std::size_t capacity_;
    std::vector<Slot> slots_; // capacity_ slots from the first event on, used as a ring
    std::size_t first_ = 0, count_ = 0;
    std::vector<Chunk> chunks_;    // oldest first; events are written into the last
    std::uint64_t firstChunk_ = 0; // the number of chunks_.front()
    // The last chunk let go, kept for the next one the ring needs: a full ring lets one go
    // and takes one every few hundred events.
    std::unique_ptr<char[]> spare_;
};

} // namespace Vek::Core
