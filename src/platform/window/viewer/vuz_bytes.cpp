// Characters of the printed list (see the header).

#include "platform/window/viewer/vuz_bytes.h"

#include "platform/window/font_chars.h"

void Vuz_Append_List_Bytes(std::string* out, const char* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) Append_Utf8(out, Font_Char(static_cast<unsigned char>(bytes[i])));
}
