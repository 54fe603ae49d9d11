#pragma once
// Writes one record into a Stream. The header room for max_field_count words is reserved up
// front; field writers append their data after it and fill in header words; finish() writes the
// field count and moves the data part down when fewer words were used. Generated code writes a
// record's present fields in ascending tag order through an Encoder::Fields, nothing here
// allocates except Stream growth.
//
// Encoder::Fields keeps the write position, the header words written and the stream's buffer in
// a local object, so the compiler holds them in registers while the bytes are stored (stores
// through a byte pointer could otherwise change any object the compiler cannot see whole); it
// hands them back to the Encoder and the Stream when it goes away and around every call that
// needs the stream itself (growth, nested records).

#include <cstdint>
#include <cstring>
#include <string>

#include "sproto/Status.h"
#include "sproto/Stream.h"
#include "sproto/Types.h"
#include "sproto/Wire.h"

// The field writers are inlined into every generated writer whatever the compiler's size
// estimate says: their state only stays in registers when no call takes the writer's address.
// Not under AddressSanitizer (the tests' build), where speed does not count: there every inlined
// copy carries its own checks, and the generated writers took twice as long to compile. GCC names
// the sanitizer with __SANITIZE_ADDRESS__, clang with __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPROTO_UNDER_ASAN 1
#endif
#endif
#if defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__) && !defined(SPROTO_UNDER_ASAN)
#define SPROTO_INLINE [[gnu::always_inline]] inline
#else
#define SPROTO_INLINE inline
#endif

namespace sproto {

class Encoder {
public:
    Encoder(Stream& out, int maxFieldCount);

    // The writers of one record's fields, one call per present field in ascending tag order.
    // The scalar writers are inline; the others hand the state to the Encoder, which writes the
    // field, and take it back, so no call ever holds this object's address.
    class Fields {
    public:
        explicit Fields(Encoder& e) : e_(e), out_(e.out_), hdr_(e.start_ + 2), max_(e.max_) { takeBack(); }
        ~Fields() { handBack(); }
        Fields(const Fields&) = delete;
        Fields& operator=(const Fields&) = delete;

        SPROTO_INLINE void int32(int tag, int64_t v) { integer(tag, static_cast<int32_t>(v)); }
        SPROTO_INLINE void int64(int tag, int64_t v) { integer(tag, v); }
        SPROTO_INLINE void boolean(int tag, bool v) { word(tag, v ? 4 : 2); }
        SPROTO_INLINE void string(int tag, const std::string& v) { blob(tag, v.data(), v.size()); }
        void intList(int tag, const List<int32_t>& v) { forward([&] { e_.intList(tag, v); }); }
        void int64List(int tag, const List<int64_t>& v) { forward([&] { e_.int64List(tag, v); }); }
        void boolList(int tag, const List<bool>& v) { forward([&] { e_.boolList(tag, v); }); }
        void stringList(int tag, const List<std::string>& v) { forward([&] { e_.stringList(tag, v); }); }
        template <class T>
        void record(int tag, const std::shared_ptr<T>& r) {
            forward([&] { e_.record(tag, r); });
        }
        template <class T>
        void recordList(int tag, const RecordList<T>& v) {
            forward([&] { e_.recordList(tag, v); });
        }
        template <auto Has, auto Get, auto Set, class T>
        void recordMap(int tag, const RecordMap<T>& v) {
            forward([&] { e_.template recordMap<Has, Get, Set>(tag, v); });
        }

    private:
        friend class Encoder;

