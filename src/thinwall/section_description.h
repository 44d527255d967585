// The section description: the key of the section a thin-walled model was
// built for, filled by the section records, with its compare, copy and free
// operations, and the stored key of the current model.
//
// Two descriptions are equal when every field up to and including
// extra_length is byte for byte equal and, when extra_length is positive, the
// attached arrays are equal over that length. Padding between fields never
// takes part in the comparison, so a description compares by its values only.

#ifndef GK_THINWALL_SECTION_DESCRIPTION_H
#define GK_THINWALL_SECTION_DESCRIPTION_H

constexpr int kNoSectionKind = 99999;

struct SectionDescription {
    int kind;            // description kind; 99999: no section described
    int rolled;          // rolled section record number
    int placed;          // 1 when a placement with a non-zero component was passed
    float values[36];
    double y, z, angle;  // placement
    char name[36];
    char turn;           // '-' or a blank
    int extra_length;    // byte count of the attached array
    int capacity;        // not compared
    unsigned char* extra;  // not compared
};

// Sets a description to the template: kind 99999, turn marker blank, all else
// zero, no attached array (an existing one is not freed: see
// Free_Section_Description).
void Init_Section_Description(SectionDescription* d);

// < 0, 0, > 0. Two absent descriptions are equal, an absent one sorts first.
int Compare_Section_Description(const SectionDescription* a, const SectionDescription* b);

// Copies the compared fields and the attached array (grown when needed). 1, or
// 0 when either is absent or the array cannot grow (the destination's byte
// count is then 0, so that it no longer matches).
int Copy_Section_Description(SectionDescription* destination, const SectionDescription* source);

// Frees the attached array and clears its reference, byte count and capacity.
void Free_Section_Description(SectionDescription* d);

// The stored key: the description the current thin-walled model was last
// built and calculated for (kind 99999 at start: none).
SectionDescription* Thin_Walled_Model_Key();

// Forgets the stored key (its kind becomes 99999), so that the next build
// calculates again.
void Reset_Thin_Walled_Model_Cache();

#endif
