/*
 * Keeps lords in a map by user id and guards each lookup or change with one mutex. Callers get
 * copies from Find, so an edited role reaches the book only through Put. Register makes its checks
 * and its insertion under a single lock, so two calls cannot both claim one name.
 */
#include "tools/devserver/game/RoleBook.h"

#include <algorithm>
#include <cctype>

namespace Vek::DevServer {
namespace {

// Printable text without control characters, not blank, within the byte limit.
bool AcceptableName(const std::string& name) {
    // The limit counts bytes, not characters: thirty bytes hold ten characters of three bytes
    // each.
    if (name.empty() || name.size() > RoleBook::kMaxNameBytes) return false;
    const bool hasControl = std::any_of(name.begin(), name.end(), [](char c) {
        // Without the cast, bytes of multi-byte characters could be negative where char is signed
        // and would pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
    return !hasControl && !blank;
}

} // namespace

RoleBook::RoleBook() {
    // The values follow the field order of Role: id, name, sex, level, gold, silver. Reordering
    // those fields would silently change these lords.
    roles_["dev"] = Role{10001, "Dev", 0, 12, 500, 20000};
    roles_[kDemoUser] = Role{10002, "DemoLord", 0, 30, 1288, 64000};
    roles_[kDemoUser].lord = 1;
    roles_[kDemoUser].exp = 46520;
    roles_[kRenameUser] = Role{10003, "Renamer%", 1, 17, 300, 9000};
}

std::optional<Role> RoleBook::Find(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    const auto it = roles_.find(userId);
    if (it == roles_.end()) return std::nullopt;
    return it->second;
}

std::uint32_t RoleBook::Register(const std::string& userId, const std::string& name, std::uint32_t sex) {
    if (!AcceptableName(name) || userId.empty()) return kNameRefused;
    std::lock_guard lock(mutex_);
    if (roles_.count(userId)) return kNameTaken;
    const bool taken = std::any_of(roles_.begin(), roles_.end(),
                                   [&](const auto& entry) { return entry.second.name == name; });
    if (taken) return kNameTaken;
    // The id is drawn only after every check has passed, so a refused registration uses none up.
    Role role{nextPlayerId_++, name, sex, 1, 100, 5000};
    // Only the demo newcomer is led through the guide; other new lords skip it.
    if (userId == kNewUser) role.guideSteps = 0;
    roles_[userId] = std::move(role);
    return 0;
}

std::optional<std::uint64_t> RoleBook::MarkGuideStep(const std::string& userId, std::uint32_t step) {
    std::lock_guard lock(mutex_);
    const auto it = roles_.find(userId);
    if (it == roles_.end()) return std::nullopt;
    // The modulo keeps the shift within the 64-bit mask, so step 65 sets bit 1. Marking a step
    // twice changes nothing.
    it->second.guideSteps |= 1ull << (step % 64u);
    return it->second.guideSteps;
}

bool RoleBook::SetFaction(const std::string& userId, std::uint32_t faction) {
    std::lock_guard lock(mutex_);
    const auto it = roles_.find(userId);
    if (it == roles_.end()) return false;
    it->second.faction = faction;
    return true;
}

// Replaces the whole role or creates one, without the name checks of Register.
void RoleBook::Put(const std::string& userId, Role role) {
    std::lock_guard lock(mutex_);
    roles_[userId] = std::move(role);
}

bool RoleBook::NameTaken(const std::string& name, const std::string& userId) const {
    std::lock_guard lock(mutex_);
    return std::any_of(roles_.begin(), roles_.end(), [&](const auto& entry) {
        const std::string& held = entry.second.name;
        // A held "Renamer%" matches both "Renamer%" and "Renamer". The size test keeps a name that
        // is just "%" from matching an empty one.
        const bool same = held == name ||
                          (held.size() > 1 && held.back() == '%' && held.substr(0, held.size() - 1) == name);
        return entry.first != userId && same;
    });
}

void RoleBook::Remove(const std::string& userId) {
    std::lock_guard lock(mutex_);
    roles_.erase(userId);
}

} // namespace Vek::DevServer