        template <class F>
        SPROTO_INLINE void forward(F&& write) {
            if (!ok_) return;
            handBack();
            write();
            takeBack();
        }
        // The header word of a field, after a skip word when tags were left out. False (and
        // nothing written) after a failure.
        SPROTO_INLINE bool word(int tag, uint16_t w) {
            if (!ok_) [[unlikely]]
                return false;
            const int gap = tag - last_ - 1;
            if (gap == 0 && fn_ < max_) [[likely]] {
                wire::store16(data_ + hdr_ + 2 * static_cast<size_t>(fn_++), w);
                last_ = tag;
                return true;
            }
            if (gap < 0 || fn_ + (gap > 0 ? 2 : 1) > max_) {
                fail(Error::BadTag, tag);
                return false;
            }
            if (gap > 0) {
                if (2 * static_cast<int64_t>(gap) - 1 > 0xFFFF) {
                    fail(Error::TagGapTooWide, gap);
                    return false;
                }
                wire::store16(data_ + hdr_ + 2 * static_cast<size_t>(fn_++), static_cast<uint16_t>(2 * gap - 1));
            }
            wire::store16(data_ + hdr_ + 2 * static_cast<size_t>(fn_++), w);
            last_ = tag;
            return true;
        }
        SPROTO_INLINE void integer(int tag, int64_t v) {
            if (static_cast<uint64_t>(v) <= 32766) {
                word(tag, static_cast<uint16_t>((v + 1) * 2));
                return;
            }
            if (!word(tag, 0)) return;
            if (wire::fits32(v)) {
                uint8_t* p = grow(8);
                if (!p) return;
                wire::store64(p, 4 | static_cast<uint64_t>(static_cast<uint32_t>(v)) << 32);
            } else {
                uint8_t* p = grow(12);
                if (!p) return;
                wire::store32(p, 8);
                wire::store64(p + 4, static_cast<uint64_t>(v));
            }
        }
        SPROTO_INLINE void blob(int tag, const void* src, size_t n) {
            if (n > kMaxEncodedSize) return fail(Error::TooLarge);
            if (!word(tag, 0)) return;
            uint8_t* p = grow(4 + n);
            if (!p) return;
            wire::store32(p, static_cast<uint32_t>(n));
            if (n) std::memcpy(p + 4, src, n);
        }
        // Room for n more bytes at the end; nullptr (Error::TooLarge) past the stream's limit.
        SPROTO_INLINE uint8_t* grow(size_t n) {
            if (n > cap_ - size_) [[unlikely]] {
                out_.setSize(size_);
                if (!out_.reserveSpare(n)) {
                    fail(Error::TooLarge);
                    return nullptr;
                }
                data_ = out_.data();
                cap_ = out_.capacity();
            }
            uint8_t* p = data_ + size_;
            size_ += n;
            return p;
        }
        SPROTO_INLINE void fail(Error e, int64_t detail = 0) {
            ok_ = false;
            e_.fail(e, detail);
        }
        size_t openBlob() {
            const size_t at = size_;
            grow(4);
            return at;
        }
        void closeBlob(size_t lenAt) {
            if (ok_) wire::store32(data_ + lenAt, static_cast<uint32_t>(size_ - lenAt - 4));
        }
        // A nested record as a blob (the element of a list or map, or an embedded record).
        template <class T>
        void nested(const T& r) {
            const size_t lenAt = openBlob();
            if (!ok_) return;
            handBack();
            Status st;
            {
                Encoder sub(out_, T::max_field_count);
                r.writeFields(sub);
                st = sub.finish();
            }
            takeBack();
            if (!st.ok()) return fail(st.error, st.detail);
            closeBlob(lenAt);
        }
        void emptyElement() {
            uint8_t* p = grow(6);
            if (!p) return;
            wire::store32(p, 2);
            wire::store16(p + 4, 0);
        }
        // The state back to the Encoder and the Stream, and again from them.
        SPROTO_INLINE void handBack() {
            out_.setSize(size_);
            e_.fn_ = fn_;
            e_.last_ = last_;
        }
        SPROTO_INLINE void takeBack() {
            data_ = out_.data();
            size_ = out_.size();
            cap_ = out_.capacity();
            fn_ = e_.fn_;
            last_ = e_.last_;
            ok_ = !e_.failed();
        }

        Encoder& e_;
        Stream& out_;
        uint8_t* data_ = nullptr;
        size_t size_ = 0;
        size_t cap_ = 0;
        size_t hdr_;  // where the header words start
        int fn_ = 0;
        int last_ = -1;
        int max_;
        bool ok_ = false;
    };

    // The same writers on the Encoder itself (the non-scalar ones, and single fields written
    // outside generated code: tests, hand-made records).
    void int32(int tag, int64_t v) { Fields(*this).int32(tag, v); }
    void int64(int tag, int64_t v) { Fields(*this).int64(tag, v); }
    void boolean(int tag, bool v) { Fields(*this).boolean(tag, v); }
    void string(int tag, const std::string& v) { Fields(*this).string(tag, v); }
    void intList(int tag, const List<int32_t>& v);
    void int64List(int tag, const List<int64_t>& v);
    void boolList(int tag, const List<bool>& v);
    void stringList(int tag, const List<std::string>& v);

    template <class T>
    void record(int tag, const std::shared_ptr<T>& r) {
        Fields f(*this);
        if (!r || !f.word(tag, 0)) return;
        f.nested(*r);
    }
    template <class T>
    void recordList(int tag, const RecordList<T>& v) {
        Fields f(*this);
        if (!v || v->empty() || !f.word(tag, 0)) return;
        const size_t lenAt = f.openBlob();
        for (const auto& e : *v) {
            if (!f.ok_) return;
            if (e) f.nested(*e);
            else f.emptyElement();
        }
        f.closeBlob(lenAt);
    }
    // A map *T(key) is written as the list of its elements; each element is written with the key
    // the map holds it under (Has, Get, Set: the element's presence test, reader and writer of its
    // key field), so it reads back under the same key. An element that lacks its key or disagrees
    // is written from a copy that carries the map's key; a key the field cannot hold is
    // Error::BadMapKey.
    template <auto Has, auto Get, auto Set, class T>
    void recordMap(int tag, const RecordMap<T>& v) {
        Fields f(*this);
        if (!v || v->empty() || !f.word(tag, 0)) return;
        const size_t lenAt = f.openBlob();
        for (const auto& [key, e] : *v) {
            if (!f.ok_) return;
            if (e && ((*e).*Has)() && static_cast<int64_t>(((*e).*Get)()) == key) {
                f.nested(*e);
                continue;
            }
            T keyed = e ? T(*e) : T();
            using KeyType = decltype((keyed.*Get)());
            (keyed.*Set)(static_cast<KeyType>(key));
            if (static_cast<int64_t>((keyed.*Get)()) != key) return f.fail(Error::BadMapKey, key);
            f.nested(keyed);
        }
        f.closeBlob(lenAt);
    }

    // Completes the header; Status::offset is the record's size in bytes. On failure the stream
    // is cut back to where the record started.
    Status finish();

    bool failed() const { return err_ != Error::None; }
    void fail(Error e, int64_t detail = 0) {
        if (err_ == Error::None) {
            err_ = e;
            detail_ = detail;
        }
    }

private:
    Stream& out_;
    size_t start_;
    int max_;
    int fn_ = 0;
    int last_ = -1;
    Error err_ = Error::None;
    int64_t detail_ = 0;
};

} // namespace sproto
