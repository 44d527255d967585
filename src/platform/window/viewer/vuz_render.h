// The list viewer's renderer: reads a printed list ("_NN.VUZ"), lays it out
// on A4 pages and writes the pages as PDF (with the list's bookmarks as the
// document outline) or as PNG pictures. The renderer never fails on a list it
// does not understand: what it cannot read is skipped with a warning that
// names the line, and the rest renders. Layout choices are described in
// docs/list-viewer.md.

#ifndef GK_PLATFORM_WINDOW_VIEWER_VUZ_RENDER_H
#define GK_PLATFORM_WINDOW_VIEWER_VUZ_RENDER_H

#include <cstdio>

struct VuzDocument;

// Reads and lays out the list file. Warnings go to the warnings stream (none
// when it is null), each as "name:line: Warnung: ..." on a line of its own.
// Returns null only when the file cannot be opened.
VuzDocument* VuzDoc_Load(const char* list_path, FILE* warnings);

// The same for an open stream; name stands for the list in warnings.
VuzDocument* VuzDoc_Load_Stream(FILE* in, const char* name, FILE* warnings);

void VuzDoc_Free(VuzDocument* doc);

int VuzDoc_Page_Count(const VuzDocument* doc);
int VuzDoc_Warning_Count(const VuzDocument* doc);

// Writes all pages as one PDF file with the outline. 0 on success, 1 when the
// file cannot be written.
int VuzDoc_Write_Pdf(const VuzDocument* doc, const char* pdf_path);

// Writes all pages as PDF into a stream (the benchmark writes to a sink).
int VuzDoc_Write_Pdf_Stream(const VuzDocument* doc, FILE* out);

// Writes page index (0-based) as a PNG picture at dpi dots per inch. 0 on
// success, 1 for a page that does not exist or a file that cannot be written.
int VuzDoc_Write_Png(const VuzDocument* doc, int page, double dpi, const char* png_path);

// Writes every page into the folder as page-001.png, page-002.png ...
// (the folder must exist). 0 on success, 1 when a page cannot be written.
int VuzDoc_Write_Pngs(const VuzDocument* doc, const char* folder, double dpi);

// What the layout placed, for callers that check it (tests): every table and
// graphic block with its page and its box in cm from the page's top-left
// corner (a graphic block's box is its drawing without captions).
enum VuzBlockKind { kVuzBlockParagraphLine = 0, kVuzBlockTable = 1, kVuzBlockGraphic = 2 };
struct VuzPlacedBlock {
    int kind = 0;
    int page = 0;
    double x_cm = 0, y_cm = 0, w_cm = 0, h_cm = 0;
    int line = 0;  // line of the list where the block began
};
int VuzDoc_Block_Count(const VuzDocument* doc);
int VuzDoc_Block(const VuzDocument* doc, int index, VuzPlacedBlock* out);  // 1 when it exists

// Finds the first text line whose text (UTF-8, markup removed) contains the
// needle; fills its page and line box. 1 when found.
int VuzDoc_Find_Text(const VuzDocument* doc, const char* utf8_needle, VuzPlacedBlock* out);

// The list shown in a sheet on the screen rather than on paper: the content
// area of every page (without its header), from the top of the content to
// the deepest point written on it, the pages one under the other, as one
// strip. The size is in points; drawing starts at the context's origin and
// leaves the background to the caller.
typedef struct _cairo cairo_t;
void VuzDoc_Strip_Size(const VuzDocument* doc, double* width_pt, double* height_pt);
void VuzDoc_Draw_Strip(const VuzDocument* doc, cairo_t* cr);

// Renders a list into a PDF and, when png_folder is given, PNG pages (100
// dpi). 0 on success, 1 when the list cannot be read, 2 when an output cannot
// be written. The list is rendered page by page: a page is written as soon
// as nothing more can be drawn on it and is then let go, so memory stays the
// same however many pages the list has (the list is read twice, first to
// count its pages for the page headers).
int VuzRender_List(const char* list_path, const char* pdf_path, const char* png_folder, FILE* warnings);

// What a rendering page by page did (tests and benchmarks).
struct VuzRenderStats {
    int pages = 0;      // pages written
    int held_peak = 0;  // most pages held at once (begun and not yet written)
};

// The same into a PDF stream, from a list stream that can be read again from
// where it stands (a file or a memory stream). 0 on success, 1 when the list
// cannot be read again, 2 when the PDF cannot be written.
int VuzRender_Pdf_Stream(FILE* in, const char* name, FILE* out, FILE* warnings, VuzRenderStats* stats = nullptr);

// The PDF that belongs to a list: the list's path with its extension (the
// part after the last point of the file name) replaced by ".pdf", or ".pdf"
// appended. Returns 1 when it fits the buffer.
int Vuz_Pdf_Path_For(const char* list_path, char* buffer, int size);

#endif
