// The account web API's replies: the input is the body of every reply, and the login
// steps that read one (sign-in, authorisation of a token, the login key, the list of
// servers with roles) run on it one after another.

#include "FuzzKit.h"
#include "FuzzScene.h"
#include "tests/platform/PlatformFixture.h"

using namespace Vek;
using Core::PlatformManager;

namespace {

// One simulated client serves the whole process, because the entry point keeps it static. Login
// state therefore carries over from one input to the next, and the logout at the end of each run
// closes the session.
struct Client {
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    std::shared_ptr<Testing::AccountHttp> http = std::make_shared<Testing::AccountHttp>();
    PlatformManager* manager = nullptr;

    Client() {
        Fuzz::ActiveScene();
        Utils::WWWex::SetTransport(http, [] { return Engine::Time::RealtimeSinceStartup(); });
        Core::ProxyConf::Reset();
        Engine::GameObject* object = Engine::GameObject::Create("PlatformManager");
        // The object stays inactive while its components are added and filled, so whatever
        // activation starts finds the mode, preferences and store already set.
        object->SetActive(false);
        auto* sim = object->AddComponent<Core::SimSDK>();
        manager = object->AddComponent<PlatformManager>();
        manager->mode = Core::PlatformMode::Simulate;
        manager->sim = sim;
        manager->prefs = std::make_shared<Core::MemoryPreferences>();
        manager->persist = std::make_shared<Core::PersistService>(
            [] { return std::nullopt; }, [] { return Fuzz::ScratchFolder().string(); });
        manager->revision = "1.0.0";
        manager->data.pathes = {Testing::PlainLoopbackRoots()};
        object->SetActive(true);
        manager->Initialize();
        manager->GameStart();
    }

    // The condition is tested before each frame, so a step that has already ended costs no frame,
    // and one that never ends is given up after 20.
    void RunWhile(const std::function<bool()>& waiting) {
        for (int frame = 0; frame < 20 && waiting(); ++frame) Fuzz::ActiveScene().RunFrames(*clock, 1);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLogs();
    static Client client;
    PlatformManager& pm = *client.manager;
    const std::string body(Fuzz::Text(data, size));
    for (const char* path : {"user/su", "user/pubauth", "user/login", "user/pubauthlist"})
        client.http->bodies[path] = body;

    pm.RequestLogin();
    client.RunWhile([&] { return pm.mLoginData->Platform().status == Core::Acc::Ing; });
    pm.RequestPubAuth("token");
    client.RunWhile([&] { return pm.codestatus == PlatformManager::CS_Get; });
    // Set by hand, so the code request has a secret whatever the replies above left behind.
    pm.mLoginData->Platform().secret = "secret";
    pm.SetServerId(1);
    pm.RequestCode();
    client.RunWhile([&] { return pm.codestatus == PlatformManager::CS_Get; });
    // Parsed directly as well, so the reader sees the body even when no login step reached it.
    Core::ReadMyServerData(body);
    pm.OnGameLogout();
    return 0;
}
