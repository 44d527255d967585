// The section model at a position through the caller's callbacks (contract
// in model_callbacks.h).

#include "thinwall/model_callbacks.h"

#include <cmath>

#include "thinwall/dwqb_model.h"

namespace {

DwqbModelCallbacks* table = nullptr;
double cached_position = 0.0;
SectionModel* cached_model = nullptr;
int request_failed = 0;

void Release_Cached() {
    if (cached_model != nullptr && table != nullptr && table->release != nullptr)
        table->release(cached_model, table->context);
    cached_model = nullptr;
}

}  // namespace

DwqbModelCallbacks* Set_DWQB_Model_Callbacks(DwqbModelCallbacks* replacement) {
    DwqbModelCallbacks* previous = table;
    table = replacement;
    return previous;
}

DwqbModelCallbacks* Get_DWQB_Model_Callbacks() { return table; }

SectionModel* Get_DWQB_Model_At_Position(const double* x) {
    if (x == nullptr || !Dwqb_Outlines_Enabled()) return nullptr;
    if (std::fabs(cached_position - *x) > 1e-8) {
        Release_Cached();
        cached_position = *x;
    } else {
        if (request_failed) return nullptr;
        if (cached_model != nullptr) return cached_model;
    }
    request_failed = 1;
    if (table == nullptr || table->request == nullptr) return nullptr;
    SectionModel* model = table->request(x, table->context);
    if (model == nullptr) return nullptr;
    cached_model = model;
    request_failed = 0;
    return model;
}

SectionModel* Current_DWQB_Model_At_Position() {
    if (!Dwqb_Outlines_Enabled() || request_failed) return nullptr;
    return cached_model;
}

int32_t Call_DWQB_Model_Callback(const std::intptr_t words[6]) {
    if (table == nullptr || table->call == nullptr) return 0;
    return table->call(words, table->context);
}

void Release_DWQB_Model_At_Position() {
    Release_Cached();
    request_failed = 0;
}

void Reset_DWQB_Model_Callbacks() {
    cached_model = nullptr;
    request_failed = 0;
    cached_position = 0.0;
    table = nullptr;
}
