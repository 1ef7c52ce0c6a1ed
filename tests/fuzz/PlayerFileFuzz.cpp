// A persisted player file and a shared file: read as JSON, as text and as the message
// class the first byte picks.

#include "FuzzKit.h"
#include "data/persist/PersistService.h"
#include "proto/Message.h"
#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"

#include <nlohmann/json.hpp>

using namespace Vek::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    if (size < 1) return 0;
    static PersistService persist(
        [] {
            return PlayerServerIdentity{7, "S1", 1};
        },
        [] { return Vek::Fuzz::ScratchFolder().string(); });
    const auto folder = persist.UserPath();
    if (!folder) return 0;
    const std::string_view bytes = Vek::Fuzz::Text(data + 1, size - 1);
    Vek::Fuzz::WriteFile(std::filesystem::path(*folder) / "player", bytes);
    persist.Load("player");
    const auto classes = PB::MessageCatalog::Instance().All();
    const auto message = classes[data[0] % classes.size()]->Create();
    persist.LoadPB("player", *message);

    Vek::Fuzz::WriteFile(Vek::Fuzz::ScratchFolder() / "shared", bytes);
    persist.LoadShared("shared");
    persist.LoadSharedText("shared");
    return 0;
}
