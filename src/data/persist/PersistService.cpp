/*
 * Turns file names given by the caller into paths and moves text, JSON and Protocol Buffers bytes
 * between those files and the caller. Player files resolve through PlayerFile and UserPath, shared
 * ones through SharedFile and DataFolder. An empty optional from one of these steps ends the call
 * there, with no file read, written or removed. UserPath keeps its result in userPath and a
 * failure in error, so the outcome of one call decides what later player calls do.
 */
#include "data/persist/PersistService.h"

#include "core/Debugger.h"
#include "engine/file/AtomicFile.h"
#include "engine/scene/Application.h"
#include "proto/Codec.h"
#include "proto/Message.h"

#include <nlohmann/json.hpp>

namespace Vek::Core {

namespace fs = std::filesystem;

namespace {
void Warn(std::string_view what, const fs::path& path, std::string_view why) {
    Debugger::LogWarning(std::string(what) + " " + path.string() + ": " + std::string(why));
}
} // namespace

PersistService::PersistService()
    : PersistService(nullptr, [] { return Engine::Application::PersistentDataPath(); }) {}

PersistService::PersistService(IdentitySource identity, FolderSource dataFolder)
    : identity_(std::move(identity)), dataFolder_(std::move(dataFolder)) {}

PersistService::~PersistService() = default;

// The source is asked on each call and its answer is not kept, so shared files follow a changed
// folder at once, while player files stay with the cached userPath.
std::optional<fs::path> PersistService::DataFolder() const {
    std::string folder = dataFolder_ ? dataFolder_() : std::string();
    // The root counts as no folder too, or files would land directly in the file system's root.
    if (folder.empty() || folder == "/") return std::nullopt;
    return fs::path(folder);
}

std::optional<std::string> PersistService::UserPath() {
    if (!userPath.empty()) return userPath;
    // A failed creation stays on record, so later calls return here without another attempt or
    // another warning.
    if (error) return std::nullopt;
    auto folder = DataFolder();
    if (!folder) return std::nullopt;
    // Before login there is no one to build a folder for; that is no failure, and
    // the next use after login builds it.
    std::optional<PlayerServerIdentity> who = identity_ ? identity_() : std::nullopt;
    if (!who) return std::nullopt;
    fs::path path = *folder / PlayerFolderName(who->playerId, who->serverName, who->subId);
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories reports no error for a folder that already exists, so its return value
    // would not tell success from failure. is_directory reuses ec and leaves it clear when the
    // path is something other than a folder, hence the fallback text below.
    if (ec || !fs::is_directory(path, ec)) {
        error = true;
        Warn("cannot create the player folder", path, ec ? ec.message() : "not a folder");
        return std::nullopt;
    }
    userPath = path.string();
    return userPath;
}

void PersistService::ClearUserPath() {
    if (userPath.empty() && DataFolder()) UserPath();
    userPath.clear();
}

// The name is checked before UserPath runs, so a refused name neither creates the player folder
// nor asks for the identity.
std::optional<fs::path> PersistService::PlayerFile(std::string_view file) {
    if (!IsPlainFileName(file)) {
        Debugger::LogWarning("refused the file name \"" + std::string(file) + "\": not a plain file name");
        return std::nullopt;
    }
    auto folder = UserPath();
    if (!folder) return std::nullopt;
    return fs::path(*folder) / fs::path(std::string(file));
}

// Works without a signed-in player, since it needs the data folder alone. The quiet flag mutes the
// warning and does not change the result; LogShared sets it.
std::optional<fs::path> PersistService::SharedFile(std::string_view file, bool quiet) const {
    if (!IsPlainFileName(file)) {
        if (!quiet)
            Debugger::LogWarning("refused the file name \"" + std::string(file) +
                                 "\": not a plain file name");
        return std::nullopt;
    }
    auto folder = DataFolder();
    if (!folder) return std::nullopt;
    return *folder / fs::path(std::string(file));
}

void PersistService::WriteText(const fs::path& path, std::string_view text) {
    if (std::error_code ec = Engine::AtomicFile::Write(path, text)) Warn("cannot write", path, ec.message());
}

// The warning depends on ec and the result on text, so a read that gives nothing without setting
// ec passes silently.
std::optional<std::string> PersistService::ReadText(const fs::path& path) {
    std::error_code ec;
    auto text = Engine::AtomicFile::Read(path, ec);
    if (ec) Warn("cannot read", path, ec.message());
    return text;
}

std::optional<nlohmann::json> PersistService::ParseJson(const fs::path& path, const std::string& text) {
    // With no callback and exceptions turned off, bad input comes back as a discarded value
    // instead of a throw.
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        Warn("damaged file (not JSON)", path, "left as it is, read as nothing");
        return std::nullopt;
    }
    return value;
}

