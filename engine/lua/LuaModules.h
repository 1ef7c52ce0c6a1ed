#pragma once
// Entry points of the native modules the scripts expect: two Protocol Buffers modules
// (both over one schema pool per interpreter: register(descriptor set bytes),
// decode(message name, bytes), encode(message name, table)), struct packing
// (pack, unpack, size) and LPeg.

struct lua_State;

extern "C" {
int luaopen_protobuf_c(lua_State* L);
int luaopen_pb(lua_State* L);
int luaopen_struct(lua_State* L);
int luaopen_lpeg(lua_State* L);
}
