// A length as the list and the messages show it: one decimal, or its
// significant digits where a huge entry elsewhere made it huge (an edge
// distance left over from a top edge distance of 1e30 is -1e30, not a number
// of 31 digits).

#ifndef GK_BASE_LENGTH_TEXT_H
#define GK_BASE_LENGTH_TEXT_H

#include <string>

std::string Length_Text(double value);

#endif