void PersistService::Save(std::string_view file, const nlohmann::json& value) {
    // JSON parsing skips trailing white space, so the added line break does not disturb Load.
    if (auto path = PlayerFile(file)) WriteText(*path, value.dump() + "\n");
}

std::optional<nlohmann::json> PersistService::Load(std::string_view file) {
    auto path = PlayerFile(file);
    if (!path) return std::nullopt;
    auto text = ReadText(*path);
    if (!text) return std::nullopt;
    return ParseJson(*path, *text);
}

void PersistService::SavePB(std::string_view file, const PB::Message& message) {
    if (auto path = PlayerFile(file)) {
        PB::Bytes bytes = PB::Encode(message);
        // The explicit size matters: encoded bytes may contain zeros, and a view built from the
        // pointer alone would stop at the first one.
        WriteText(*path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
}

bool PersistService::LoadPB(std::string_view file, PB::Message& message) {
    auto path = PlayerFile(file);
    if (!path) return false;
    auto bytes = ReadText(*path);
    if (!bytes) return false;
    PB::DecodeResult result =
        PB::Decode(message, {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    if (!result) {
        Warn("damaged file (not a " + std::string(message.ClassName()) + ")", *path,
             std::string(PB::DecodeErrorText(result.error)) + " at byte " + std::to_string(result.offset));
        return false;
    }
    return true;
}

void PersistService::Delete(std::string_view file) {
    auto path = PlayerFile(file);
    if (!path) return;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so deleting twice logs nothing.
    fs::remove(*path, ec);
    if (ec) Warn("cannot delete", *path, ec.message());
}

void PersistService::SaveSharedText(std::string_view file, std::string_view text) {
    // The break is added on every save: "a" is stored as "a\n", and saving that loaded text again
    // stores "a\n\n".
    if (auto path = SharedFile(file)) WriteText(*path, std::string(text) + "\n");
}

void PersistService::SaveShared(std::string_view file, const nlohmann::json& value) {
    if (auto path = SharedFile(file)) WriteText(*path, value.dump() + "\n");
}

std::optional<std::string> PersistService::LoadSharedText(std::string_view file) {
    auto path = SharedFile(file);
    return path ? ReadText(*path) : std::nullopt;
}

std::optional<nlohmann::json> PersistService::LoadShared(std::string_view file) {
    auto path = SharedFile(file);
    if (!path) return std::nullopt;
    auto text = ReadText(*path);
    if (!text) return std::nullopt;
    return ParseJson(*path, *text);
}

void PersistService::LogShared(std::string_view file, std::string_view text) {
    // The error log must not log its own failures.
    if (auto path = SharedFile(file, true)) (void)Engine::AtomicFile::Append(*path, std::string(text) + "\n");
}

void PersistService::DeleteShared(std::string_view file) {
    // The file lies in the shared folder, yet deleting it requires a player folder; before login
    // the call returns here.
    if (!UserPath()) return;
    auto path = SharedFile(file);
    if (!path) return;
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) Warn("cannot delete", *path, ec.message());
}

} // namespace Vek::Core
