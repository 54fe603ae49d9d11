#include "engine/HotPatch.h"

#include "engine/Log.h"
#include "engine/hotpatch/PatchSigner.h"

#include <lua.hpp>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace Engine {

namespace {

constexpr int kHookEvery = 1000;  // instructions between budget checks
constexpr const char* kHandleType = "Engine.PatchHandle";

HotPatch::Settings g_settings;

}  // namespace

struct HotPatch::State {
    lua_State* L = nullptr;
    std::size_t used = 0;
    std::size_t limit = 0;
    std::int64_t steps = 0;
    std::int64_t budget = 0;
    bool abort = false;          // the running call is being stopped; pcall may not catch it
    const char* abortReason = "";
    bool loading = false;        // hotpatch.register is open only while the file runs
    int functionsRef = LUA_NOREF;
    std::vector<int> ids;

    ~State() {
        if (L) lua_close(L);
    }

    static State* Of(lua_State* L) {
        void* ud = nullptr;
        lua_getallocf(L, &ud);
        return static_cast<State*>(ud);
    }

    void Begin(std::int64_t instructionLimit) {
        steps = 0;
        budget = instructionLimit;
        abort = false;
        abortReason = "";
    }

    static void* Alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
        auto* s = static_cast<State*>(ud);
        std::size_t old = ptr ? osize : 0;
        if (nsize == 0) {
            std::free(ptr);
            s->used -= old;
            return nullptr;
        }
        if (nsize > old && s->used - old + nsize > s->limit) {
            s->abort = true;
            s->abortReason = "memory limit reached";
            return nullptr;
        }
        void* p = std::realloc(ptr, nsize);
        if (!p) return nullptr;
        s->used = s->used - old + nsize;
        return p;
    }

    static void Hook(lua_State* L, lua_Debug*) {
        State* s = Of(L);
        s->steps += kHookEvery;
        if (!s->abort && s->steps > s->budget) {
            s->abort = true;
            s->abortReason = "instruction limit reached";
        }
        if (s->abort) luaL_error(L, "patch stopped: %s", s->abortReason);
    }

    static int Panic(lua_State* L) {
        const char* msg = lua_tostring(L, -1);
        Log::Error("[HotPatch] unprotected patch error: {}", msg ? msg : "?");
        return 0;  // the interpreter aborts
    }

    // pcall that cannot swallow a stop: once a call is over budget the error goes on up.
    static int SafePcall(lua_State* L) {
        luaL_checkany(L, 1);
        int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
        if (Of(L)->abort) return lua_error(L);
        luaL_checkstack(L, 1, nullptr);
        lua_pushboolean(L, status == LUA_OK);
        lua_insert(L, 1);
        return lua_gettop(L);
    }

    // load restricted to text chunks: the mode argument is always "t".
    static int SafeLoad(lua_State* L) {
        int n = lua_gettop(L);
        if (n < 3) lua_settop(L, 3);
        lua_pushstring(L, "t");
        lua_replace(L, 3);
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_insert(L, 1);
        lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
        return lua_gettop(L);
    }

    static int Print(lua_State* L) {
        luaL_Buffer b;
        luaL_buffinit(L, &b);
        int n = lua_gettop(L);
        for (int i = 1; i <= n; ++i) {
            luaL_tolstring(L, i, nullptr);
            luaL_addvalue(&b);
            if (i < n) luaL_addchar(&b, '\t');
        }
        luaL_pushresult(&b);
        Log::Info("[HotPatch] {}", lua_tostring(L, -1));
        return 0;
    }

    static int Register(lua_State* L) {
        State* s = Of(L);
        lua_Integer id = luaL_checkinteger(L, 1);
        luaL_checktype(L, 2, LUA_TFUNCTION);
        if (!s->loading) return luaL_error(L, "hotpatch.register is only available while the patch loads");
        if (id < 0 || id >= kMaxPatchId) return luaL_error(L, "patch id %I out of range", id);
        lua_rawgeti(L, LUA_REGISTRYINDEX, s->functionsRef);
        lua_pushvalue(L, 2);
        lua_rawseti(L, -2, id);
        s->ids.push_back(static_cast<int>(id));
        return 0;
    }

    static int HandleEq(lua_State* L) {
        auto* a = static_cast<ObjectHandle*>(luaL_testudata(L, 1, kHandleType));
        auto* b = static_cast<ObjectHandle*>(luaL_testudata(L, 2, kHandleType));
        lua_pushboolean(L, a && b && *a == *b);
        return 1;
    }

    static int HandleToString(lua_State* L) {
        auto* h = static_cast<ObjectHandle*>(luaL_checkudata(L, 1, kHandleType));
        lua_pushfstring(L, "object(%d)", static_cast<int>(h->index));
        return 1;
    }

    // Builds the sandbox inside a protected call (every step may run out of memory).
    static int Setup(lua_State* L) {
        State* s = Of(L);
        static const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},
                                        {LUA_STRLIBNAME, luaopen_string},
                                        {LUA_TABLIBNAME, luaopen_table},
                                        {LUA_MATHLIBNAME, luaopen_math},
                                        {LUA_UTF8LIBNAME, luaopen_utf8}};
        for (const luaL_Reg& lib : libs) {
            luaL_requiref(L, lib.name, lib.func, 1);
            lua_pop(L, 1);
        }
        // Nothing that reaches files, the process or the interpreter's internals.
        lua_pushglobaltable(L);
        for (const char* name : {"dofile", "loadfile", "require", "collectgarbage", "xpcall"}) {
            lua_pushnil(L);
            lua_setfield(L, -2, name);
        }
        lua_getfield(L, -1, "load");
        lua_pushcclosure(L, &SafeLoad, 1);
        lua_setfield(L, -2, "load");
        lua_pushcfunction(L, &SafePcall);
        lua_setfield(L, -2, "pcall");
        lua_pushcfunction(L, &Print);
        lua_setfield(L, -2, "print");
        lua_getfield(L, -1, LUA_STRLIBNAME);
        lua_pushnil(L);
        lua_setfield(L, -2, "dump");
        lua_pop(L, 1);
        // package.loaded still lists the libraries; it is not reachable without package/require.
        lua_newtable(L);
        lua_pushcfunction(L, &Register);
        lua_setfield(L, -2, "register");
        lua_pushcfunction(L, &Print);
        lua_setfield(L, -2, "log");
        lua_setfield(L, -2, "hotpatch");
        lua_pop(L, 1);

        luaL_newmetatable(L, kHandleType);
        lua_pushcfunction(L, &HandleEq);
        lua_setfield(L, -2, "__eq");
        lua_pushcfunction(L, &HandleToString);
        lua_setfield(L, -2, "__tostring");
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
        lua_pop(L, 1);

        lua_newtable(L);
        s->functionsRef = luaL_ref(L, LUA_REGISTRYINDEX);
        return 0;
    }

    static int Traceback(lua_State* L) {
        const char* msg = lua_tostring(L, 1);
        if (!msg) msg = luaL_typename(L, 1);
        luaL_traceback(L, L, msg, 1);
        return 1;
    }

    struct CallContext {
        int id;
        const PatchValue* args;
        std::size_t count;
        PatchValue* result;
        bool hasResult = false;
        const char* badType = nullptr;
    };

    static void Push(lua_State* L, const PatchValue& v) {
        if (auto* b = std::get_if<bool>(&v.data)) lua_pushboolean(L, *b);
        else if (auto* i = std::get_if<std::int64_t>(&v.data)) lua_pushinteger(L, static_cast<lua_Integer>(*i));
        else if (auto* d = std::get_if<double>(&v.data)) lua_pushnumber(L, *d);
        else if (auto* s = std::get_if<std::string>(&v.data)) lua_pushlstring(L, s->data(), s->size());
        else if (auto* h = std::get_if<ObjectHandle>(&v.data)) {
            auto* p = static_cast<ObjectHandle*>(lua_newuserdatauv(L, sizeof(ObjectHandle), 0));
            *p = *h;
            luaL_setmetatable(L, kHandleType);
        } else lua_pushnil(L);
    }

    static int Trampoline(lua_State* L) {
        auto* ctx = static_cast<CallContext*>(lua_touserdata(L, 1));
        State* s = Of(L);
        luaL_checkstack(L, static_cast<int>(ctx->count) + 4, "too many patch arguments");
        lua_rawgeti(L, LUA_REGISTRYINDEX, s->functionsRef);
        if (lua_rawgeti(L, -1, ctx->id) != LUA_TFUNCTION) return 0;
        for (std::size_t i = 0; i < ctx->count; ++i) Push(L, ctx->args[i]);
        lua_call(L, static_cast<int>(ctx->count), 1);
        switch (lua_type(L, -1)) {
            case LUA_TNIL:
                break;
            case LUA_TBOOLEAN:
                *ctx->result = PatchValue(lua_toboolean(L, -1) != 0);
                ctx->hasResult = true;
                break;
            case LUA_TNUMBER:
                if (lua_isinteger(L, -1)) *ctx->result = PatchValue(static_cast<std::int64_t>(lua_tointeger(L, -1)));
                else *ctx->result = PatchValue(static_cast<double>(lua_tonumber(L, -1)));
                ctx->hasResult = true;
                break;
            case LUA_TSTRING: {
                std::size_t len = 0;
                const char* p = lua_tolstring(L, -1, &len);
                *ctx->result = PatchValue(std::string(p, len));
                ctx->hasResult = true;
                break;
            }
            default:
                if (auto* h = static_cast<ObjectHandle*>(luaL_testudata(L, -1, kHandleType))) {
                    *ctx->result = PatchValue(*h);
                    ctx->hasResult = true;
                } else {
                    ctx->badType = luaL_typename(L, -1);
                }
        }
        return 0;
    }
};

