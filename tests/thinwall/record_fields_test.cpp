// The copy and the comparison of the section description (the key of the
// stored thin-walled model) against a field table written from the struct:
// every field but the attached array's capacity and pointer is compared and
// copied, so a changed section is never taken for the stored one.

#include <gtest/gtest.h>

#include <cstring>

#include "support/record_fields.h"
#include "thinwall/section_description.h"

namespace {

using namespace record_fields;

TEST(RecordFields, SectionDescription) {
    RecordOps<SectionDescription> ops;
    ops.make_base = [](SectionDescription* d) {
        Init_Section_Description(d);
        d->kind = 4;
        d->values[0] = 300.0f;
        std::strcpy(d->name, "IPE300");
    };
    ops.copy = [](const SectionDescription* source, SectionDescription* destination) {
        Copy_Section_Description(destination, source);
    };
    ops.equal = [](const SectionDescription* a, const SectionDescription* b) {
        return Compare_Section_Description(a, b) == 0;
    };
    const unsigned kCC = kCopied | kCompared;
    Check_Record(ops, {
                          RECORD_FIELD(SectionDescription, kind, kCC),
                          RECORD_FIELD(SectionDescription, rolled, kCC),
                          RECORD_FIELD(SectionDescription, placed, kCC),
                          RECORD_FIELD(SectionDescription, values, kCC),
                          RECORD_FIELD(SectionDescription, y, kCC),
                          RECORD_FIELD(SectionDescription, z, kCC),
                          RECORD_FIELD(SectionDescription, angle, kCC),
                          RECORD_FIELD(SectionDescription, name, kCC),
                          RECORD_FIELD(SectionDescription, turn, kCC),
                          // a length without its array is not a description; the
                          // attached bytes have their own test
                          RECORD_FIELD(SectionDescription, extra_length, kSkip),
                          RECORD_FIELD(SectionDescription, capacity, kNone),
                          RECORD_FIELD(SectionDescription, extra, kNone),
                      });
}

}  // namespace
