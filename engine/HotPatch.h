#pragma once
// The hot-patch layer: signed Lua patches that can replace chosen methods at run time.
//
// A patch file is Lua 5.4 text. It is loaded only when its detached Ed25519 signature checks out
// against the public key in HotPatch::settings(); otherwise the game runs unpatched and a
// warning is logged. The patch runs in a sandbox (no io, os, package, debug, coroutine, file
// access or bytecode; `load` takes text only), with an instruction budget per call and a cap on
// its memory, so it can neither hang nor exhaust the game.
//
// A patch registers functions for patch points, which are integer ids:
//
//     hotpatch.register(1201, function(level, name)
//         if level > 99 then return 99 end   -- replaces the result
//         return nil                         -- nil: the original code runs
//     end)
//     hotpatch.log("patch 1201 in place")
//
// A patchable method asks first, in one line:
//
//     int ClampLevel(int level, const std::string& name) {
//         ENGINE_PATCHABLE(kClampLevelPatch, int, level, name);
//         ...original code...
//     }
//     void Refresh(Engine::ObjectHandle panel) {
//         ENGINE_PATCHABLE_VOID(kRefreshPatch, panel);   // any non-nil return skips the original
//         ...
//     }
//
// Arguments may be bools, integers, enums, floating-point numbers, strings, object handles
// (ObjectHandle, a Ref or an Object*; opaque to the patch) and PatchValues. When no patch is
// loaded for the id, the check is one bit test and nothing is converted or allocated. An error in
// a patch, a run over budget or a result of the wrong type is logged and the original runs.
// Patches run on the main thread only.
#include "engine/Object.h"
#include "engine/Singleton.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

// One argument or result crossing into or out of a patch.
struct PatchValue {
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, ObjectHandle>;
    Data data;

    PatchValue() = default;
    PatchValue(bool b) : data(b) {}
    PatchValue(std::int64_t i) : data(i) {}
    PatchValue(double d) : data(d) {}
    PatchValue(std::string s) : data(std::move(s)) {}
    PatchValue(ObjectHandle h) : data(h) {}

    bool isNil() const { return std::holds_alternative<std::monostate>(data); }
};

class HotPatch : public Singleton<HotPatch> {
public:
    static constexpr int kMaxPatchId = 1 << 16;  // ids 0 .. kMaxPatchId - 1

    struct Settings {
        std::string publicKey;                              // Ed25519 public key, hex or base64
        std::size_t memoryLimitBytes = 32u * 1024u * 1024u;  // the whole patch state
        std::int64_t instructionLimit = 10'000'000;         // per load and per call
    };
    // Program settings (the main program fills them from its configuration).
    static Settings& settings();
    static void ResetSettings();

    enum class LoadResult {
        Loaded,    // in use
        Missing,   // no patch file
        Rejected,  // no or bad signature, or no public key configured: not run at all
        Failed,    // signed, but the script failed while loading: nothing of it is in use
    };

    HotPatch();
    ~HotPatch() override;

    // Checks the signature of `patch` and runs it; replaces any patch loaded before (a patch
    // that is not loaded leaves no patch in use).
    LoadResult Load(std::string_view patch, std::string_view signature, std::string_view name = "patch");
    // Reads `path` and its signature `path` + ".sig".
    LoadResult LoadFile(const std::string& path);
    void Unload();
    bool loaded() const { return state_ != nullptr; }
    std::size_t patchCount() const;

    static bool Has(int id) {
        return id >= 0 && id < kMaxPatchId &&
               (bits_[static_cast<unsigned>(id) >> 6] >> (static_cast<unsigned>(id) & 63u) & 1u) != 0;
    }

    // The patch's result converted to R, or nullopt when the original should run.
    template <class R, class... A>
    static std::optional<R> Call(int id, const A&... args) {
        if (!Has(id)) return std::nullopt;
        PatchValue in[sizeof...(A) + 1] = {ToValue(args)...};
        PatchValue out;
        if (!Invoke(id, in, sizeof...(A), out)) return std::nullopt;
        std::optional<R> r = FromValue<R>(out);
        if (!r) ReportBadResult(id);
        return r;
    }
    // For void methods: true when the patch handled the call (returned anything but nil).
    template <class... A>
    static bool CallVoid(int id, const A&... args) {
        if (!Has(id)) return false;
        PatchValue in[sizeof...(A) + 1] = {ToValue(args)...};
        PatchValue out;
        return Invoke(id, in, sizeof...(A), out);
    }