HotPatch::Settings& HotPatch::settings() { return g_settings; }

void HotPatch::ResetSettings() { g_settings = Settings{}; }

HotPatch::HotPatch() { SetBits(false); }

HotPatch::~HotPatch() { Unload(); }

void HotPatch::SetBits(bool on) {
    std::memset(bits_, 0, sizeof bits_);
    if (!on || !state_) return;
    for (int id : state_->ids) bits_[static_cast<unsigned>(id) >> 6] |= std::uint64_t{1} << (static_cast<unsigned>(id) & 63u);
}

void HotPatch::Unload() {
    SetBits(false);
    state_.reset();
}

std::size_t HotPatch::patchCount() const {
    std::size_t n = 0;
    for (auto word : bits_) n += static_cast<std::size_t>(__builtin_popcountll(word));
    return n;
}

HotPatch::LoadResult HotPatch::LoadFile(const std::string& path) {
    auto read = [](const std::string& p, std::string& out) {
        std::ifstream in(p, std::ios::binary);
        if (!in) return false;
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    };
    std::string patch, signature;
    if (!read(path, patch)) return LoadResult::Missing;
    if (!read(path + ".sig", signature)) {
        Unload();
        Log::Warn("[HotPatch] {} has no signature file; running unpatched", path);
        return LoadResult::Rejected;
    }
    return Load(patch, signature, path);
}

