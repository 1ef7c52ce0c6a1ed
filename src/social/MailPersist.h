#pragma once
// Which mails the player has read, kept in the player's local file "MailPersist" as
// one JSON object from mail id (decimal) to true. Only read flags are written.

#include <cstdint>
#include <map>

namespace Vek::Core {

class PersistService;

class MailPersist {
public:
    static constexpr const char* kFile = "MailPersist";

    PersistService* persistService = nullptr;
    std::map<std::int32_t, bool> persist;

    // A missing or unreadable file (or entries that are no id and truth value) leaves
    // those entries out; what can be read is kept.
    void Load();
    void Save();
};

} // namespace Vek::Core
