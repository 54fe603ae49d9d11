#pragma once
// Writes one record into a Stream. The header room for max_field_count words is reserved up
// front; field writers append their data after it and fill in header words; finish() writes the
// field count and moves the data part down when fewer words were used. Generated code calls one
// writer per present field in ascending tag order; nothing here allocates except Stream growth.

#include <cstdint>
#include <string>

#include "sproto/Status.h"
#include "sproto/Stream.h"
#include "sproto/Types.h"
#include "sproto/Wire.h"

namespace sproto {

class Encoder {
public:
    Encoder(Stream& out, int maxFieldCount);

    void int32(int tag, int64_t v) { integer(tag, static_cast<int32_t>(v)); }
    void int64(int tag, int64_t v) { integer(tag, v); }
    void boolean(int tag, bool v) { word(tag, v ? 4 : 2); }
    void string(int tag, const std::string& v) { blob(tag, v.data(), v.size()); }
    void intList(int tag, const List<int32_t>& v);
    void int64List(int tag, const List<int64_t>& v);
    void boolList(int tag, const List<bool>& v);
    void stringList(int tag, const List<std::string>& v);

    template <class T>
    void record(int tag, const std::shared_ptr<T>& r) {
        if (!r || !word(tag, 0)) return;
        nested(*r);
    }
    template <class T>
    void recordList(int tag, const RecordList<T>& v) {
        if (!v || v->empty() || !word(tag, 0)) return;
        size_t lenAt = openBlob();
        for (const auto& e : *v) {
            if (e) nested(*e);
            else emptyElement();
        }
        closeBlob(lenAt);
    }
    // A map *T(key) is written as the list of its elements; each element is written with the
    // key the map holds it under (Has, Get, Set: the element's presence test, reader and writer
    // of its key field), so it reads back under the same key. An element that lacks its key or
    // disagrees is written from a copy that carries the map's key; a key the field cannot hold
    // is Error::BadMapKey.
    template <auto Has, auto Get, auto Set, class T>
    void recordMap(int tag, const RecordMap<T>& v) {
        if (!v || v->empty() || !word(tag, 0)) return;
        size_t lenAt = openBlob();
        for (const auto& [key, e] : *v) {
            if (e && ((*e).*Has)() && static_cast<int64_t>(((*e).*Get)()) == key) {
                nested(*e);
                continue;
            }
            T keyed = e ? T(*e) : T();
            using KeyType = decltype((keyed.*Get)());
            (keyed.*Set)(static_cast<KeyType>(key));
            if (static_cast<int64_t>((keyed.*Get)()) != key) return fail(Error::BadMapKey, key);
            nested(keyed);
        }
        closeBlob(lenAt);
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
    void integer(int tag, int64_t v);
    void blob(int tag, const void* p, size_t n);
    bool word(int tag, uint16_t w);
    size_t openBlob();
    void closeBlob(size_t lenAt);
    void emptyElement();

    template <class T>
    void nested(const T& r) {
        if (failed()) return;
        size_t lenAt = openBlob();
        Encoder sub(out_, T::max_field_count);
        r.writeFields(sub);
        Status st = sub.finish();
        if (!st.ok()) {
            fail(st.error, st.detail);
            return;
        }
        closeBlob(lenAt);
    }

    Stream& out_;
    size_t start_;
    int max_;
    int fn_ = 0;
    int last_ = -1;
    Error err_ = Error::None;
    int64_t detail_ = 0;
};

} // namespace sproto
