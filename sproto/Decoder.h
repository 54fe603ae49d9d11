#pragma once
// Reads one record from a byte range. A generated decodeFields walks the record's header words
// with a Decoder::Fields (which consumes the blob of every value word, also for tags the record
// does not know) and hands each field to its switch, which calls the reader of the field's kind.
// Every read is bounds-checked; the first failure sticks and ends the walk. The readers are
// inline, and the walk keeps its place in a local object, so the compiler holds it in registers
// while the field values are stored.
//
// Decoding one message may allocate at most a memory budget: every reader charges what it is
// about to allocate (element records, list storage, text beyond the in-place capacity) before it
// allocates, and a message that would go over it fails with Error::OverBudget. An element of a
// record list costs its full decoded size however few bytes it takes on the wire, so the budget,
// not the size of the bytes, is what bounds a message's memory. Nested records share their
// message's budget.

#include <cstdint>
#include <string>

#include "sproto/Status.h"
#include "sproto/Types.h"
#include "sproto/Wire.h"

namespace sproto {

// Default budget of the memory one decoded message may allocate: far above any real message
// (the largest are a few hundred kilobytes decoded), far below a device's memory.
inline constexpr size_t kDefaultDecodeBudget = 16777216;

struct Field {
    int64_t tag = -1;
    uint16_t word = 0;               // the header word: 0 for a data-part value, else inline
    const uint8_t* blob = nullptr;   // data-part payload, nullptr for an inline value
    uint32_t len = 0;
};

class Decoder {
public:
    // Records nested deeper than this (through recursive schemas) are refused.
    static constexpr int kMaxDepth = 64;

    Decoder(const uint8_t* begin, const uint8_t* end, size_t budget = kDefaultDecodeBudget)
        : begin_(begin), data_(begin), end_(end), depth_(0), left_(budget), budget_(&left_) {}
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // The walk over one record's fields: the constructor checks the header (a failure ends the
    // walk at once), next() yields the fields in wire order, and the destructor leaves the
    // decoder's position() after the last blob consumed.
    class Fields {
    public:
        explicit Fields(Decoder& d) : d_(d), data_(d.begin_), end_(d.end_) {
            const size_t size = static_cast<size_t>(end_ - data_);
            if (size < 2) {
                d.fail(Error::Truncated);
                return;
            }
            const size_t fn = wire::load16(data_);
            if (size - 2 < 2 * fn) {
                d.fail(Error::HeaderTooLong, static_cast<int64_t>(fn));
                return;
            }
            words_ = data_ + 2;
            wordsEnd_ = words_ + 2 * fn;
            data_ = wordsEnd_;
        }
        ~Fields() { d_.data_ = data_; }
        Fields(const Fields&) = delete;
        Fields& operator=(const Fields&) = delete;

        bool next(Field& f) {
            while (words_ < wordsEnd_) {
                const uint16_t w = wire::load16(words_);
                words_ += 2;
                ++tag_;
                if (w & 1) {
                    tag_ += w / 2;
                    continue;
                }
                f.tag = tag_;
                f.word = w;
                if (w == 0) {
                    const size_t left = static_cast<size_t>(end_ - data_);
                    if (left < 4) [[unlikely]]
                        return d_.fail(Error::Truncated);
                    const uint32_t len = wire::load32(data_);
                    if (len > left - 4) [[unlikely]]
                        return d_.fail(Error::Truncated);
                    f.blob = data_ + 4;
                    f.len = len;
                    data_ += 4 + static_cast<size_t>(len);
                } else {
                    f.blob = nullptr;
                    f.len = 0;
                }
                return true;
            }
            return false;
        }

    private:
        Decoder& d_;
        const uint8_t* words_ = nullptr;
        const uint8_t* wordsEnd_ = nullptr;
        const uint8_t* data_;
        const uint8_t* end_;
        int64_t tag_ = -1;
    };

