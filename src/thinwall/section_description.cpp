// Section descriptions (contracts in section_description.h). The comparison
// goes field by field over the bytes of each field, never over padding.

#include "thinwall/section_description.h"

#include <cstring>

#include "thinwall/dwqb_memory.h"

namespace {

SectionDescription stored_key = [] {
    SectionDescription d{};
    d.kind = kNoSectionKind;
    d.turn = ' ';
    return d;
}();

int Compare_Bytes(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n); }

}  // namespace

void Init_Section_Description(SectionDescription* d) {
    if (d == nullptr) return;
    *d = SectionDescription{};
    d->kind = kNoSectionKind;
    d->turn = ' ';
}

int Compare_Section_Description(const SectionDescription* a, const SectionDescription* b) {
    if (a == nullptr || b == nullptr) {
        if (a == b) return 0;
        return a == nullptr ? -1 : 1;
    }
    int c;
    if ((c = Compare_Bytes(&a->kind, &b->kind, sizeof a->kind)) != 0) return c;
    if ((c = Compare_Bytes(&a->rolled, &b->rolled, sizeof a->rolled)) != 0) return c;
    if ((c = Compare_Bytes(&a->placed, &b->placed, sizeof a->placed)) != 0) return c;
    if ((c = Compare_Bytes(a->values, b->values, sizeof a->values)) != 0) return c;
    if ((c = Compare_Bytes(&a->y, &b->y, sizeof a->y)) != 0) return c;
    if ((c = Compare_Bytes(&a->z, &b->z, sizeof a->z)) != 0) return c;
    if ((c = Compare_Bytes(&a->angle, &b->angle, sizeof a->angle)) != 0) return c;
    if ((c = Compare_Bytes(a->name, b->name, sizeof a->name)) != 0) return c;
    if ((c = Compare_Bytes(&a->turn, &b->turn, sizeof a->turn)) != 0) return c;
    if ((c = Compare_Bytes(&a->extra_length, &b->extra_length, sizeof a->extra_length)) != 0) return c;
    if (a->extra_length < 1) return 0;
    if (a->extra == nullptr || b->extra == nullptr) {
        if (a->extra == b->extra) return 0;
        return a->extra == nullptr ? -1 : 1;
    }
    return Compare_Bytes(a->extra, b->extra, static_cast<std::size_t>(a->extra_length));
}

int Copy_Section_Description(SectionDescription* destination, const SectionDescription* source) {
    if (destination == nullptr || source == nullptr) return 0;
    if (destination == source) return 1;
    destination->kind = source->kind;
    destination->rolled = source->rolled;
    destination->placed = source->placed;
    std::memcpy(destination->values, source->values, sizeof destination->values);
    destination->y = source->y;
    destination->z = source->z;
    destination->angle = source->angle;
    std::memcpy(destination->name, source->name, sizeof destination->name);
    destination->turn = source->turn;
    destination->extra_length = source->extra_length;
    if (source->extra_length >= 1) {
        if (destination->capacity < source->extra_length || destination->extra == nullptr) {
            void* grown = Dwqb_Realloc(9112, destination->extra, static_cast<std::size_t>(source->extra_length));
            if (grown == nullptr) {
                destination->extra_length = 0;
                return 0;
            }
            destination->extra = static_cast<unsigned char*>(grown);
            destination->capacity = source->extra_length;
        }
        if (source->extra != nullptr) {
            std::memcpy(destination->extra, source->extra, static_cast<std::size_t>(source->extra_length));
        } else {
            std::memset(destination->extra, 0, static_cast<std::size_t>(source->extra_length));
        }
    }
    return 1;
}

void Free_Section_Description(SectionDescription* d) {
    if (d == nullptr) return;
    Dwqb_Free(9132, d->extra);
    d->extra = nullptr;
    d->extra_length = 0;
    d->capacity = 0;
}

SectionDescription* Thin_Walled_Model_Key() { return &stored_key; }

void Reset_Thin_Walled_Model_Cache() { stored_key.kind = kNoSectionKind; }
