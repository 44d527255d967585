// The small buffer helpers of the text boxes, and (from the foundation
// layer, where the exchange files' records read them too) the TXB text
// blocks: a free text stored in a line-oriented text file.
//
// Buffers made here are freed with Free_Text.

#ifndef GK_DIALOG_TEXT_BLOCK_H
#define GK_DIALOG_TEXT_BLOCK_H

#include <cstdio>

#include "base/txb_block.h"

// A new zero-filled buffer of n + 1 bytes (n below 0 counts as 0) holding at
// most the first n characters of the text, or only a newline when the text
// is null and n is at least 1; null when no memory is left. The buffer a
// text box edits: every byte behind the text is 0.
char* Alloc_Text_Copy(const char* text, int n);

// The bytes a copy of the text needs: its length plus 1, 0 for null.
int Text_Size(const char* text);

// Frees a buffer of this module; null is ignored.
void Free_Text(char* text);

#endif
