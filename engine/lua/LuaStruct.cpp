// struct.pack(fmt, ...), struct.unpack(fmt, bytes [, position]), struct.size(fmt).
// Format: "<" little, ">" big, "=" native (little here) endian; "!" accepted and
// ignored (no alignment); "x" one zero byte; "b"/"B" 8, "h"/"H" 16, "i"/"I"[n]
// n bytes (4 by default), "l"/"L" 64-bit signed/unsigned integers; "f" float, "d"
// double; "s" zero-terminated text; "c"n a text of exactly n bytes.
#include "engine/lua/LuaModules.h"
#include "engine/lua/LuaValue.h"

#include <lua.hpp>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using Vek::Engine::NumberAs;

// Walks the zero-terminated format text for Pack, Unpack and Size. The cursor moves past each
// character taken, so digits that belong to an option must be consumed by Count before the next
// call of Next. The byte order holds until the next mark: "<h>h" has a little-endian integer, then
// a big-endian one.
struct Reader {
    const char* at;
    bool little = true;

    // The terminator is returned without stepping past it, so the option loops end there and the
    // cursor stays inside the text.
    char Next() { return *at ? *at++ : '\0'; }
    // Reads an optional decimal count at the cursor. Without a digit it returns the fallback and
    // consumes nothing; a written 0 stays 0.
    int Count(lua_State* L, int fallback) {
        if (!std::isdigit(static_cast<unsigned char>(*at))) return fallback;
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(*at))) {
            value = value * 10 + (*at++ - '0');
            // Checked after each digit, so value is at most 1048576 before the next multiplication
            // by 10 and the int cannot overflow.
            if (value > 1 << 20) luaL_error(L, "struct: size too large in format");
        }
        return value;
    }
};

// Gives the byte width of an integer option. Only 'i' and 'I' look for a count: "i3" is 3 bytes,
// while the 2 in "h2" is left to the caller's loop, which refuses it as an option.
int IntegerSize(lua_State* L, Reader& format, char option) {
    switch (option) {
        case 'b':
        case 'B':
            return 1;
        case 'h':
        case 'H':
            return 2;
        case 'l':
        case 'L':
            return 8;
        default: {
            const int size = format.Count(L, 4);
            // Values travel in a std::uint64_t, hence the limit of 8. A size of 0 must not pass
            // either, since Unpack shifts by 8 * size - 1 to find the sign bit.
            if (size < 1 || size > 8) luaL_error(L, "struct: integer size %d out of range 1..8", size);
            return size;
        }
    }
}

// Appends the low size bytes of value. For 0x0102 in 2 bytes, little-endian shifts by 0 then 8 and
// gives 02 01; big-endian shifts by 8 then 0 and gives 01 02. Shifting makes the result
// independent of the host's own byte order.
void PutInteger(std::string& out, std::uint64_t value, int size, bool little) {
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (little ? i : size - 1 - i);
        out.push_back(char((value >> shift) & 0xFF));
    }
}

// The inverse of PutInteger. Bytes above size stay zero, so a negative number narrower than 8
// bytes still needs its sign extended by the caller.
std::uint64_t GetInteger(const unsigned char* in, int size, bool little) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (little ? i : size - 1 - i);
        // The byte is widened before the shift, which can reach 56 and would be undefined on an
        // int.
        value |= std::uint64_t(in[i]) << shift;
    }
    return value;
}

