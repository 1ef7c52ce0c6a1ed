#pragma once
// The development game server's accounts: which user has a lord on the server and
// what that lord owns. Two demo accounts come built in: "demo" has a lord, "newbie"
// has none and goes through role creation; any other user id starts without a lord
// too; only the lord of "newbie" starts the newbie guide, every other lord has
// finished it. Thread-safe: the server's I/O thread and tests read it at the same time.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Vek::DevServer {

struct Role {
    std::uint32_t playerId = 0;
    std::string name;
    std::uint32_t sex = 0;
    std::uint32_t level = 1;
    std::uint64_t gold = 0;
    std::uint64_t silver = 0;
    // The newbie guide's progress: every step done, except for the lord "newbie" creates,
    // who is led through the guide from its start.
    std::uint64_t guideSteps = ~0ull;
    std::uint32_t faction = 0;
    // The nobility rank (0: none); the demo lord holds the first, so its voice chat is open.
    std::uint32_t lord = 0;
    // The lord's experience, counted over all levels.
    std::uint32_t exp = 0;
};

class RoleBook {
public:
    static constexpr const char* kDemoUser = "demo";
    static constexpr const char* kNewUser = "newbie";
    // A lord whose name carries the server's rename mark: the client offers a rename.
    static constexpr const char* kRenameUser = "renamer";
    // Registration results the client tells apart: a name someone else holds (400)
    // and a name the server does not accept (1).
    static constexpr std::uint32_t kNameTaken = 400;
    static constexpr std::uint32_t kNameRefused = 1;
    static constexpr std::size_t kMaxNameBytes = 30;

    // With the demo accounts.
    RoleBook();

    std::optional<Role> Find(const std::string& userId) const;
    // Gives `userId` a new lord; 0 on success, else one of the results above. A user
    // who already has a lord keeps it and is answered kNameTaken.
    std::uint32_t Register(const std::string& userId, const std::string& name, std::uint32_t sex);
    void Put(const std::string& userId, Role role);
    // Whether a lord other than `userId`'s is called `name` (the rename mark ignored).
    bool NameTaken(const std::string& name, const std::string& userId) const;
    void Remove(const std::string& userId);
    // Sets the guide step's bit (taken modulo 64) of the user's lord; the new mask, or
    // nothing for a user without a lord.
    std::optional<std::uint64_t> MarkGuideStep(const std::string& userId, std::uint32_t step);
    // The faction the user's lord chose; false for a user without a lord.
    bool SetFaction(const std::string& userId, std::uint32_t faction);

private:
    mutable std::mutex mutex_;
    std::map<std::string, Role> roles_;
    std::uint32_t nextPlayerId_ = 20001;
};

} // namespace Vek::DevServer
