// Formatted text for the writers of the printed list: vsnprintf's contract
// and bytes, only faster for the formats those writers use. The conversions
// %d and %i (with l or ll), %x (with l or ll; no precision, no '+' or ' '),
// %f and %lf, %s (also with the precision as an argument, "%.*s"), %c and %%
// with the flags '-', '+', ' ' and '0', a width and a precision written as
// digits are written here, the numbers through the fixed-number helper; any
// other format, an argument that takes another road in printf (a null text,
// an infinite or NaN number, a decimal point of the process locale other than
// '.') and a text that does not fit the buffer are handed to vsnprintf itself.

#ifndef GK_BASE_LIST_FORMAT_H
#define GK_BASE_LIST_FORMAT_H

#include <cstdarg>
#include <cstddef>

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

// As vsnprintf(out, size, format, args): the text's length (what it would
// have been when it was cut), the buffer terminated whenever size > 0.
int List_Vformat(char* out, std::size_t size, const char* format, va_list args);

int List_Format(char* out, std::size_t size, const char* format, ...) GK_PRINTF(3, 4);

#endif
