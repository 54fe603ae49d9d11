/*
 * Checks the hot-patch layer end to end by loading small Lua patches and calling patchable
 * functions, then comparing the result with what the unpatched code would give. The three
 * functions ask for a patch first and fall back to a plain body whose result differs from the
 * patched one, so each expectation shows which side ran. The fixture gives every test fresh
 * settings and a test key, and LoadSigned signs a script and loads it in one step. Log text serves
 * as the second witness: it tells why a patch was refused or stopped.
 */
#include "engine/HotPatch.h"

#include "engine/hotpatch/PatchSigner.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Engine::HotPatch;
using Engine::ObjectHandle;
using Engine::PatchSigner;
using Engine::PatchValue;
using LoadResult = HotPatch::LoadResult;

// The Lua scripts below spell these ids out as numbers (1201, 1202, 1203), so a change here must
// be made in the scripts too.
constexpr int kGreet = 1201;
constexpr int kScore = 1202;
constexpr int kNotify = 1203;

// Patchable methods as game code writes them.
std::string Greeting(const std::string& name, int level) {
    // The macro returns from Greeting when the patch gives a string. The arguments reach Lua in
    // the order listed here, name first and level second.
    ENGINE_PATCHABLE(kGreet, std::string, name, level);
    return "hello " + name;
}

int Score(int base, double factor, bool bonus) {
    ENGINE_PATCHABLE(kScore, int, base, factor, bonus);
    return base * 2;
}

// Counts runs of the original Notify body. It is global, so the fixture sets it back to 0 for each
// test.
int g_notified = 0;
void Notify(ObjectHandle target) {
    ENGINE_PATCHABLE_VOID(kNotify, target);
    ++g_notified;
}

const PatchSigner::KeyPair& Keys() {
    // Made once per process, so signatures and the configured public key match across all tests.
    static const PatchSigner::KeyPair keys = *PatchSigner::GenerateKeyPair();
    return keys;
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    // Binary mode keeps the bytes on disk equal to the bytes that were signed; newline translation
    // would break the signature.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Sets up the key and tighter limits than the defaults: 2 million instructions and 8 MiB. The
// settings are static and outlive a test, hence the reset both before and after.
class HotPatchTest : public ::testing::Test {
protected:
    HotPatchTest() {
        HotPatch::ResetSettings();
        HotPatch::settings().publicKey = Keys().publicKeyHex;
        HotPatch::settings().instructionLimit = 2'000'000;
        HotPatch::settings().memoryLimitBytes = 8u * 1024u * 1024u;
        g_notified = 0;
    }
    ~HotPatchTest() override { HotPatch::ResetSettings(); }

    LoadResult LoadSigned(const std::string& script) {
        auto sig = PatchSigner::Sign(script, Keys().privateKeyHex);
        // If signing fails, the test is marked failed and the load goes on with an empty
        // signature, which is rejected.
        EXPECT_TRUE(sig.has_value());
        return HotPatch::Instance().Load(script, sig.value_or(""), "test patch");
    }

    testkit::TestWorld world;
    // Initialized from world, so it must stay declared after it.
    fs::path dir = world.persistentPath();
};

// Passes on levels below 5 by returning nil. The math.type part of the greeting shows that a C++
// int arrives as a Lua integer and not as a float.
const char* kGreetPatch = R"lua(
hotpatch.register(1201, function(name, level)
    if level < 5 then return nil end
    return "welcome back, " .. name .. " (" .. math.type(level) .. ")"
end)
)lua";

TEST_F(HotPatchTest, SignedPatchFileReplacesThePatchableCall) {
    // Nothing loaded: the check is a bit test and creates nothing.
    EXPECT_EQ(Greeting("ann", 9), "hello ann");
    // Has reads a static bit table, so the call above must not have brought the singleton into
    // being.
    EXPECT_FALSE(HotPatch::Exists());

    fs::path file = dir / "Fix.lua";
    WriteFile(file, kGreetPatch);
    WriteFile(fs::path(file.string() + ".sig"), *PatchSigner::Sign(kGreetPatch, Keys().privateKeyHex));
    ASSERT_EQ(HotPatch::Instance().LoadFile(file.string()), LoadResult::Loaded);

    EXPECT_TRUE(HotPatch::Has(kGreet));
    EXPECT_FALSE(HotPatch::Has(kScore));
    EXPECT_EQ(HotPatch::Instance().patchCount(), 1u);
    EXPECT_EQ(Greeting("ann", 9), "welcome back, ann (integer)");
    EXPECT_EQ(Greeting("ann", 2), "hello ann");  // nil passes the call through
    // Id 1202 is not registered by this patch, so the original answers 4 * 2 = 8.
    EXPECT_EQ(Score(4, 1.5, true), 8);

    HotPatch::Dispose();  // a restart drops the patch
    EXPECT_FALSE(HotPatch::Has(kGreet));
    EXPECT_EQ(Greeting("ann", 9), "hello ann");
}

