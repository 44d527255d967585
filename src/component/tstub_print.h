// Printed texts of the T-stubs: the input of a T-stub in tension and of a
// T-stub flange in compression, and the note that precedes every design with
// four bolts per row. Each prints nothing without a list or a record.

#ifndef GK_COMPONENT_TSTUB_PRINT_H
#define GK_COMPONENT_TSTUB_PRINT_H

#include <cstdio>

#include "component/tstub_compression_record.h"
#include "component/tstub_record.h"

// The note on four bolts per row: the connection type (1 without overhang,
// 0 with overhang, anything else none) and the source of the method.
void TStub_Four_Bolt_Note(int method, int connection, FILE* list, int level);

// The source of a four-bolt method as it follows "nach" in a sentence.
const char* TStub_Four_Bolt_Source(int method);

// The inputs of a T-stub in tension; print_options goes to the plate and
// fastener printers.
void TStubRecord_Print(const TStubRecord* rec, FILE* list, int print_options);

// The inputs of a T-stub flange in compression.
void TStubCompressionRecord_Print(const TStubCompressionRecord* rec, FILE* list, int print_options);

#endif
