// The data check of the connection ("Datencheck"). It brings a record into a
// consistent state before anything reads it: it corrects the switches that
// the code, the sections and the grades do not allow, keeps the three element
// descriptions of a side equal, derives the element's position on the
// secondary beam, the reference height and eccentricity of the main member
// and the bolt-group positions of each side, and checks every section,
// plate, weld, bolt layout and the fit of the secondary beams at the main
// beam. A connection that lacks a part its type is made with (a bolted
// member without a bolt row; under EC 3 a weld left out or thinner than the
// smallest throat) is a finding like any other, and so are a connection that
// cannot exist whatever the switches (a hole outside its plate or in another
// hole, hole_layout_check.h), a code outside its range (coded_values.h) and
// a library section of another type than its name's. Every finding is
// reported and the check goes on: the result tells whether anything was
// found.
//
// The check runs inside every read of the input file, after the defaults and
// every change on the input pages, and at the head of every printed list.
// The record is all it changes. A silent check (no list, no messages) of a
// record that the last silent check left unchanged, under the same annex
// values, is not run again: it gives the same result and changes nothing.
//
// The bolt half (rows, spacings, positions) lives in bolt_layout_check.h,
// the lengths as entered in connection_dimensions.h.

#ifndef GK_JOINT_CONNECTION_DATA_CHECK_H
#define GK_JOINT_CONNECTION_DATA_CHECK_H

#include <cstdio>

struct ConnectionRecord;

// Checks and corrects the record for the design code (0 EC 3, 1 DIN 18800).
// list: the printed list for the findings, or null. level: with a list and a
// level above 0 the check writes its heading, its "ok" line and the bolt
// spacings; above 1 the weld checks print their details too. show: findings
// also in message windows (never in batch). Returns 1 when anything was
// found, else 0; 1 for a null record.
int Check_Connection_Data(int code, ConnectionRecord* record, FILE* list, int level, int show);

// How many checks have been carried out in this run, not counting the
// silent ones answered from the last (for tests and measurements).
unsigned Connection_Data_Checks_Run();

#endif
