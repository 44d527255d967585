// Which of the 33 parameter groups of the EC2 block the EC2 annex page and
// the printed EC2 tables show, from the application registry or, for a
// registered application without item strings, by its number. Position 30
// is the EN 1992-1-1 part (buildings), 31 the EN 1992-2 table (bridges),
// 27 the EN 1992-1-2 table (fire).

#ifndef GK_ANNEX_NAD_EC2_ITEMS_H
#define GK_ANNEX_NAD_EC2_ITEMS_H

constexpr int kNadEc2ItemCount = 33;

void NAD_EC2_Select_Items();
int NAD_EC2_Item(int position);  // 0 or 1 as last selected; 0 outside 0 to 32


#endif
