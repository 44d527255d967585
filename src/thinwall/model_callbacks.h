// The section model at a position along a member: a member-check module
// hands the general section model that belongs to a position through a table
// of callbacks that it owns; the model of the last position is kept (one
// entry), so that asking again for the same position costs nothing.
//
// A request that failed is remembered for its position: the same position
// gives none again without a new request until the position changes or the
// thin-walled model is freed.

#ifndef GK_THINWALL_MODEL_CALLBACKS_H
#define GK_THINWALL_MODEL_CALLBACKS_H

#include <cstdint>

struct SectionModel;

struct DwqbModelCallbacks {
    // The section model at position x, or null.
    SectionModel* (*request)(const double* x, void* context);
    // A general request forwarded by Call_DWQB_Model_Callback.
    int32_t (*call)(const std::intptr_t words[6], void* context);
    // Gives back a model obtained through the request slot.
    void (*release)(SectionModel* model, void* context);
    void* context;
};

// Installs a table (null: none) and returns the previous one.
DwqbModelCallbacks* Set_DWQB_Model_Callbacks(DwqbModelCallbacks* table);
DwqbModelCallbacks* Get_DWQB_Model_Callbacks();

// The model at position *x: the kept one when x lies within 1e-8 of the
// last position; otherwise the kept model is released and the request slot
// asked. Null when x is null, outlines are disabled, there is no table or
// request slot, or the request (now or before, at this position) failed.
SectionModel* Get_DWQB_Model_At_Position(const double* x);

// The kept model; null when outlines are disabled or the last request failed.
SectionModel* Current_DWQB_Model_At_Position();

// The call slot's result; 0 when no table or no call slot is set.
int32_t Call_DWQB_Model_Callback(const std::intptr_t words[6]);

// Releases the kept model through the release slot (when the table has one),
// forgets it and clears the failure mark (Free_DWQB_Model does this).
void Release_DWQB_Model_At_Position();

// Back to the state at program start: no table, nothing kept, position 0.
void Reset_DWQB_Model_Callbacks();

#endif
