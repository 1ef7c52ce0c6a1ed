/*
 * Checks the two Lua protobuf modules against a small schema that is built in memory and
 * registered from Lua. The first test encodes a table with one module and decodes it with the
 * other, which works only if they see the same registered types. The second goes through input
 * that must be refused: some failures come back as results and others are raised as LuaError.
 */
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaModules.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

namespace Vek::Engine {
namespace {

// A two-message schema built in code: what protoc --descriptor_set_out would write.
std::string Schema() {
    google::protobuf::FileDescriptorSet set;
    auto* file = set.add_file();
    file->set_name("demo.proto");
    file->set_package("demo");
    auto* inner = file->add_message_type();
    inner->set_name("Inner");
    auto* tag = inner->add_field();
    tag->set_name("tag");
    tag->set_number(1);
    tag->set_type(google::protobuf::FieldDescriptorProto::TYPE_STRING);
    tag->set_label(google::protobuf::FieldDescriptorProto::LABEL_OPTIONAL);
    auto* outer = file->add_message_type();
    outer->set_name("Outer");
    // Returns the new field so that a caller can finish it, as the message field needs a type name
    // as well.
    const auto add = [&](const char* name, int number, auto type, auto label) {
        auto* field = outer->add_field();
        field->set_name(name);
        field->set_number(number);
        field->set_type(type);
        field->set_label(label);
        return field;
    };
    using F = google::protobuf::FieldDescriptorProto;
    add("id", 1, F::TYPE_UINT32, F::LABEL_REQUIRED);
    add("counts", 2, F::TYPE_INT32, F::LABEL_REPEATED);
    // The leading dot marks the name as fully qualified: package demo, message Inner.
    add("inner", 3, F::TYPE_MESSAGE, F::LABEL_OPTIONAL)->set_type_name(".demo.Inner");
    return set.SerializeAsString();
}

TEST(LuaProtobufTest, BothModulesShareOneSchemaPoolAndRoundTripATable) {
    LuaState state;
    state.OpenLibrary("protobuf.c", &luaopen_protobuf_c);
    state.OpenLibrary("pb", &luaopen_pb);
    // Wraps the result of register in a table, because Call hands its results back as a table.
    // Passing the schema as an argument also avoids quoting binary bytes in script text.
    state.DoString("function reg(bytes) return {pb.register(bytes)} end");
    EXPECT_EQ(state.GetFunction("reg")->Call({LuaValue(Schema())})->Get(1), LuaValue(true));
    // Registration went through pb, while encoding goes through protobuf.c. The bytes '\255\255'
    // cannot be decoded because both have the continuation bit set, so the first varint never
    // ends; select(2, ...) then picks the error text that follows the failed result.
    state.DoString(R"(
        local pc = require('protobuf.c')
        local bytes = pc.encode('demo.Outer', {id = 7, counts = {-1, 2}, inner = {tag = "x'y"}})
        local t = pb.decode('demo.Outer', bytes)
        r = {t.id, #t.counts, t.counts[1], t.inner.tag, #bytes}
        local empty = pb.decode('demo.Inner', '')
        r[6] = empty.tag == nil
        r[7] = select(2, pb.decode('demo.Outer', '\255\255'))
    )");
    auto r = state.GetTable("r");
    EXPECT_EQ(r->Get(1), LuaValue(7.0));
    EXPECT_EQ(r->Get(2), LuaValue(2.0));
    EXPECT_EQ(r->Get(3), LuaValue(-1.0));
    EXPECT_EQ(r->Get(4), LuaValue(std::string("x'y")));
    // Empty input is a valid Inner message, and its unset optional tag is simply not in the table.
    EXPECT_EQ(r->Get(6), LuaValue(true));
    EXPECT_NE(std::get<std::string>(r->Get(7)).find("cannot decode demo.Outer"), std::string::npos);
}

TEST(LuaProtobufTest, BadSchemasUnknownTypesAndMissingRequiredFieldsAreRefused) {
    LuaState state;
    state.OpenLibrary("pb", &luaopen_pb);
    // Bytes that do not parse as a schema give false as the first result and raise nothing, so
    // DoString returns normally.
    state.DoString("ok, why = pb.register('not a schema') r = {ok, why}");
    EXPECT_EQ(state.GetTable("r")->Get(1), LuaValue(false));
    EXPECT_THROW(state.DoString("pb.decode('demo.Nothing', '')"), LuaError);
    // Registers the same bytes twice: if the repeat raised an error, the Call below would throw
    // and fail the test.
    state.DoString("function reg(bytes) pb.register(bytes) pb.register(bytes) end");
    state.GetFunction("reg")->Call({LuaValue(Schema())});
    // Outer requires id, and this table has counts alone.
    EXPECT_THROW(state.DoString("pb.encode('demo.Outer', {counts = {1}})"), LuaError);
    EXPECT_THROW(state.DoString("pb.encode('demo.Outer', {id = -1})"), LuaError) << "uint32 cannot hold -1";
    // 2^31 is 2147483648, one more than the largest int32, so an element of a repeated field is
    // range checked too.
    EXPECT_THROW(state.DoString("pb.encode('demo.Outer', {id = 1, counts = {2^31}})"), LuaError);
}

} // namespace
} // namespace Vek::Engine
