#pragma once
// The one place the client keeps files on the device: a folder per player (one
// role on one server) and shared files directly in the persistent data folder.
// Each file holds one object, as JSON text or as a Protocol Buffers message.
//
// Failures never reach the caller: a read that fails or meets a damaged file logs
// a warning and gives nothing, and leaves the file as it is; a write replaces its
// file atomically or not at all.

#include "data/persist/PlayerFolderName.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vek::Core {

namespace PB {
class Message;
}

// Who is signed in where: the player's id and the server record's name and sub-id.
struct PlayerServerIdentity {
    std::uint32_t playerId = 0;
    std::string serverName;
    std::int32_t subId = 0;
};

class PersistService {
public:
    static constexpr const char* SnatchPath = "NewSnatchData01";
    static constexpr const char* TrialWipePath = "data02";

    // Nothing before login (no player or no server record yet).
    using IdentitySource = std::function<std::optional<PlayerServerIdentity>()>;
    using FolderSource = std::function<std::string()>;

    // The persistent data folder defaults to the engine's.
    PersistService();
    PersistService(IdentitySource identity, FolderSource dataFolder);
    ~PersistService();

    void SetIdentitySource(IdentitySource identity) { identity_ = std::move(identity); }

    // The player folder, created on first use; nothing while no one is signed in or
    // when the folder cannot be made.
    std::optional<std::string> UserPath();

    void Save(std::string_view file, const nlohmann::json& value);
    std::optional<nlohmann::json> Load(std::string_view file);
    void SavePB(std::string_view file, const PB::Message& message);
    // Reads the file into the message; false (message unspecified) when there is
    // no such file or it does not decode.
    bool LoadPB(std::string_view file, PB::Message& message);
    template <class T>
    std::unique_ptr<T> LoadPB(std::string_view file) {
        auto message = std::make_unique<T>();
        return LoadPB(file, *message) ? std::move(message) : nullptr;
    }
    void Delete(std::string_view file);

    // A text is written as it is, any other value as JSON; a line break follows.
    void SaveSharedText(std::string_view file, std::string_view text);
    void SaveShared(std::string_view file, const nlohmann::json& value);
    // The file's text unchanged (line break included).
    std::optional<std::string> LoadSharedText(std::string_view file);
    std::optional<nlohmann::json> LoadShared(std::string_view file);
    void LogShared(std::string_view file, std::string_view text);
    void DeleteShared(std::string_view file);

    static std::string MarshalId(std::uint32_t id) { return Core::MarshalId(id); }

    // Forget the cached folder, so the next use builds it from the then current
    // player and server. No file is touched.
    void ClearUserPath();
    void Logout() { ClearUserPath(); }

private:
    std::optional<std::filesystem::path> DataFolder() const;
    std::optional<std::filesystem::path> PlayerFile(std::string_view file);
    std::optional<std::filesystem::path> SharedFile(std::string_view file, bool quiet = false) const;
    void WriteText(const std::filesystem::path& path, std::string_view text);
    std::optional<std::string> ReadText(const std::filesystem::path& path);
    std::optional<nlohmann::json> ParseJson(const std::filesystem::path& path, const std::string& text);

    IdentitySource identity_;
    FolderSource dataFolder_;
    std::string userPath;
    bool error = false;
};

} // namespace Vek::Core
