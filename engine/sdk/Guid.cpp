/*
 * Builds each id digit by digit from one shared generator, whose changing state is used only under
 * the lock so that threads take turns.
 */
#include "engine/sdk/Guid.h"

#include <mutex>
#include <random>

namespace Vek::Engine {

std::string NewGuid() {
    static std::mutex lock;
    static std::mt19937_64 generator{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::lock_guard guard(lock);
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += digits[generator() % 16];
    }
    return id;
}

} // namespace Vek::Engine