TEST_F(HotPatchTest, PatchesWithoutAValidSignatureAreNotRun) {
    // The log call at the end of the script is a tracer: its text in the log would mean that a
    // refused patch had been executed.
    const std::string script = std::string(kGreetPatch) + "\nhotpatch.log('ran anyway')\n";
    const std::string good = *PatchSigner::Sign(script, Keys().privateKeyHex);
    const auto other = *PatchSigner::GenerateKeyPair();
    std::string flipped = script;
    // One changed bit in the middle of the script is enough to make the signature wrong.
    flipped[flipped.size() / 2] ^= 1;
    std::string badSig = good;
    badSig[10] ^= 0x40;

    struct Case {
        std::string name, script, signature, publicKey;
    } cases[] = {
        {"changed file", flipped, good, Keys().publicKeyHex},
        {"changed signature", script, badSig, Keys().publicKeyHex},
        {"empty signature", script, "", Keys().publicKeyHex},
        {"short signature", script, good.substr(0, 63), Keys().publicKeyHex},
        {"signed by another key", script, *PatchSigner::Sign(script, other.privateKeyHex), Keys().publicKeyHex},
        {"no public key", script, good, ""},
        {"unreadable public key", script, good, "not a key"},
    };
    for (auto& c : cases) {
        HotPatch::settings().publicKey = c.publicKey;
        // The case name is passed as the patch name, which ties the warning checked below to this
        // case.
        EXPECT_EQ(HotPatch::Instance().Load(c.script, c.signature, c.name), LoadResult::Rejected) << c.name;
        EXPECT_FALSE(HotPatch::Has(kGreet)) << c.name;
        EXPECT_EQ(Greeting("ann", 9), "hello ann") << c.name;
        EXPECT_TRUE(world.LogContains(c.name)) << c.name;  // the warning names the file
    }
    // Logs are not cleared inside the loop, so this covers all the cases above at once.
    EXPECT_FALSE(world.LogContains("ran anyway"));

    // A patch file with no signature file beside it.
    HotPatch::settings().publicKey = Keys().publicKeyHex;
    fs::path file = dir / "Mark.lua";
    WriteFile(file, script);
    // An existing patch without its signature counts as Rejected, while a patch file that does not
    // exist is Missing.
    EXPECT_EQ(HotPatch::Instance().LoadFile(file.string()), LoadResult::Rejected);
    EXPECT_EQ(HotPatch::Instance().LoadFile((dir / "absent.lua").string()), LoadResult::Missing);
    EXPECT_EQ(Greeting("ann", 9), "hello ann");
    EXPECT_FALSE(world.LogContains("ran anyway"));
}

TEST_F(HotPatchTest, PublicKeyIsAcceptedAsHexOrBase64) {
    auto raw = PatchSigner::DecodeKey(Keys().publicKeyHex);
    ASSERT_TRUE(raw.has_value());
    // The 32 key bytes encode to 44 characters plus a terminating zero, which fits in 64.
    // EVP_EncodeBlock returns the length without that zero, so the resize drops it too.
    std::string b64(64, '\0');
    b64.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                                        reinterpret_cast<const unsigned char*>(raw->data()),
                                                        static_cast<int>(raw->size()))));
    // The added spaces and newline check that whitespace around a configured key is tolerated.
    HotPatch::settings().publicKey = "  " + b64 + "\n";
    EXPECT_EQ(LoadSigned(kGreetPatch), LoadResult::Loaded);
    EXPECT_EQ(Greeting("bo", 7), "welcome back, bo (integer)");
}

