// The hand-written copy, comparison, writer and reader of the section record
// and of the member's cross-section record against field tables written from
// the structs and the records' contracts (see support/record_fields.h).

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "material/material_record.h"
#include "section/cross_section_record.h"
#include "section/section_record.h"
#include "support/record_fields.h"
#include "support/record_tables.h"

namespace {

using namespace record_fields;

TEST(RecordFields, Section) {
    for (int rolled : {0, 1}) {
        SCOPED_TRACE(rolled ? "rolled" : "welded");
        RecordOps<SectionRecord> ops;
        ops.make_base = [rolled](SectionRecord* s) { Section_Base(s, rolled); };
        ops.copy = Copy_Section_Record;
        ops.equal = [](const SectionRecord* a, const SectionRecord* b) { return Compare_Section_Records(a, b) == 1; };
        ops.write = Write_Section_Record;
        ops.read = Read_Section_Record;
        Check_Record(ops, Section_Fields(rolled));
    }
}

// Every field of the member's cross-section record is copied and written
// but the imported entry, which is written as its number.
TEST(RecordFields, CrossSection) {
    RecordOps<CrossSectionRecord> ops;
    ops.make_base = [](CrossSectionRecord* r) {
        Init_Cross_Section(r);
        r->kind = 1;
        r->parametric = 1;
        std::strcpy(r->name, "IPE 200");
    };
    ops.copy = [](const CrossSectionRecord* source, CrossSectionRecord* destination) {
        Copy_Cross_Section(destination, source);
    };
    ops.write = [](FILE* f, const CrossSectionRecord* r) { return Write_Cross_Section(f, r) == 1 ? 0 : 1; };
    ops.read = [](FILE* f, CrossSectionRecord* r) { return Read_Cross_Section(f, r) == 1 ? 0 : 1; };
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, {
                          RECORD_FIELD(CrossSectionRecord, kind, kCW),
                          RECORD_FIELD(CrossSectionRecord, material, kCW),
                          RECORD_FIELD(CrossSectionRecord, code2, kCW),
                          RECORD_FIELD(CrossSectionRecord, parametric, kCW),
                          RECORD_FIELD(CrossSectionRecord, table_group, kCW),
                          RECORD_FIELD(CrossSectionRecord, table_row, kCW),
                          RECORD_FIELD(CrossSectionRecord, tapered, kCW),
                          RECORD_FIELD(CrossSectionRecord, thickness_index, kCW),
                          RECORD_FIELD(CrossSectionRecord, record_number, kCW),
                          RECORD_FIELD(CrossSectionRecord, reserved_a, kCW),
                          RECORD_FIELD(CrossSectionRecord, turned, kCW),
                          RECORD_FIELD(CrossSectionRecord, reserved_b, kCW),
                          RECORD_FIELD(CrossSectionRecord, marker, kCW),
                          RECORD_FIELD(CrossSectionRecord, carried, kCW),
                          RECORD_FIELD(CrossSectionRecord, start, kCW),
                          RECORD_FIELD(CrossSectionRecord, end, kCW),
                          RECORD_FIELD(CrossSectionRecord, name, kCW),
                          RECORD_FIELD(CrossSectionRecord, imported, kNone),
                      });
}

}  // namespace
