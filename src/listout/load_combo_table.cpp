// Load-combination factor table (see load_combo_table.h), printed through the
// general table writer.

#include "listout/load_combo_table.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/memory.h"
#include "listout/table_writer.h"
#include "platform/listlib/listlib.h"
#include "platform/window/number_format.h"

namespace {

constexpr int kFactorisationMax = 200;
constexpr int kSlotMax = 75;
constexpr int kSlotMin = 10;
constexpr int kNameSlot = 30;

struct StoredTexts {
    int count = 0;
    int slot = 0;
    std::vector<char> texts;
};

StoredTexts g;

std::string Cut(std::string text, size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

std::string Label(const LoadComboTable& t, int i) {
    if (t.load_case_label) {
        const char* label = t.load_case_label(i);
        return label ? label : "";
    }
    return "Lf" + std::to_string(t.load_case_numbers[i]);
}

std::vector<char> Slots(const std::vector<std::string>& texts, int slot) {
    std::vector<char> out(texts.size() * static_cast<size_t>(slot), '\0');
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string text = Cut(texts[i], static_cast<size_t>(slot - 1));
        std::memcpy(out.data() + i * static_cast<size_t>(slot), text.data(), text.size());
    }
    return out;
}

int Widest(const std::vector<std::string>& texts) {
    int widest = 0;
    for (const std::string& t : texts) widest = std::max(widest, MT_String_Length(t.c_str()));
    return widest;
}

}  // namespace

void LoadComboTable_ResetTexts() { g = StoredTexts{}; }

void LoadComboTable_Init(int n, int m, LoadComboTable* table) {
    if (!table) return;
    *table = LoadComboTable{};
    table->hide_names = 1;
    table->load_case_count = n > 0 ? n : 0;
    table->combination_count = m > 0 ? m : 0;
    const size_t cases = static_cast<size_t>(table->load_case_count);
    if (cases > 0) {
        table->load_case_numbers = static_cast<int*>(Mem_Realloc(nullptr, sizeof(int) * cases, 1));
        for (size_t i = 0; i < cases; ++i) table->load_case_numbers[i] = static_cast<int>(i) + 1;
    }
    if (table->combination_count > 0) {
        table->combinations = static_cast<LoadComboEntry*>(
            Mem_Realloc(nullptr, sizeof(LoadComboEntry) * static_cast<size_t>(table->combination_count), 1));
        for (int k = 0; k < table->combination_count; ++k) {
            LoadComboEntry& e = table->combinations[k];
            e = LoadComboEntry{};
            if (cases == 0) continue;
            e.first_factors = static_cast<double*>(Mem_Realloc(nullptr, sizeof(double) * cases, 1));
            e.second_factors = static_cast<double*>(Mem_Realloc(nullptr, sizeof(double) * cases, 1));
            for (size_t i = 0; i < cases; ++i) e.first_factors[i] = e.second_factors[i] = 1.0;
        }
    }
}

void LoadComboTable_Free(LoadComboTable* table) {
    if (!table) return;
    Mem_Free(&table->load_case_numbers);
    for (int k = 0; table->combinations && k < table->combination_count; ++k) {
        LoadComboEntry& e = table->combinations[k];
        Mem_Free(&e.name);
        Mem_Free(&e.first_factors);
        Mem_Free(&e.second_factors);
    }
    Mem_Free(&table->combinations);
    table->load_case_count = 0;
    table->combination_count = 0;
    table->situation_text = nullptr;
    table->load_case_label = nullptr;
}