TEST_F(HotPatchTest, SandboxRefusesFilesProcessesAndBytecode) {
    fs::path marker = dir / "marker";
    const std::string m = marker.string();
    struct Case {
        std::string name, body;
    } cases[] = {
        {"io.open", "local f = io.open('" + m + "', 'w') f:write('x') f:close()"},
        {"os.execute", "os.execute('touch " + m + "')"},
        {"os.remove", "os.remove('" + m + "')"},
        {"require", "require('io')"},
        {"dofile", "dofile('" + m + "')"},
        {"loadfile", "loadfile('" + m + "')"},
        {"package", "package.loadlib('libc.so.6', 'system')"},
        {"debug", "debug.sethook()"},
        {"string.dump", "string.dump(function() end)"},
        {"dump via metatable", "getmetatable('').__index.dump(function() end)"},
        {"coroutine", "coroutine.wrap(function() end)()"},
        {"binary load", "assert(load('\\27LuaT\\0', 'x', 'b'))"},
        {"load env escape", "assert(load('return io', 'x', 't', _G))().open('" + m + "', 'w')"},
    };
    // Case i becomes patch 100 + i. Each body is followed by a return of 'escaped', so a body that
    // runs through without an error yields a value and fails the test.
    std::string script;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        script += "hotpatch.register(" + std::to_string(100 + i) + ", function() " + cases[i].body +
                  " return 'escaped' end)\n";
    ASSERT_EQ(LoadSigned(script), LoadResult::Loaded);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        world.ClearLogs();
        auto r = HotPatch::Call<std::string>(static_cast<int>(100 + i));
        EXPECT_FALSE(r.has_value()) << cases[i].name << " returned " << r.value_or("");
        // An absent result alone could also mean nil; the log line proves that the call ended in
        // an error.
        EXPECT_TRUE(world.LogContains("patch " + std::to_string(100 + i) + " failed")) << cases[i].name;
    }
    EXPECT_FALSE(fs::exists(marker));

    // Text chunks still load, inside the same sandbox.
    ASSERT_EQ(LoadSigned("hotpatch.register(1, function() return load('return 40 + 2')() end)"), LoadResult::Loaded);
    EXPECT_EQ(HotPatch::Call<int>(1), 42);

    // A file that reaches for the process while loading is not taken at all.
    EXPECT_EQ(LoadSigned("hotpatch.register(1201, function() return 'x' end)\nos.execute('touch " + m + "')"),
              LoadResult::Failed);
    // The registration comes before the failing line, so this shows that a failed load does not
    // leave part of itself behind.
    EXPECT_FALSE(HotPatch::Has(kGreet));
    EXPECT_FALSE(fs::exists(marker));

    // A signed bytecode file is refused as well.
    lua_State* L = luaL_newstate();
    // Compiles the text without running it, so the missing hotpatch table in this plain state does
    // not matter.
    ASSERT_EQ(luaL_loadstring(L, "hotpatch.register(1201, function() return 'bytecode' end)"), LUA_OK);
    std::string bytecode;
    // The writer receives the bytecode in pieces and returns 0 to continue. It captures nothing,
    // as a C callback requires, and gets the string through the user pointer.
    lua_dump(L, [](lua_State*, const void* p, size_t n, void* ud) {
        static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
        return 0;
    }, &bytecode, 0);
    lua_close(L);
    // The signature is valid here, so the refusal comes from loading the script: Failed, not
    // Rejected.
    EXPECT_EQ(LoadSigned(bytecode), LoadResult::Failed);
    EXPECT_EQ(Greeting("ann", 9), "hello ann");
}

// Case i becomes patch 200 + i. The order matters: the recursion case expects the text "patch 202
// failed", and the loop below treats cases from index 3 on as the memory cases.
TEST_F(HotPatchTest, RunawayPatchesAreStoppedAndTheOriginalRuns) {
    struct Case {
        std::string name, body, reason;
    } cases[] = {
        {"endless loop", "while true do end", "instruction limit"},
        {"loop that catches its stop", "while true do pcall(function() while true do end end) end", "instruction limit"},
        {"deep recursion", "local function f(n) return f(n + 1) + 1 end return f(1)", "patch 202 failed"},
        {"huge string", "return string.rep('x', 64 * 1024 * 1024)", "memory"},
        {"growing table", "local t = {} for i = 1, 1e9 do t[i] = {i} end", "memory"},
    };
    std::string script;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        script += "hotpatch.register(" + std::to_string(200 + i) + ", function() " + cases[i].body + " end)\n";
    script += "hotpatch.register(1202, function(base) return base + 1 end)\n";
    HotPatch::settings().instructionLimit = 50'000'000;  // the memory cases must meet the memory cap first
    ASSERT_EQ(LoadSigned(script), LoadResult::Loaded);
    // Lowered again after the load so that the endless loops of the first cases stop sooner.
    HotPatch::settings().instructionLimit = 2'000'000;

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        world.ClearLogs();
        if (i >= 3) HotPatch::settings().instructionLimit = 50'000'000;
        EXPECT_FALSE(HotPatch::CallVoid(static_cast<int>(200 + i))) << cases[i].name;
        EXPECT_TRUE(world.LogContains(cases[i].reason)) << cases[i].name;
        // The patch state is still usable afterwards.
        EXPECT_EQ(Score(10, 1.0, false), 11) << cases[i].name;
    }

    // An endless loop at load time fails the load.
    HotPatch::settings().instructionLimit = 1'000'000;
    // Patch 1202 is also registered by the patch loaded above. The check after this line therefore
    // covers both the half-loaded script and the one it was to replace.
    EXPECT_EQ(LoadSigned("hotpatch.register(1202, function() return 1 end) while true do end"), LoadResult::Failed);
    EXPECT_FALSE(HotPatch::Has(kScore));
}