HotPatch::LoadResult HotPatch::Load(std::string_view patch, std::string_view signature, std::string_view name) {
    Unload();
    const Settings& config = settings();
    if (!PatchSigner::DecodeKey(config.publicKey)) {
        Log::Warn("[HotPatch] no usable public key configured; {} not loaded, running unpatched", name);
        return LoadResult::Rejected;
    }
    if (!PatchSigner::Verify(patch, signature, config.publicKey)) {
        Log::Warn("[HotPatch] signature check failed for {}; running unpatched", name);
        return LoadResult::Rejected;
    }

    auto state = std::make_unique<State>();
    state->limit = config.memoryLimitBytes;
    state->L = lua_newstate(&State::Alloc, state.get());
    if (!state->L) {
        Log::Error("[HotPatch] cannot create the patch interpreter; running unpatched");
        return LoadResult::Failed;
    }
    lua_State* L = state->L;
    lua_atpanic(L, &State::Panic);
    lua_pushcfunction(L, &State::Setup);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
        Log::Error("[HotPatch] cannot prepare the patch sandbox: {}", lua_tostring(L, -1) ? lua_tostring(L, -1) : "?");
        return LoadResult::Failed;
    }
    lua_sethook(L, &State::Hook, LUA_MASKCOUNT, kHookEvery);

    std::string chunkName = "=" + std::string(name);
    lua_pushcfunction(L, &State::Traceback);
    int status = luaL_loadbufferx(L, patch.data(), patch.size(), chunkName.c_str(), "t");
    if (status == LUA_OK) {
        state->Begin(config.instructionLimit);
        state->loading = true;
        status = lua_pcall(L, 0, 0, -2);
        state->loading = false;
    }
    if (status != LUA_OK) {
        const char* msg = lua_tostring(L, -1);
        Log::Warn("[HotPatch] {} failed to load, running unpatched: {}", name, msg ? msg : "?");
        return LoadResult::Failed;
    }
    lua_settop(L, 0);
    state_ = std::move(state);
    SetBits(true);
    Log::Info("[HotPatch] loaded {} ({} patch points)", name, patchCount());
    return LoadResult::Loaded;
}

bool HotPatch::Invoke(int id, const PatchValue* args, std::size_t count, PatchValue& result) {
    HotPatch* self = TryInstance();
    if (!Has(id) || !self || !self->state_) return false;
    State& s = *self->state_;
    lua_State* L = s.L;
    int base = lua_gettop(L);
    State::CallContext ctx{id, args, count, &result};
    s.Begin(settings().instructionLimit);
    lua_pushcfunction(L, &State::Traceback);
    lua_pushcfunction(L, &State::Trampoline);
    lua_pushlightuserdata(L, &ctx);
    int status = lua_pcall(L, 1, 0, base + 1);
    if (status != LUA_OK) {
        const char* msg = lua_tostring(L, -1);
        Log::Error("[HotPatch] patch {} failed, running the original: {}", id, msg ? msg : "?");
        lua_settop(L, base);
        result = PatchValue();
        return false;
    }
    lua_settop(L, base);
    if (ctx.badType) {
        Log::Error("[HotPatch] patch {} returned a {}, running the original", id, ctx.badType);
        return false;
    }
    return ctx.hasResult;
}

void HotPatch::ReportBadResult(int id) {
    Log::Error("[HotPatch] patch {} returned a value of the wrong type, running the original", id);
}

}  // namespace Engine
