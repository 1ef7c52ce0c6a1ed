/*
 * Gives out the one registry shared by the whole process, built on the first call.
 */
#include "lua/LuaSignalSources.h"

namespace Vek::Module {

LuaSignalSources& LuaSignalSources::Shared() {
    static LuaSignalSources sources;
    return sources;
}

} // namespace Vek::Module