TEST_F(HotPatchTest, PatchErrorsAndWrongResultsFallBackToTheOriginal) {
    // The base argument selects the outcome. Base 5 gives 2^40, a Lua float with an integral
    // value: it passes the whole-number test and then fails the int range test.
    ASSERT_EQ(LoadSigned(R"lua(
local mode = "error"
hotpatch.register(1202, function(base, factor, bonus)
    if base == 1 then error("boom") end
    if base == 2 then return nil + 1 end
    if base == 3 then return "not a number" end
    if base == 4 then return 3.5 end
    if base == 5 then return 2^40 end
    if base == 6 then return {} end
    if base == 7 then return 7.0 end
    return math.floor(base * factor) + (bonus and 1000 or 0)
end)
)lua"),
              LoadResult::Loaded);
    struct Case {
        int base;
        int expected;
        const char* log;
    } cases[] = {
        {1, 2, "boom"},                // error: original (base * 2)
        {2, 4, "arithmetic"},          // runtime error
        {3, 6, "wrong type"},          // a string for an int
        {4, 8, "wrong type"},          // not an integral value
        {5, 10, "wrong type"},         // out of the int range
        {6, 12, "returned a table"},   // unsupported result
        {7, 7, nullptr},               // 7.0 is an integer value
        {10, 1015, nullptr},           // patched
    };
    for (auto& c : cases) {
        world.ClearLogs();
        // For base 10 the patch gives floor(10 * 1.5) + 1000 = 1015, where the original would give
        // 20. For base 7 it gives 7 instead of 14.
        EXPECT_EQ(Score(c.base, 1.5, true), c.expected) << c.base;
        if (c.log) {
            EXPECT_TRUE(world.LogContains(c.log)) << c.base;
        }
    }
    EXPECT_EQ(Score(10, 1.5, false), 15);
}

TEST_F(HotPatchTest, ArgumentsAndHandlesCrossIntact) {
    ASSERT_EQ(LoadSigned(R"lua(
hotpatch.register(1, function(...) return select('#', ...) end)
hotpatch.register(2, function(i, f, b, s) return math.type(i) .. "|" .. math.type(f) .. "|" .. tostring(b) .. "|" .. #s end)
hotpatch.register(3, function(h) return h end)
hotpatch.register(4, function(a, b) return a == b end)
hotpatch.register(5, function(h) return h.index end)
hotpatch.register(1203, function(h, skip) return true end)
hotpatch.register(6, function() hotpatch.register(7, function() return 1 end) end)
)lua"),
              LoadResult::Loaded);
    // Five arguments of mixed types, among them a string literal and a std::string, must arrive as
    // five Lua values.
    EXPECT_EQ(HotPatch::Call<int>(1, 1, 2.0, true, "x", std::string("y")), 5);
    // 1 << 40 does not fit in 32 bits, the float is widened to a Lua float, and the embedded zero
    // byte must not cut the string short of 3 bytes.
    EXPECT_EQ(HotPatch::Call<std::string>(2, std::int64_t{1} << 40, 2.0f, false, std::string("a\0b", 3)),
              "integer|float|false|3");
    ObjectHandle h{42, 7};
    EXPECT_EQ(HotPatch::Call<ObjectHandle>(3, h), h);
    // Handles compare by content in Lua: equal fields are equal, and a difference in the second
    // field alone makes them unequal.
    EXPECT_EQ(HotPatch::Call<bool>(4, h, ObjectHandle{42, 7}), true);
    EXPECT_EQ(HotPatch::Call<bool>(4, h, ObjectHandle{42, 8}), false);
    EXPECT_FALSE(HotPatch::Call<int>(5, h).has_value());  // handles are opaque
    Notify(h);
    EXPECT_EQ(g_notified, 0);  // the void call was handled by the patch
    EXPECT_FALSE(HotPatch::CallVoid(6));  // registering outside the load is refused
    EXPECT_FALSE(HotPatch::Has(7));
    // Ids outside 0 .. 65535 must be turned away by the range check before the bit table is
    // indexed.
    EXPECT_FALSE(HotPatch::Call<int>(HotPatch::kMaxPatchId + 5).has_value());
    EXPECT_FALSE(HotPatch::Call<int>(-1).has_value());

    // 70000 lies above the last valid id, 65535, and the refused registration fails the whole
    // load.
    EXPECT_EQ(LoadSigned("hotpatch.register(70000, function() end)"), LoadResult::Failed);
}

}  // namespace
