// The hand-written copy, comparison, writer and reader of the material,
// plate, safety-factor and fastener records against field tables written
// from the structs and the records' contracts: one field changed at a time
// must be carried by the copy, seen by the comparison (where the contract
// compares it) and brought back by a write and a read.

#include <gtest/gtest.h>

#include <vector>

#include "material/concrete_grades.h"
#include "material/fastener_record.h"
#include "material/material_record.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"
#include "support/record_fields.h"
#include "support/record_tables.h"

namespace {

using namespace record_fields;

TEST(RecordFields, Material) {
    RecordOps<MaterialRecord> ops;
    ops.make_base = User_Material;
    ops.copy = Copy_Material;
    ops.equal = [](const MaterialRecord* a, const MaterialRecord* b) { return Compare_Material(a, b) == 1; };
    ops.write = Write_Material;
    ops.read = Read_Material;
    Check_Record(ops, Material_Fields());
}

TEST(RecordFields, Plate) {
    RecordOps<PlateRecord> ops;
    ops.make_base = [](PlateRecord* p) {
        Init_Plate(p);
        User_Material(&p->material);
        p->t = 10.0;
        p->b = 120.0;
        p->l = 230.0;
    };
    ops.copy = Copy_Plate;
    ops.equal = [](const PlateRecord* a, const PlateRecord* b) { return Compare_Plate(a, b) == 1; };
    ops.write = Write_Plate;
    ops.read = Read_Plate;
    Check_Record(ops, Plate_Fields());
}

TEST(RecordFields, SafetyFactors) {
    RecordOps<SafetyFactorSet> ops;
    ops.make_base = [](SafetyFactorSet* s) {
        Init_Safety_Factors(s);
        s->normed = 1;
    };
    ops.copy = Copy_Safety_Factors;
    ops.equal = [](const SafetyFactorSet* a, const SafetyFactorSet* b) { return Compare_Safety_Factors(a, b) == 1; };
    ops.write = Write_Safety_Factors;
    ops.read = Read_Safety_Factors;
    Check_Record(ops, Safety_Fields());
}

TEST(RecordFields, Fastener) {
    RecordOps<FastenerRecord> ops;
    ops.make_base = [](FastenerRecord* f) {
        Init_Fastener_Checked(f);
        User_Material(&f->material);
    };
    ops.copy = Copy_Fastener;
    ops.equal = [](const FastenerRecord* a, const FastenerRecord* b) { return Compare_Fastener(a, b) == 1; };
    ops.write = Write_Fastener;
    ops.read = Read_Fastener;
    // washer_sides is written but not compared; the derived indices and the
    // high-strength flag are neither (a check fills them).
    Check_Record(ops, Fastener_Fields());
}
// A lightweight concrete, so that its density is its own. The strains of
// the nonlinear law are derived from fck, not stored.
TEST(RecordFields, ConcreteGrade) {
    RecordOps<ConcreteGrade> ops;
    ops.make_base = [](ConcreteGrade* c) {
        *c = ConcreteGrade{};
        Init_Concrete_Grade(c, 3, 1, 1800.0);
    };
    ops.copy = [](const ConcreteGrade* source, ConcreteGrade* destination) {
        Copy_Concrete_Grade(destination, source);
    };
    ops.write = Write_Concrete_Grade;
    ops.read = Read_Concrete_Grade;
    const unsigned kCW = kCopied | kWritten;
    Check_Record(ops, {
                          RECORD_FIELD(ConcreteGrade, name, kCW),
                          RECORD_FIELD(ConcreteGrade, fck, kCW),
                          RECORD_FIELD(ConcreteGrade, alpha, kCW),
                          RECORD_FIELD(ConcreteGrade, eps_c1, kCopied),
                          RECORD_FIELD(ConcreteGrade, eps_cu1, kCopied),
                          RECORD_FIELD(ConcreteGrade, eps_c2, kCW),
                          RECORD_FIELD(ConcreteGrade, eps_cu2, kCW),
                          RECORD_FIELD(ConcreteGrade, n, kCW),
                          RECORD_FIELD(ConcreteGrade, lightweight, kCW),
                          RECORD_FIELD(ConcreteGrade, density, kCW),
                          RECORD_FIELD(ConcreteGrade, derived, kCW),
                          RECORD_FIELD(ConcreteGrade, E, kCW),
                      });
}

TEST(RecordFields, RebarGrade) {
    RecordOps<RebarGrade> ops;
    ops.make_base = [](RebarGrade* r) {
        *r = RebarGrade{};
        Init_Rebar_Grade_EC2(r, 0);
    };
    ops.write = Write_Rebar_Grade;
    ops.read = Read_Rebar_Grade;
    Check_Record(ops, {
                          RECORD_FIELD(RebarGrade, name, kWritten),
                          RECORD_FIELD(RebarGrade, fyk, kWritten),
                          RECORD_FIELD(RebarGrade, ftk, kWritten),
                          RECORD_FIELD(RebarGrade, eps_uk, kWritten),
                          RECORD_FIELD(RebarGrade, E, kWritten),
                      });
}

}  // namespace