    // Runs the patch for `id`; true when it returned a value (in `result`), false when it
    // passed (nil), failed or there is none.
    static bool Invoke(int id, const PatchValue* args, std::size_t count, PatchValue& result);

    struct State;

private:
    template <class T>
    static PatchValue ToValue(const T& v) {
        if constexpr (std::is_same_v<T, PatchValue>) return v;
        else if constexpr (std::is_same_v<T, bool>) return PatchValue(v);
        else if constexpr (std::is_enum_v<T>) return PatchValue(static_cast<std::int64_t>(v));
        else if constexpr (std::is_integral_v<T>) return PatchValue(static_cast<std::int64_t>(v));
        else if constexpr (std::is_floating_point_v<T>) return PatchValue(static_cast<double>(v));
        else if constexpr (std::is_same_v<T, ObjectHandle>) return PatchValue(v);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return PatchValue(std::string(std::string_view(v)));
        else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
            return PatchValue(v ? static_cast<const Object*>(v)->handle() : ObjectHandle{});
        else if constexpr (requires { { v.handle() } -> std::convertible_to<ObjectHandle>; })
            return PatchValue(static_cast<ObjectHandle>(v.handle()));
        else static_assert(sizeof(T) == 0, "this argument type cannot be passed to a patch");
    }

    template <class R>
    static std::optional<R> FromValue(const PatchValue& v) {
        if constexpr (std::is_same_v<R, PatchValue>) {
            return v;
        } else if constexpr (std::is_same_v<R, bool>) {
            if (auto* b = std::get_if<bool>(&v.data)) return *b;
            return std::nullopt;
        } else if constexpr (std::is_enum_v<R>) {
            auto i = FromValue<std::underlying_type_t<R>>(v);
            if (!i) return std::nullopt;
            return static_cast<R>(*i);
        } else if constexpr (std::is_integral_v<R>) {
            std::int64_t i = 0;
            if (auto* p = std::get_if<std::int64_t>(&v.data)) {
                i = *p;
            } else if (auto* d = std::get_if<double>(&v.data)) {
                // A float with an integral value (3.0) counts; 3.5 does not.
                if (!(*d >= -9.2e18 && *d <= 9.2e18) || static_cast<double>(static_cast<std::int64_t>(*d)) != *d)
                    return std::nullopt;
                i = static_cast<std::int64_t>(*d);
            } else {
                return std::nullopt;
            }
            if constexpr (std::is_signed_v<R>) {
                if (i < static_cast<std::int64_t>(std::numeric_limits<R>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<R>::max()))
                    return std::nullopt;
            } else {
                if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<R>::max()))
                    return std::nullopt;
            }
            return static_cast<R>(i);
        } else if constexpr (std::is_floating_point_v<R>) {
            if (auto* d = std::get_if<double>(&v.data)) return static_cast<R>(*d);
            if (auto* p = std::get_if<std::int64_t>(&v.data)) return static_cast<R>(*p);
            return std::nullopt;
        } else if constexpr (std::is_same_v<R, std::string>) {
            if (auto* s = std::get_if<std::string>(&v.data)) return *s;
            return std::nullopt;
        } else if constexpr (std::is_same_v<R, ObjectHandle>) {
            if (auto* h = std::get_if<ObjectHandle>(&v.data)) return *h;
            return std::nullopt;
        } else {
            static_assert(sizeof(R) == 0, "a patch cannot return this type");
        }
    }

    static void ReportBadResult(int id);
    void SetBits(bool on);

    static inline std::uint64_t bits_[kMaxPatchId / 64] = {};
    std::unique_ptr<State> state_;
};

}  // namespace Engine

// In a method returning R: returns the patch's result when a patch for `id` handles the call.
#define ENGINE_PATCHABLE(id, R, ...)                                                            \
    do {                                                                                        \
        if (::Engine::HotPatch::Has(id))                                                        \
            if (auto engine_patch_result_ = ::Engine::HotPatch::Call<R>((id) __VA_OPT__(, ) __VA_ARGS__)) \
                return *engine_patch_result_;                                                   \
    } while (0)

// In a void method: returns when a patch for `id` handles the call.
#define ENGINE_PATCHABLE_VOID(id, ...)                                                     \
    do {                                                                                   \
        if (::Engine::HotPatch::Has(id) && ::Engine::HotPatch::CallVoid((id) __VA_OPT__(, ) __VA_ARGS__)) \
            return;                                                                        \
    } while (0)
