/*
 * Checks that RegisterNetInjectables enters the socket, packet and time managers in a type
 * registry under their full dotted names, as single injectables that lead to the live objects.
 */
#include "net/NetInjectables.h"

#include "NetTestKit.h"
#include "core/TimeManager.h"
#include "engine/inject/TypeRegistry.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"

#include <gtest/gtest.h>

using namespace Vek::Core;

TEST(NetInjectables, SingleInstancesAreFoundByFullName) {
    Vek::Engine::TypeRegistry registry;
    RegisterNetInjectables(registry);
    // The objects are built after the registration, so existingInstance has to find them when it
    // is called and cannot rely on a pointer taken earlier.
    SocketManager sockets;
    PacketManager packets;
    TimeManager time;
    const std::pair<const char*, void*> expected[] = {{"Vek.Core.SocketManager", &sockets},
                                                      {"Vek.Core.PacketManager", &packets},
                                                      {"Vek.Core.TimeManager", &time}};
    for (const auto& [name, instance] : expected) {
        const Vek::Engine::RegisteredClass* entry = registry.Find(name);
        ASSERT_NE(entry, nullptr) << name;
        ASSERT_TRUE(entry->injectable.has_value());
        EXPECT_TRUE(entry->injectable->single);
        ASSERT_TRUE(entry->existingInstance);
        EXPECT_EQ(entry->existingInstance(), instance) << name;
    }
}
