// The generator refuses schemas outside the subset it understands, naming the
// file and line, instead of generating something subtly different.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct GeneratorRun {
    int status;
    std::string output;
};

GeneratorRun Generate(const std::string& schema) {
    const auto dir = std::filesystem::path(VEK_BINARY_DIR) / "protogen_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "Case.proto";
    std::ofstream(file) << "syntax = \"proto2\";\npackage Vek.Core.PB;\n" << schema;
    const std::string command = std::string(VEK_PYTHON) + " " + VEK_PROTOGEN + " --out " +
                                (dir / "out").string() + " " + file.string() + " 2>&1";
    GeneratorRun run{0, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot run the generator"};
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    run.status = pclose(pipe);
    return run;
}

TEST(Generator, RefusesWhatItCannotGenerateFaithfully) {
    struct Case {
        const char* schema;
        const char* error;
    };
    const Case cases[] = {
        {"message A {\n  required sfixed32 a = 1;\n}\n", "Case.proto:4: unknown type sfixed32"},
        {"message A {\n  required uint32 a = 1;\n  optional uint32 b = 1;\n}\n",
         "Case.proto:5: tag 1 used twice in A"},
        {"message A {\n  required uint32 a = 1;\n  optional uint64 a = 2;\n}\n", "field a declared twice"},
        {"message A {\n  optional uint32 a = 1 [packed = true];\n}\n", "packed is only for repeated scalars"},
        {"message A {\n  repeated string a = 1 [packed = true];\n}\n", "packed is only for repeated scalars"},
        {"message A {\n  required uint32 a = 1 [default = 3];\n}\n",
         "a default is only for optional integers"},
        {"message A {\n  optional float a = 1 [default = 1];\n}\n",
         "a default is only for optional integers"},
        {"message A {\n  optional int32 a = 1 [default = -2147483649];\n}\n",
         "default -2147483649 does not fit int32"},
        {"message A {\n  optional uint32 a = 1 [deprecated = true];\n}\n", "unsupported options"},
        {"message A {\n  optional uint32 a = 1 [default = 4294967296];\n}\n",
         "default 4294967296 does not fit uint32"},
        {"message A {\n  optional uint32 a = 1;\n  optional bool aSpecified = 2;\n}\n",
         "clashes with an accessor"},
        {"message A {\n  enum E { X = 0; }\n}\n", "unsupported element 'enum'"},
        {"message A {\n  optional uint32 class = 1;\n}\n", "field name class cannot be a C++ member name"},
        {"message C_Item_Odd_0xZ1 {}\n", "does not end in a hexadecimal opcode"},
        {"message A {}\nmessage A {}\n", "class A already defined"},
        {"message A {\n  required uint32 a = 1;\n", "unexpected end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        const GeneratorRun run = Generate(c.schema);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
    }
    EXPECT_EQ(Generate("message A {\n  optional uint32 a = 1 [default = 3];\n}\n").status, 0);
}

} // namespace
