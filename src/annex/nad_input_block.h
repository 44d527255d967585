// The annex block of the connection's input file (and of the exchange file):
// the list name of the set that was active when the file was saved,
//
//      <empty line>
//      ACTIV_NADNAME
//      «<name>»
//
// appended after the connection record. Input files of older versions carried
// the annex values themselves in a block "ACTIV_NAD_EC2" (an EC2, a DI3 and an
// EC5 block and the load factors in the layouts of the old store
// DRAM/NADs-EC2.DEF); such a block is matched against the sets of the old
// store, whose names the migration carried over into the user sets.
//
// Order of use by the application core: on reading, Read_ACTIV_NAD_EC2 and,
// when it gives 1, Set_Active_NAD(Legacy_NAD_Name()); otherwise
// Read_ACTIV_NADNAME (Read_Input_NAD_Block does exactly this). On saving:
// the connection record, then Write_ACTIV_NADNAME.

#ifndef GK_ANNEX_NAD_INPUT_BLOCK_H
#define GK_ANNEX_NAD_INPUT_BLOCK_H

#include <cstdio>

#include "annex/nad_di3_params.h"
#include "annex/nad_ec2_params.h"
#include "annex/nad_ec5_params.h"

constexpr int kLegacyNadNameMax = 25;

// The key lines of the annex block and of the older block.
inline constexpr char kInputNadBlockKey[] = "ACTIV_NADNAME";
inline constexpr char kOldInputNadBlockKey[] = "ACTIV_NAD_EC2";

// One set of the old store (origin 1), the built-in record (origin 0) or an
// old input file's own values (origin 2, "lokale Definitionen").
struct LegacyNadRecord {
    int country_code;
    int origin;
    char name[kLegacyNadNameMax + 1];
    NadEc2Params ec2;
    NadDi3Params di3;
    NadEc5Params ec5;
    double load_factors[4][7][2];
    double combination_factors[12][3];
};

// Writes the block with the active set's name (an active set is made first
// when there is none).
void Write_ACTIV_NADNAME(FILE* file);
// Makes the set named in the block active; without the block, or with an
// empty name, "Deutschland" becomes active without a warning.
void Read_ACTIV_NADNAME(FILE* file);

// When the file holds a line starting with "ACTIV_NAD_EC2": reads the old
// block after it, matches it against the old store and returns 1 (the match,
// or the file's own values, is then the current record); else 0. A match
// taken only because both sides follow the German rules, although their
// values differ, is reported: a hint interactively, a line on the standard
// error stream in batch.
int Read_ACTIV_NAD_EC2(FILE* file);
// The name of the current record of the old store, "*** unbekannt ***" when
// there is none.
const char* Legacy_NAD_Name();

// Reads the annex block of an input or exchange file in the order above.
void Read_Input_NAD_Block(FILE* file);

// Small entry points of the module for the application core.
void NAD_Startup_Hook(int unused);        // does nothing
void Call_Write_ACTIV_NADNAME(FILE* file);  // Write_ACTIV_NADNAME

// The records of the old store as loaded (for tests): count and record i.
int Legacy_NAD_Count();
const LegacyNadRecord* Legacy_NAD_Record(int index);

// Forgets the old store (for tests).
void Reset_Legacy_NAD();

#endif
