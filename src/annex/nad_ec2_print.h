// The printed EC2 (concrete) values of the active annex set: a heading
// block, then one clause table each for EN 1992-1-1 (buildings), EN 1992-1-2
// (fire, item 27) and EN 1992-2 (bridges, item 31), with the rows of the EC2
// items the current application is offered (nad_ec2_items.h). A value that
// is a factor of a formula prints with its formula.
//
// Row layout: a blank, the clause in 13 columns, the value text, then the
// meaning from column 44 (under "Bedeutung"); widths count what the list
// shows, so a markup escape and its letter take no column. A value reaching
// column 44 or beyond is followed by one blank.

#ifndef GK_ANNEX_NAD_EC2_PRINT_H
#define GK_ANNEX_NAD_EC2_PRINT_H

#include <cstdio>

// The heading block and the three tables; nothing for a null stream.
void Print_Nad_Ec2_Parameters(FILE* list);
// One table each, in its title and table blocks; nothing for a null stream
// or without an active EC2 block. The EN 1992-1-1 table selects the items
// itself; the other two use the items as selected and print nothing without
// their item.
void Print_Nad_Ec2_1_1(FILE* list);
void Print_Nad_Ec2_1_2(FILE* list);
void Print_Nad_Ec2_2(FILE* list);

#endif