    bool ok() const { return err_ == Error::None; }
    Error error() const { return err_; }
    int64_t detail() const { return detail_; }
    // One past the last byte of the record read so far (header and consumed blobs).
    const uint8_t* position() const { return data_; }
    bool fail(Error e, int64_t detail = 0) {
        if (err_ == Error::None) {
            err_ = e;
            detail_ = detail;
        }
        return false;
    }
    // Takes `bytes` from the message's budget before they are allocated; Error::OverBudget (with
    // the bytes asked as its detail) when fewer are left.
    bool charge(size_t bytes) {
        if (bytes > *budget_) [[unlikely]]
            return fail(Error::OverBudget, static_cast<int64_t>(bytes));
        *budget_ -= bytes;
        return true;
    }
    // What is left of the message's budget.
    size_t budgetLeft() const { return *budget_; }

    bool int64(const Field& f, int64_t& slot) {
        if (!f.blob) {
            slot = f.word / 2 - 1;
            return true;
        }
        if (f.len == 4) {
            slot = static_cast<int32_t>(wire::load32(f.blob));
            return true;
        }
        if (f.len == 8) {
            slot = static_cast<int64_t>(wire::load64(f.blob));
            return true;
        }
        return fail(Error::BadIntegerLength, f.len);
    }
    // A 32-bit property: a received value keeps its low 32 bits.
    bool int32(const Field& f, int64_t& slot) {
        if (!f.blob) {
            slot = f.word / 2 - 1;
            return true;
        }
        if (f.len == 4 || f.len == 8) {
            slot = static_cast<int32_t>(wire::load32(f.blob));
            return true;
        }
        return fail(Error::BadIntegerLength, f.len);
    }
    bool boolean(const Field& f, bool& slot) {
        if (f.blob) return fail(Error::BoolInDataPart, f.tag);
        slot = f.word != 2;
        return true;
    }
    bool string(const Field& f, std::string& slot) {
        if (!f.blob) return fail(Error::InlineValue, f.tag);
        if (f.len > kInPlaceText && !charge(f.len + 1)) return false;
        assign(slot, f.blob, f.len);
        return true;
    }
    // The readers of blobs that take more than a few instructions hand the blob on by value, so
    // the field itself never needs a place in memory.
    bool intList(const Field& f, List<int32_t>& slot) {
        return f.blob ? readIntList(f.blob, f.len, slot) : fail(Error::ListInHeader, f.tag);
    }
    bool int64List(const Field& f, List<int64_t>& slot) {
        return f.blob ? readInt64List(f.blob, f.len, slot) : fail(Error::ListInHeader, f.tag);
    }
    bool boolList(const Field& f, List<bool>& slot) {
        return f.blob ? readBoolList(f.blob, f.len, slot) : fail(Error::ListInHeader, f.tag);
    }
    bool stringList(const Field& f, List<std::string>& slot) {
        return f.blob ? readStringList(f.blob, f.len, slot) : fail(Error::ListInHeader, f.tag);
    }
    template <class T>
    bool record(const Field& f, std::shared_ptr<T>& slot) {
        return f.blob ? readRecord(f.blob, f.len, slot) : fail(Error::InlineValue, f.tag);
    }
    template <class T>
    bool recordList(const Field& f, RecordList<T>& slot) {
        return f.blob ? readRecordList(f.blob, f.len, slot) : fail(Error::ListInHeader, f.tag);
    }
    // A map *T(key): every element must carry its key field (Has, Get: the element's presence
    // test and reader of that field); a repeated key is refused.
    template <auto Has, auto Get, class T>
    bool recordMap(const Field& f, RecordMap<T>& slot) {
        return f.blob ? readRecordMap<Has, Get>(f.blob, f.len, f.tag, slot) : fail(Error::ListInHeader, f.tag);
    }

private:
    // A shared object's control block (make_shared) beside the object.
    static constexpr size_t kSharedBlock = 2 * sizeof(void*);
    // The longest text a std::string holds without a buffer of its own.
    static constexpr size_t kInPlaceText = 15;
    // A map's node beside its value: colour, parent and two children.
    static constexpr size_t kMapNode = 4 * sizeof(void*);

    Decoder(const uint8_t* begin, const uint8_t* end, int depth, size_t* budget)
        : begin_(begin), data_(begin), end_(end), depth_(depth), left_(0), budget_(budget) {}

