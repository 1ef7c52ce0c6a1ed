#pragma once
// The development game server's answers to the lord's own requests, per user: the
// second-password lock (its status and the password's digest, a forced removal with
// its waiting time) and renaming the lord (the new name follows as an information
// change). Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class RoleBook;

struct LockBook {
    bool locked = false;
    std::string digest; // empty: no password
    std::uint32_t forceRemoveLeft = 0;
};

class LordDesk {
public:
    static constexpr std::uint32_t kForceRemoveSeconds = 7 * 86400;
    // Rename results: done, refused name, name taken.
    static constexpr std::uint32_t kRenamed = 1, kRenameRefused = 2, kRenameTaken = 3;

    std::vector<Reply> LockInfo(const std::string& user);
    std::vector<Reply> SetPassword(const std::string& user, const Bytes& body);
    std::vector<Reply> Toggle(const std::string& user, const Bytes& body);
    std::vector<Reply> ForceRemove(const std::string& user, const Bytes& body);
    std::vector<Reply> Unlock(const std::string& user, const Bytes& body);
    std::vector<Reply> Rename(const std::string& user, const Bytes& body, RoleBook& roles);
    LockBook Of(const std::string& user) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, LockBook> locks_;
};

} // namespace Vek::DevServer
