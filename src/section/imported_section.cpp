// The list of imported sections (contract in imported_section.h). Entries and
// texts come from the tracked allocator; running out of memory ends the
// program, so no caller sees a half-made entry.

#include "section/imported_section.h"

#include <cstring>
#include <new>

#include "base/memory.h"
#include "base/messages.h"
#include "section/imported_section_outline.h"

namespace {

// How often an entry that records still held was deleted (a reset, a load
// of the conversion file, a merge).
unsigned held_deleted = 0;
// How often a listed entry was deleted: the entries behind it moved up.
unsigned removed = 0;

ImportedSection* head = nullptr;
ImportedSection* tail = nullptr;

void Append(ImportedSection* entry) {
    entry->prev = tail;
    entry->next = nullptr;
    if (tail) tail->next = entry;
    else head = entry;
    tail = entry;
}

void Unlink(ImportedSection* entry) {
    if (entry->prev) entry->prev->next = entry->next;
    else if (head == entry) head = entry->next;
    if (entry->next) entry->next->prev = entry->prev;
    else if (tail == entry) tail = entry->prev;
    entry->prev = entry->next = nullptr;
}

void Release(ImportedSection* entry) {
    Track_Free(__FILE__, __LINE__, "imported text", entry->text);
    entry->~ImportedSection();
    Track_Free(__FILE__, __LINE__, "imported section", entry);
}

int Is_Listed(const ImportedSection* entry) {
    for (const ImportedSection* e = head; e; e = e->next) {
        if (e == entry) return 1;
    }
    return 0;
}

}  // namespace

ImportedSection* New_Imported_Section() {
    void* block = Track_Calloc(__FILE__, __LINE__, "imported section", 1, sizeof(ImportedSection));
    if (block == nullptr) Fatal_Out_Of_Memory();
    ImportedSection* entry = new (block) ImportedSection();
    Append(entry);
    return entry;
}

void Delete_Imported_Section(ImportedSection* entry) {
    if (entry == nullptr) return;
    if (entry->use_count > 0) ++held_deleted;
    if (Is_Listed(entry)) {
        Unlink(entry);
        ++removed;
    }
    // The outline caches must not answer for a released entry whose address
    // a later entry may take.
    Forget_Imported_Outline_Entry(entry);
    Release(entry);
}

unsigned Imported_Sections_Held_Deleted() { return held_deleted; }

unsigned Imported_Sections_Removed() { return removed; }

ImportedSection* Duplicate_Imported_Section(const ImportedSection* entry) {
    if (entry == nullptr) return nullptr;
    ImportedSection* copy = New_Imported_Section();
    copy->kind = entry->kind;
    std::memcpy(copy->name, entry->name, sizeof copy->name);
    Set_Imported_Section_Text(copy, entry->text, entry->text_length);
    return copy;
}

void Use_Imported_Section(ImportedSection* entry, int delta) {
    if (entry) entry->use_count += delta;
}

void Purge_Imported_Sections() {
    ImportedSection* e = head;
    while (e) {
        ImportedSection* next = e->next;
        if (e->use_count == 0) Delete_Imported_Section(e);
        e = next;
    }
}

ImportedSection* Merge_Imported_Section(ImportedSection* entry) {
    if (entry == nullptr) return nullptr;
    for (ImportedSection* e = head; e; e = e->next) {
        if (e == entry || Imported_Sections_Differ(e, entry)) continue;
        e->use_count += entry->use_count;
        Delete_Imported_Section(entry);
        return e;
    }
    return entry;
}

int Imported_Sections_Differ(const ImportedSection* a, const ImportedSection* b) {
    if (a == b) return 0;
    if (a == nullptr || b == nullptr) return 1;
    if (a->kind != b->kind || a->text_length != b->text_length) return 1;
    if (std::strcmp(a->name, b->name) != 0) return 1;
    if (a->text_length > 0 && (a->text == nullptr) != (b->text == nullptr)) return 1;
    if (a->text && b->text && std::memcmp(a->text, b->text, static_cast<size_t>(a->text_length)) != 0) return 1;
    return 0;
}

void Set_Imported_Section_Text(ImportedSection* entry, const char* text, int text_length) {
    if (entry == nullptr) return;
    Track_Free(__FILE__, __LINE__, "imported text", entry->text);
    entry->text = nullptr;
    entry->text_length = 0;
    if (text == nullptr || text_length < 1) return;
    char* copy = static_cast<char*>(Track_Malloc(__FILE__, __LINE__, "imported text", static_cast<size_t>(text_length)));
    if (copy == nullptr) Fatal_Out_Of_Memory();
    std::memcpy(copy, text, static_cast<size_t>(text_length - 1));
    copy[text_length - 1] = '\0';
    entry->text = copy;
    entry->text_length = text_length;
}

void Set_Imported_Section_Name(ImportedSection* entry, const char* name) {
    if (entry == nullptr) return;
    std::memset(entry->name, 0, sizeof entry->name);
    if (name) std::strncpy(entry->name, name, kImportedNameLength);
}

int Imported_Section_Kind(const ImportedSection* entry) { return entry ? entry->kind : 0; }

const char* Imported_Section_Name(const ImportedSection* entry) { return entry ? entry->name : nullptr; }

int Imported_Section_Count() {
    int n = 0;
    for (const ImportedSection* e = head; e; e = e->next) ++n;
    return n;
}

int Imported_Section_Number(const ImportedSection* entry) {
    if (entry == nullptr) return 0;
    int n = 1;
    for (const ImportedSection* e = head; e; e = e->next, ++n) {
        if (e == entry) return n;
    }
    return 0;
}

ImportedSection* Find_Imported_Section(int number) {
    if (number < 1) return nullptr;
    ImportedSection* e = head;
    for (int n = 1; e && n < number; ++n) e = e->next;
    return e;
}

void Reset_Imported_Sections() {
    while (head) Delete_Imported_Section(head);
    Release_Imported_Outline_Caches();
}