// Builds the bytes in one pass over the format. The argument index starts behind the format and
// advances only for options that carry a value, so 'x', spaces and order marks use none:
// pack(">hx", 258) gives 01 02 00.
int Pack(lua_State* L) {
    Reader format{luaL_checkstring(L, 1)};
    std::string out;
    int argument = 2;
    while (char option = format.Next()) {
        switch (option) {
            case '<':
            case '=':
                format.little = true;
                break;
            case '>':
                format.little = false;
                break;
            case '!':
                // The count is read only to step over it; otherwise the 8 in "!8" would be taken
                // for an option and refused.
                format.Count(L, 0);
                break;
            case ' ':
                break;
            case 'x':
                out.push_back('\0');
                break;
            case 'f':
            case 'd': {
                const double value = luaL_checknumber(L, argument++);
                std::uint64_t bits = 0;
                if (option == 'f') {
                    const float narrow = float(value);
                    std::uint32_t word;
                    // Copying into a 32-bit word first puts the float's pattern in the low half of
                    // bits, which is where PutInteger takes its 4 bytes from.
                    std::memcpy(&word, &narrow, 4);
                    bits = word;
                } else {
                    std::memcpy(&bits, &value, 8);
                }
                PutInteger(out, bits, option == 'f' ? 4 : 8, format.little);
                break;
            }
            case 's': {
                std::size_t length = 0;
                const char* text = luaL_checklstring(L, argument++, &length);
                out.append(text, length);
                out.push_back('\0');
                break;
            }
            case 'c': {
                const int size = format.Count(L, 1);
                std::size_t length = 0;
                const char* text = luaL_checklstring(L, argument++, &length);
                if (length < std::size_t(size)) luaL_error(L, "struct: text shorter than c%d", size);
                // A longer text is cut to size; a shorter one was refused above, as nothing is
                // padded.
                out.append(text, std::size_t(size));
                break;
            }
            case 'b':
            case 'B':
            case 'h':
            case 'H':
            case 'i':
            case 'I':
            case 'l':
            case 'L': {
                const int size = IntegerSize(L, format, option);
                const double number = luaL_checknumber(L, argument++);
                // Lower case marks the signed options, here and in Unpack.
                const bool isSigned = std::islower(static_cast<unsigned char>(option));
                std::optional<std::uint64_t> value = NumberAs<std::uint64_t>(number);
                // A negative number has no unsigned conversion, so signed options go through
                // std::int64_t and keep the two's complement pattern: -2 becomes
                // 0xFFFFFFFFFFFFFFFE, and "<h" writes its low bytes FE FF. Fractions are dropped,
                // 2.9 becoming 2.
                if (isSigned) {
                    const std::optional<std::int64_t> signedValue = NumberAs<std::int64_t>(number);
                    value = signedValue ? std::optional<std::uint64_t>(std::uint64_t(*signedValue))
                                        : std::nullopt;
                }
                if (!value) return luaL_error(L, "struct: %f does not fit option '%c'", number, option);
                PutInteger(out, *value, size, format.little);
                break;
            }
            default:
                return luaL_error(L, "struct: invalid format option '%c'", option);
        }
    }
    lua_pushlstring(L, out.data(), out.size());
    return 1;
}

