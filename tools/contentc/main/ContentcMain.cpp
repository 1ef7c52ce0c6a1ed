// vek_contentc: compiles the readable content sources at build time.
//
//   vek_contentc bundle --out <config.bytes> <table.json>...
//   vek_contentc text   --out <asset>        <source>
//   vek_contentc units  --out <battle.bytes> <units.json>

#include "data/config/DataConfigRows.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "tools/contentc/ContentCompiler.h"
#include "tools/contentc/JsonToWire.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using namespace Vek;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Tools::Content::ContentError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw Tools::Content::ContentError(path.string() + ": cannot be written");
    }
    fs::rename(temp, path);
}

int Usage() {
    std::cerr << "usage: vek_contentc bundle|text|units --out <file> <source>...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 4 || args[1] != "--out") return Usage();
    const std::string& mode = args[0];
    fs::path out = args[2];
    std::vector<fs::path> sources(args.begin() + 3, args.end());
    try {
        if (mode == "bundle") {
            Tools::Content::ContentCompiler compiler(Core::DataConfigRowClasses());
            Core::PB::Bytes bytes = compiler.CompileBundle(sources);
            WriteFile(out, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        } else if (mode == "text" && sources.size() == 1) {
            WriteFile(out, Tools::Content::ContentCompiler::CompileText(ReadFile(sources[0])));
        } else if (mode == "units" && sources.size() == 1) {
            // Data twins known to this build; the battle data's twins join here.
            std::vector<const Core::PB::MessageDescriptor*> twins;
            for (const Core::RowClassInfo& row : Core::DataConfigRowClasses()) twins.push_back(row.descriptor);
            auto source = nlohmann::json::parse(ReadFile(sources[0]), nullptr, false);
            if (source.is_discarded()) throw Tools::Content::ContentError(sources[0].string() + ": not valid JSON");
            Core::PB::Bytes bytes = Tools::Content::ContentCompiler::CompileUnits(source, twins, sources[0].filename().string());
            WriteFile(out, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        } else {
            return Usage();
        }
    } catch (const std::exception& error) {
        std::cerr << "vek_contentc: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
