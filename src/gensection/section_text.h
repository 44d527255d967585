// Text form and listing of a general section model.
//
// The text form is a sequence of whitespace-separated tokens, one record a
// line, referring between elements by their internal ids, so that a model read
// back has the same structure, numbers and ids:
//
//   "Q" number id                      the model's header line ("%s %d %d")
//   count, then per node:     "N" number id / y z                (as given)
//   count, then per edge:     "E" number id / arc start-id end-id sagitta
//   count, then per line:     "M" number id / flags «name»
//                             [" 14" and fourteen law values]    (not extern)
//                             [factor referenced-id]             (0x800000)
//   count, then per group:    "G" number id / kind line-id / members
//                             kind 0: count, node-id area per member
//                             kind 1: count, edge-id per member
//                             kind 2: centre-node-id radius
//                             kind 3: count, edge-id thickness per member
//
// Reals are written "%.6g" (the reference factor "%lf"); the name stands
// between the bytes 0xAE and 0xAF. Written flags always carry 0x400000 (a
// value count follows) and 0x800000 when the line refers to another line.
// The reader skips whitespace, so line breaks carry no meaning; it reads a
// type letter of at most 20 characters and a name of at most 99: a longer
// token fails the read.
//
// Writers return 1, or 0 for a null argument, a null family entry or member,
// a group of unknown kind or a stream error (what was written stays).
// Readers return the new element or null; a failed read frees what it made
// and gives back the use counts it raised. Streams are neither opened nor
// closed here.

#ifndef GK_GENSECTION_SECTION_TEXT_H
#define GK_GENSECTION_SECTION_TEXT_H

#include <cstdio>

#include "gensection/section_types.h"

// Flag bits of the text form of a stress-strain line.
constexpr uint32_t kTextLineHasCount = 0x400000;
constexpr uint32_t kTextLineHasReference = 0x800000;

int Write_Element_Header(FILE* stream, const void* element);
int Write_Section_Node(FILE* stream, const SectionNode* node);
int Write_Section_Edge(FILE* stream, const SectionEdge* edge);
int Write_Stress_Strain_Line(FILE* stream, const StressStrainLine* line);
int Write_Section_Group(FILE* stream, const SectionGroup* group);
int Write_Section_Model(FILE* stream, const SectionModel* model);

// 1 when the letter, number and id were read and the letter is the
// descriptor's; the header then holds the descriptor, number and id, use
// count 0.
int Read_Element_Header(FILE* stream, const ElementTypeDescriptor* descriptor, SectionElementHeader* header);
// A new model with the number and id of its header line, or null (a partly
// read model is freed).
SectionModel* Read_Section_Model(FILE* stream);
// With a model the node is added to it; without one it is the caller's.
SectionNode* Read_Section_Node(FILE* stream, SectionModel* model);
// The model is required: the nodes are looked up in it by id.
SectionEdge* Read_Section_Edge(FILE* stream, SectionModel* model);
// A model is required only when the line refers to another line, which must
// stand before it. An extern line (0x8000) takes the values of the built-in
// line of its name.
StressStrainLine* Read_Stress_Strain_Line(FILE* stream, SectionModel* model);
// The model is required: the line, nodes and edges are looked up in it.
SectionGroup* Read_Section_Group(FILE* stream, SectionModel* model);

// Readable German listings for diagnosis; null arguments write nothing.
void List_Element_Header(FILE* stream, const void* element);
void List_Section_Node(FILE* stream, const SectionNode* node);
void List_Section_Edge(FILE* stream, const SectionEdge* edge);
void List_Stress_Strain_Line(FILE* stream, const StressStrainLine* line);
void List_Section_Group(FILE* stream, const SectionGroup* group);
void List_Section_Model(FILE* stream, const SectionModel* model);

#endif