    static void assign(std::string& slot, const uint8_t* bytes, uint32_t len);
    bool readIntList(const uint8_t* blob, uint32_t len, List<int32_t>& slot);
    bool readInt64List(const uint8_t* blob, uint32_t len, List<int64_t>& slot);
    bool readBoolList(const uint8_t* blob, uint32_t len, List<bool>& slot);
    bool readStringList(const uint8_t* blob, uint32_t len, List<std::string>& slot);

    template <class T>
    bool readRecord(const uint8_t* blob, uint32_t len, std::shared_ptr<T>& slot) {
        if (!charge(kSharedBlock + sizeof(T))) return false;
        auto r = std::make_shared<T>();
        if (!nested(*r, blob, blob + len)) return false;
        slot = std::move(r);
        return true;
    }
    // The elements of one list are made in one allocation (each element's pointer shares it),
    // and the vector is sized before they are read.
    template <class T>
    bool readRecordList(const uint8_t* blob, uint32_t len, RecordList<T>& slot) {
        size_t n;
        if (!countElements(blob, len, n)) return false;
        if (!charge(kSharedBlock + sizeof(std::vector<std::shared_ptr<T>>) +
                    (n ? kSharedBlock + n * (sizeof(T) + sizeof(std::shared_ptr<T>)) : 0)))
            return false;
        auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
        if (n) {
            list->reserve(n);
            std::shared_ptr<T[]> block = std::make_shared<T[]>(n);
            const uint8_t* p = blob;
            for (size_t i = 0; i < n; ++i) {
                const uint32_t size = wire::load32(p);
                p += 4;
                if (!nested(block[i], p, p + size)) return false;
                list->emplace_back(block, &block[i]);
                p += size;
            }
        }
        slot = std::move(list);
        return true;
    }
    template <auto Has, auto Get, class T>
    bool readRecordMap(const uint8_t* blob, uint32_t len, int64_t tag, RecordMap<T>& slot) {
        size_t n;
        if (!countElements(blob, len, n)) return false;
        using Map = std::map<int64_t, std::shared_ptr<T>>;
        if (!charge(kSharedBlock + sizeof(Map) +
                    (n ? kSharedBlock + n * (sizeof(T) + kMapNode + sizeof(typename Map::value_type)) : 0)))
            return false;
        auto map = std::make_shared<Map>();
        if (n) {
            std::shared_ptr<T[]> block = std::make_shared<T[]>(n);
            const uint8_t* p = blob;
            for (size_t i = 0; i < n; ++i) {
                const uint32_t size = wire::load32(p);
                p += 4;
                T& r = block[i];
                if (!nested(r, p, p + size)) return false;
                if (!(r.*Has)()) return fail(Error::MissingKey, tag);
                const int64_t k = (r.*Get)();
                if (!map->emplace(k, std::shared_ptr<T>(block, &r)).second) return fail(Error::DuplicateKey, k);
                p += size;
            }
        }
        slot = std::move(map);
        return true;
    }
    // Checks that a blob is a whole sequence of length-prefixed records and counts them.
    bool countElements(const uint8_t* blob, uint32_t len, size_t& n);
    // Splits the next length-prefixed element off [p, end): on return p is its first byte and
    // e one past its last.
    bool element(const uint8_t*& p, const uint8_t* end, const uint8_t*& e) {
        if (end - p < 4) return fail(Error::Truncated);
        uint32_t len = wire::load32(p);
        if (len > static_cast<size_t>(end - p) - 4) return fail(Error::Truncated);
        p += 4;
        e = p + len;
        return true;
    }
    // Reads a nested record that must fill [begin, end) exactly.
    template <class T>
    bool nested(T& r, const uint8_t* begin, const uint8_t* end) {
        if (depth_ + 1 > kMaxDepth) return fail(Error::TooDeep, depth_ + 1);
        Decoder sub(begin, end, depth_ + 1, budget_);
        if (!r.decodeFields(sub)) return fail(sub.error(), sub.detail());
        if (sub.position() != end) return fail(Error::TrailingBytes, end - sub.position());
        return true;
    }

    const uint8_t* begin_;
    const uint8_t* data_;
    const uint8_t* end_;
    int depth_;
    size_t left_;       // the budget's remainder, in the decoder of the top-level record
    size_t* budget_;    // the top-level decoder's left_, shared by the nested ones
    Error err_ = Error::None;
    int64_t detail_ = 0;
};

} // namespace sproto