void LoadComboTable_Factorisation(const LoadComboTable* table, int k, char* out, int size) {
    if (!out || size <= 0) return;
    out[0] = '\0';
    if (!table || k < 0 || k >= table->combination_count || !table->combinations) return;
    const LoadComboEntry& e = table->combinations[k];
    const int n = table->load_case_count;
    if (n <= 0 || !e.first_factors || !e.second_factors || !table->load_case_numbers) return;
    const double* A = e.first_factors;
    const double* B = e.second_factors;
    const int* numbers = table->load_case_numbers;
    std::vector<char> marked(static_cast<size_t>(n), 0);
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (marked[i] || A[i] == 0.0 || B[i] == 0.0 || numbers[i] == -1) continue;
        marked[i] = 1;
        std::vector<int> group{i};
        for (int j = i + 1; j < n; ++j) {
            if (numbers[j] == -1 || A[j] != A[i] || B[j] != B[i]) continue;
            marked[j] = 1;
            group.push_back(j);
        }
        if (A[i] != 1.0) text += formatNumber(A[i], kNumberCompact, 5, 2) + cp850(MARKUP_SUP "." MARKUP_REGULAR);
        if (B[i] != 1.0) text += formatNumber(B[i], kNumberCompact, 5, 2) + cp850(MARKUP_SUP "." MARKUP_REGULAR);
        const bool bracket = group.size() > 1 && !(A[i] == 1.0 && B[i] == 1.0);
        if (bracket) text += "(";
        for (size_t m = 0; m < group.size(); ++m) {
            if (m > 0) text += "+";
            text += Label(*table, group[m]);
        }
        if (bracket) text += ")";
        text += "+";
    }
    if (!text.empty()) text.pop_back();
    text = Cut(text, static_cast<size_t>(std::min(size - 1, kFactorisationMax)));
    std::memcpy(out, text.c_str(), text.size() + 1);
}

void LoadComboTable_Write(FILE* stream, LoadComboTable* table) {
    if (!table) return;
    const int m = table->combination_count;
    g = StoredTexts{};
    g.count = m;
    std::vector<std::string> texts;
    size_t longest = 0;
    int widest = 0;
    for (int k = 0; k < m; ++k) {
        char text[kFactorisationMax + 1];
        LoadComboTable_Factorisation(table, k, text, sizeof text);
        texts.emplace_back(text);
        longest = std::max(longest, texts.back().size());
        widest = std::max(widest, MT_String_Length(text));
    }
    g.slot = std::min(kSlotMax, std::max(kSlotMin, static_cast<int>(longest) + 1));
    const int text_width = std::min(kSlotMax, std::max(kSlotMin, widest + 1));
    g.texts = Slots(texts, g.slot);
    if (!stream) return;

    std::vector<std::string> names, situations;
    for (int k = 0; k < m; ++k) {
        const LoadComboEntry& e = table->combinations[k];
        names.push_back(Cut(e.name ? e.name : "???", kNameSlot - 1));
        const char* situation = table->situation_text ? table->situation_text(e.situation) : nullptr;
        situations.push_back(Cut(situation ? situation : "???", kNameSlot - 1));
    }
    const std::vector<char> name_slots = Slots(names, kNameSlot);
    const std::vector<char> situation_slots = Slots(situations, kNameSlot);

    if (m > 10) VUZ_setFlags(stream, 0x280);
    VuzTabColumn* columns = nullptr;
    VuzTab_InitColumns(7, &columns);
    int used = 0;
    auto text_column = [&](const char* heading, int width, int slot, const void* data) {
        VuzTabColumn& c = columns[used++];
        std::snprintf(c.heading, sizeof c.heading, "%s", heading);
        std::snprintf(c.kind, sizeof c.kind, "TXT");
        c.width = width;
        c.decimals = slot;
        c.data = data;
    };
    {
        VuzTabColumn& c = columns[used++];
        std::snprintf(c.heading, sizeof c.heading, "LK");
        std::snprintf(c.kind, sizeof c.kind, "ZZ");
        c.width = 3;
    }
    if (!table->hide_names) text_column("Bezeichnung", Widest(names) + 1, kNameSlot, name_slots.data());
    if (!table->hide_situations)
        text_column(cp850("Bemessungssit."), Widest(situations) + 1, kNameSlot, situation_slots.data());
    text_column("Faktorisierung", text_width, g.slot, g.texts.data());
    VuzTabelle(stream, used, m, columns, nullptr, nullptr, 0, table->extended_layout ? 9 : 1, nullptr, nullptr, 0,
               nullptr);
    VuzTab_FreeColumns(&columns);
    VUZ_setFlags(stream, 0x380);
}

const char* LoadComboTable_Text(int i) {
    if (i < 0 || i >= g.count || g.texts.empty()) return "???";
    return g.texts.data() + static_cast<size_t>(i) * static_cast<size_t>(g.slot);
}
