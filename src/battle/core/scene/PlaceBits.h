#pragma once
// A set of places in a snapshot, one bit each, walked in increasing order. Taking a place
// in or out costs a bit, wherever the walk stands: a sorted list of them shifted its tail
// on each, and looked each place up, while the units of a battle doze and wake thousands
// of times.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

class PlaceBits {
public:
    // Empties the set and makes room for the places below `size`.
    void Reset(std::size_t size) {
        size_ = size;
        words_.assign((size + kWordBits - 1) / kWordBits, 0);
    }
    // Makes room for the places below `size`, a larger one, keeping the set.
    void Grow(std::size_t size) {
        size_ = size;
        words_.resize((size + kWordBits - 1) / kWordBits, 0);
    }
    std::size_t Size() const { return size_; }
    void Insert(std::size_t place) { words_[place / kWordBits] |= Bit(place); }
    void Erase(std::size_t place) { words_[place / kWordBits] &= ~Bit(place); }
    // A walk over the set in increasing order. It reads each word of bits once, as it
    // reaches it: a place taken in or out ahead of it is seen once it is told to look again,
    // and one taken out behind it changes nothing.
    class Walk {
    public:
        Walk(const PlaceBits& set, std::size_t from) : set_(set) { LookAgain(from); }
        // Goes on from `from`, seeing the set as it is now.
        void LookAgain(std::size_t from) {
            word_ = from / kWordBits;
            bits_ = word_ < set_.words_.size()
                        ? set_.words_[word_] & (~std::uint64_t{0} << (from % kWordBits))
                        : 0;
        }
        // The next place of the set; Size() at the end.
        std::size_t Next() {
            while (bits_ == 0) {
                if (++word_ >= set_.words_.size()) return set_.size_;
                bits_ = set_.words_[word_];
            }
            const std::size_t place = word_ * kWordBits + static_cast<std::size_t>(std::countr_zero(bits_));
            bits_ &= bits_ - 1;
            return place;
        }

    private:
        const PlaceBits& set_;
        std::size_t word_ = 0;
        std::uint64_t bits_ = 0;
    };

private:
    static constexpr std::size_t kWordBits = 64;
    static std::uint64_t Bit(std::size_t place) { return std::uint64_t{1} << (place % kWordBits); }

    std::vector<std::uint64_t> words_;
    std::size_t size_ = 0;
};

} // namespace Vek::Module::Battle
