// The text buffer helpers of the text boxes (see text_block.h).

#include "dialog/text_block.h"

#include <cstdlib>
#include <cstring>

// Makes, measures and releases C strings on the C heap; calloc's zeroing supplies each copy's
// terminator.
char* Alloc_Text_Copy(const char* text, int n) {
    if (n < 0) n = 0;
    char* copy = static_cast<char*>(std::calloc(static_cast<std::size_t>(n) + 1, 1));
    if (copy == nullptr) return nullptr;
    if (text == nullptr) {
        if (n >= 1) copy[0] = '\n';
        return copy;
    }
    // Reads at most n bytes, so the text may lack a terminator: "abcdef" with n 4 copies "abcd"
    // and copy[4] stays 0.
    const std::size_t length = strnlen(text, static_cast<std::size_t>(n));
    std::memcpy(copy, text, length);
    return copy;
}

int Text_Size(const char* text) { return text ? static_cast<int>(std::strlen(text)) + 1 : 0; }

void Free_Text(char* text) { std::free(text); }
