// What the compiler refuses, with the file and the node named, and what the loader
// does with bytes it cannot trust: no tree, an error, never a crash.

#include "TemplateTestSupport.h"

#include "ui/template/WindowTemplateBuilder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <random>

namespace Vek::Module::UI::Testing {
namespace {

using Engine::GameObject;

// Both members point at string literals, so a row owns nothing. `names` is matched as a substring,
// which lets a row quote only the part of the message that matters.
struct Refusal {
    const char* root;  // the root node's JSON
    const char* names; // expected in the error, after the file name
};

// A document whose root node is `root`.
std::string WithRoot(const std::string& root) {
    // The root goes in as raw text, neither parsed nor escaped. The text around it is well-formed
    // and has a usable prefab name, so whatever gets refused comes from `root`.
    return R"({"prefab": "UI/Test/Broken", "root": )" + root + "}";
}

TEST(TemplateCheckTest, BrokenTemplatesAreRefusedNamingTheFileAndTheNode) {
    // A node that has a usable name is reported by its path, such as R/A, and one without by its
    // place in the parent, such as R/A/children[0]. Component indexes count from zero: the
    // UISprite after a UIPanel is components[1]. The depth 4294967296 is 2 to the power 32, which
    // would turn into 0 if it were narrowed to 32 bits without a range check.
    const Refusal cases[] = {
        {R"({"components": []})", "root: a node needs a non-empty \"name\""},
        {R"({"name": ""})", "root: a node needs a non-empty \"name\""},
        {R"({"name": "R", "children": [{"name": "a/b"}]})", "R/children[0]: the name \"a/b\" holds a '/'"},
        {R"({"name": "R", "children": [{"name": "A"}, {"name": "B"}, {"name": "A"}]})",
         "R/A: a second child of that name"},
        {R"({"name": "R", "children": [{"name": "A", "children": [{"name": 5}]}]})",
         "R/A/children[0]: a node needs"},
        {R"({"name": "R", "colour": "fff"})", "R: unknown key \"colour\""},
        {R"({"name": "R", "active": 1})", "R: \"active\" is true or false"},
        {R"({"name": "R", "pos": [1]})", "R: \"pos\" is [x, y] or [x, y, z]"},
        {R"({"name": "R", "components": [{"type": "UIButtn"}]})", "R components[0] (UIButtn): unknown type"},
        {R"({"name": "R", "components": [{"width": 3}]})", "R components[0]: a component needs a \"type\""},
        {R"({"name": "R", "components": [{"type": "UIPanel"}, {"type": "UISprite", "sprit": "x"}]})",
         "R components[1] (UISprite): unknown property \"sprit\""},
        {R"({"name": "R", "children": [{"name": "T", "components": [{"type": "UILabel", "color": "ff00"}]}]})",
         "R/T components[0] (UILabel): \"color\" is a colour"},
        {R"({"name": "R", "components": [{"type": "UIWidget", "pivot": "Middle"}]})",
         "\"pivot\" is one of TopLeft"},
        {R"({"name": "R", "components": [{"type": "UIWidget", "width": 12.5}]})", "\"width\" is an integer"},
        {R"({"name": "R", "components": [{"type": "UIWidget", "depth": 4294967296}]})",
         "\"depth\" is an integer"},
        {R"({"name": "R", "components": [{"type": "UIPanel", "clipRegion": [0, 0, 10]}]})",
         "\"clipRegion\" is [x, y, z, w]"},
        {R"({"name": "R", "components": [{"type": "UILabel", "text": 7}]})", "\"text\" is a text"},
        {R"({"name": "R", "components": [{"type": "UIInput", "label": "Missing"}]})",
         "R components[0] (UIInput): \"label\": no child \"Missing\""},
        {R"({"name": "R", "components": [{"type": "UIInput", "label": "Plain"}], "children": [{"name": "Plain"}]})",
         "\"label\": \"Plain\" has no UILabel"},
        {R"({"name": "R", "components": [{"type": "Vek.Module.Login.LoginView", "speed": 2}]})",
         "(Vek.Module.Login.LoginView): a game component takes text properties only"},
    };
    for (const Refusal& c : cases) {
        // Fresh strings for each row, so a message left by an earlier row cannot satisfy a later
        // one.
        std::string error, asset;
        std::string bytes = CompileWindowTemplate(WithRoot(c.root), "Broken.json", &asset, &error);
        EXPECT_TRUE(bytes.empty()) << c.root;
        // rfind with position 0 can match only at the very start, so this is a starts-with test:
        // the file name has to lead the message, not just occur in it.
        EXPECT_EQ(error.rfind("Broken.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << "for " << c.root << "\n got: " << error;
    }
}

TEST(TemplateCheckTest, TheDocumentNeedsAPlainPrefabNameAndARoot) {
    // These rows replace the whole document, since the faults lie outside the root node. The
    // prefab rows cover a missing name, an empty last segment, a ".." segment and a space; the
    // last row lacks its closing brace.
    struct Case {
        const char* document;
        const char* names;
    } cases[] = {
        {R"([1, 2])", "a template is an object"},
        {R"({"root": {"name": "R"}})", "\"prefab\" names the template"},
        {R"({"prefab": "UI/Test/", "root": {"name": "R"}})", "\"prefab\" names the template"},
        {R"({"prefab": "UI/Test/..", "root": {"name": "R"}})", "\"prefab\" names the template"},
        {R"({"prefab": "UI/Test/a b", "root": {"name": "R"}})", "\"prefab\" names the template"},
        {R"({"prefab": "UI/Test/R"})", "no \"root\" node"},
        {R"({"prefab": "UI/Test/R", "root": {"name": "R"}, "extra": 1})", "unknown key \"extra\""},
        {R"({"prefab": "UI/Test/R", "root": {"name": "R"})", "does not parse"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The asset name output is optional: null is passed here because only the error matters.
        EXPECT_TRUE(CompileWindowTemplate(c.document, "Doc.json", nullptr, &error).empty()) << c.document;
        EXPECT_NE(error.find("Doc.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << "for " << c.document << "\n got: " << error;
    }
}

// Each test starts from bytes the compiler really produced or from a header it writes itself, then
// breaks one thing, so the expected message can be tied to that damage.
class DamagedBytesTest : public SceneTest {
protected:
    std::string Compiled() {
        std::string error;
        std::string bytes =
            CompileWindowTemplate(ReadFixture("EveryWidget.json"), "EveryWidget.json", nullptr, &error);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // be used in a function that returns a string.
        EXPECT_FALSE(bytes.empty()) << error;
        return bytes;
    }
    // Null with an error, and nothing left behind in the scene.
    void ExpectRefused(std::string_view bytes, const std::string& names) {
        // Counted before the build and compared afterwards, so a partly built tree that stays in
        // the scene shows up even if the scene already held objects.
        const std::size_t rootsBefore = scene->Roots().size();
        std::string error;
        EXPECT_EQ(BuildWindowTemplate(bytes, &error), nullptr);
        EXPECT_NE(error.find(names), std::string::npos) << "got: " << error;
        EXPECT_EQ(scene->Roots().size(), rootsBefore);
    }
};

TEST_F(DamagedBytesTest, EveryTruncationIsRefused) {
    std::string bytes = Compiled();
    // Runs from the empty input up to one byte short of the whole; the full length is left out
    // because it is valid.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_EQ(BuildWindowTemplate(std::string_view(bytes).substr(0, length), &error), nullptr) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST_F(DamagedBytesTest, ForeignTagsAndOtherVersionsAreRefused) {
    std::string bytes = Compiled();
    std::string otherVersion = bytes;
    // Bytes 0 to 3 hold the tag and byte 4 the format version. The tag stays intact here, so it
    // must be the version check that answers.
    otherVersion[4] = 2;
    ExpectRefused(otherVersion, "format version 2");
    std::string foreign = bytes;
    foreign[0] = 'X';
    ExpectRefused(foreign, "not a window template");
    // Empty input has no tag to read and must get the same answer as a wrong one.
    ExpectRefused("", "not a window template");
}

TEST_F(DamagedBytesTest, DeepNestingIsRefusedBeforeItIsWalked) {
    // A million nested one-element arrays: read recursively, this would exhaust the stack.
    std::string deep = "VKWT\x01";
    deep.append(1'000'000, '\x91');
    // A nil as the innermost element completes the document, so its depth is the only thing left
    // to refuse.
    deep.push_back('\xc0');
    ExpectRefused(deep, "nested deeper than");

    // Well-formed but with more node levels than a window may have.
    nlohmann::json node = {{"name", "leaf"}};
    // Sixty wraps around the leaf make 61 node levels, with n0 just above the leaf and n59 as the
    // root.
    for (int level = 0; level < 60; ++level)
        node = {{"name", "n" + std::to_string(level)}, {"children", {node}}};
    nlohmann::json document = {{"prefab", "UI/Test/Deep"}, {"root", node}};
    std::string bytes = "VKWT\x01";
    // The adapter appends to `bytes`, so the five header bytes written above stay in front of the
    // encoded document.
    nlohmann::json::to_msgpack(document, nlohmann::detail::output_adapter<char>(bytes));
    ExpectRefused(bytes, "nested deeper than");
}

TEST_F(DamagedBytesTest, BytesThatDecodeButBreakTheRulesAreRefusedLikeTheSource) {
    using nlohmann::json;
    // Documents the compiler would never write, some with values JSON text cannot hold.
    struct Case {
        // Held as a json value and not as text, because NaN has no JSON spelling. 1e300 is a valid
        // double but far beyond the range of a float, which ends near 3.4e38.
        json root;
        const char* names;
    } cases[] = {
        {{{"name", "R"}, {"components", {{{"type", "UIWidget"}, {"width", "wide"}}}}},
         "(UIWidget): \"width\" is an integer"},
        {{{"name", "R"}, {"components", {{{"type", "UIWidget"}, {"alpha", std::nan("")}}}}},
         "\"alpha\" is a number"},
        {{{"name", "R"}, {"pos", {1e300, 0}}}, "R: \"pos\" is [x, y] or [x, y, z]"},
        {{{"name", "R"}, {"children", {{{"name", "A"}}, {{"name", "A"}}}}},
         "R/A: a second child of that name"},
    };
    for (const Case& c : cases) {
        // Header and body are put together by hand, bypassing the compiler, so the loader's own
        // checks have to find the fault.
        std::string bytes = "VKWT\x01";
        json::to_msgpack(json{{"prefab", "UI/Test/Bad"}, {"root", c.root}},
                         nlohmann::detail::output_adapter<char>(bytes));
        ExpectRefused(bytes, c.names);
    }
}

TEST_F(DamagedBytesTest, FlippedBytesNeverCrashAndNeverBuildHalfATree) {
    const std::string bytes = Compiled();
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing
    // round number leads back to the same bytes.
    std::mt19937 random(20261228);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = bytes;
        // Rounds 0, 1 and 2 change one, two and three bytes, then the cycle repeats. Positions
        // start at 5 to spare the header; otherwise some rounds would end at the tag check and
        // never reach the decoder.
        for (int flips = 1 + round % 3; flips > 0; --flips)
            damaged[5 + random() % (damaged.size() - 5)] = static_cast<char>(random());
        std::string error;
        GameObject* built = BuildWindowTemplate(damaged, &error);
        // Either outcome is allowed: a new byte may equal the old one or just alter a value within
        // its limits. A refusal must still give a reason.
        if (built)
            Engine::Object::DestroyImmediate(built);
        else
            EXPECT_FALSE(error.empty());
        // The immediate destroy above has already removed a successful build, so any root left
        // here comes from a failed one. ASSERT stops at the first such round, as the leftover
        // would fail every later one too.
        ASSERT_EQ(scene->Roots().size(), 0u) << "round " << round;
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