// Returns the values read, followed by the 1-based position after the last byte used, which a
// script can pass as the third argument to continue. unpack("<h", "\1\2\3") gives 513 and 3.
int Unpack(lua_State* L) {
    Reader format{luaL_checkstring(L, 1)};
    std::size_t length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(luaL_checklstring(L, 2, &length));
    std::size_t position = std::size_t(luaL_optinteger(L, 3, 1));
    if (position < 1) return luaL_argerror(L, 3, "position must be 1 or more");
    // Scripts count bytes from 1; from here on position is a 0-based offset, turned back at the
    // end.
    --position;
    int results = 0;
    const auto need = [&](std::size_t bytes) {
        if (position + bytes > length) luaL_error(L, "struct: data too short to unpack");
    };
    while (char option = format.Next()) {
        // One slot for this option's value and one for the final position; a long format can yield
        // more results than the stack room Lua guarantees a C function.
        luaL_checkstack(L, 2, "too many results");
        switch (option) {
            case '<':
            case '=':
                format.little = true;
                break;
            case '>':
                format.little = false;
                break;
            case '!':
                format.Count(L, 0);
                break;
            case ' ':
                break;
            case 'x':
                need(1);
                ++position;
                break;
            case 'f':
            case 'd': {
                const int size = option == 'f' ? 4 : 8;
                need(std::size_t(size));
                const std::uint64_t bits = GetInteger(data + position, size, format.little);
                double value;
                if (option == 'f') {
                    const std::uint32_t word = std::uint32_t(bits);
                    float narrow;
                    std::memcpy(&narrow, &word, 4);
                    value = narrow;
                } else {
                    std::memcpy(&value, &bits, 8);
                }
                lua_pushnumber(L, value);
                ++results;
                position += std::size_t(size);
                break;
            }
            case 's': {
                const void* end = std::memchr(data + position, 0, length - position);
                if (!end) return luaL_error(L, "struct: unfinished text in data");
                const std::size_t size =
                    std::size_t(static_cast<const unsigned char*>(end) - (data + position));
                lua_pushlstring(L, reinterpret_cast<const char*>(data + position), size);
                ++results;
                // The terminator is skipped as well, though it is not part of the text returned.
                position += size + 1;
                break;
            }
            case 'c': {
                const std::size_t size = std::size_t(format.Count(L, 1));
                need(size);
                lua_pushlstring(L, reinterpret_cast<const char*>(data + position), size);
                ++results;
                position += size;
                break;
            }
            case 'b':
            case 'B':
            case 'h':
            case 'H':
            case 'i':
            case 'I':
            case 'l':
            case 'L': {
                const int size = IntegerSize(L, format, option);
                need(std::size_t(size));
                std::uint64_t value = GetInteger(data + position, size, format.little);
                const bool isSigned = std::islower(static_cast<unsigned char>(option));
                // A set top bit means a negative number, so the bits above are filled with ones:
                // for 'b', FE is 254, bit 7 is set, and or-ing in ~0 << 8 gives -2. Eight bytes
                // need no filling, and a shift by 64 would be undefined.
                if (isSigned && size < 8 && (value >> (8 * size - 1)) & 1)
                    value |= ~std::uint64_t(0) << (8 * size);
                // Lua numbers are doubles, so integers beyond 2^53 in magnitude may be rounded
                // here.
                lua_pushnumber(L, isSigned ? double(std::int64_t(value)) : double(value));
                ++results;
                position += std::size_t(size);
                break;
            }
            default:
                return luaL_error(L, "struct: invalid format option '%c'", option);
        }
    }
    lua_pushinteger(L, lua_Integer(position + 1));
    return results + 1;
}

// Adds up the widths without touching any value; byte order has no effect on them. With no
// alignment, size("<i3xd") is 3 + 1 + 8 = 12.
int Size(lua_State* L) {
    Reader format{luaL_checkstring(L, 1)};
    std::size_t size = 0;
    while (char option = format.Next()) {
        switch (option) {
            case '<':
            case '=':
            case '>':
            case ' ':
                break;
            case '!':
                format.Count(L, 0);
                break;
            case 'x':
                size += 1;
                break;
            case 'f':
                size += 4;
                break;
            case 'd':
                size += 8;
                break;
            case 'c':
                size += std::size_t(format.Count(L, 1));
                break;
            case 's':
                return luaL_error(L, "struct: 's' has no fixed size");
            case 'b':
            case 'B':
            case 'h':
            case 'H':
            case 'i':
            case 'I':
            case 'l':
            case 'L':
                size += std::size_t(IntegerSize(L, format, option));
                break;
            default:
                return luaL_error(L, "struct: invalid format option '%c'", option);
        }
    }
    lua_pushinteger(L, lua_Integer(size));
    return 1;
}

// The null pair ends the list for luaL_register.
const luaL_Reg kStructFunctions[] = {{"pack", Pack}, {"unpack", Unpack}, {"size", Size}, {nullptr, nullptr}};

} // namespace

// In Lua 5.1 luaL_register fills the global table of that name, enters it in package.loaded and
// leaves it on the stack, where it becomes the single result.
extern "C" int luaopen_struct(lua_State* L) {
    luaL_register(L, "struct", kStructFunctions);
    return 1;
}
