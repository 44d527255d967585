// Composite figures of the graphic blocks: dimension lines with their length
// labels, dimension chains over a list of points, the weld mark, the section
// mark line, part symbols, dotted weld strips and texts on a leader line.
// Each figure brackets its work with the writer's save and restore, so its
// colour, line weight, dash and text settings do not reach later drawing.
// Sizes are page centimetres, turned into world units by the block's scales.

#ifndef GK_LISTOUT_GRAPHIC_FIGURES_H
#define GK_LISTOUT_GRAPHIC_FIGURES_H

struct PtrArr;

// Style flags of the dimensions (VuzGraf_SetDimensionFlags).
enum : unsigned {
    kDimensionNoFirstEnd = 1,    // no extension line and end mark at the first point
    kDimensionNoSecondEnd = 2,   // the same at the second point
    kDimensionDots = 8,          // dots instead of oblique strokes as end marks
    kDimensionWholeNumbers = 16  // labels keep whole numbers below the unit switch
};

// A point of a dimension chain.
struct ChainPoint {
    double x;
    double y;
};

void VuzGraf_SetDimensionFlags(unsigned flags);
void VuzGraf_DimensionStaggerOn();
void VuzGraf_DimensionStaggerOff();
void VuzGraf_SetWeldSymbolMode(int mode);

double VuzGraf_Dimension(double x1, double y1, double x2, double y2, double size,
                         const char* text, const char* index, double min_length, int position);
double VuzGraf_DimensionLength(double x1, double y1, double x2, double y2, double size, int mode);
double VuzGraf_DimensionCm(int mode, double x1, double y1, double x2, double y2, double size,
                           double unit);
double VuzGraf_DimensionCmChecked(double x1, double y1, double x2, double y2, double size,
                                  double unit, int mode);
double VuzGraf_DimensionMetre(double x1, double y1, double x2, double y2, double size);
double VuzGraf_DimensionOffset(double x1, double y1, double x2, double y2, double offset,
                               double size, int mode);
// Takes the areas of the extension lines VuzGraf_Dimension draws for the
// same points (each a line's box, no wider than the line), without drawing:
// for the numbers written before them (the chain beside it), which then keep
// off them; the caller gives them back (Labels_Remove) once those numbers
// are written. Returns the number of areas taken.
int VuzGraf_DimensionTakeExtensionLines(double x1, double y1, double x2, double y2, double size);

int VuzGraf_ChainAddPoint(PtrArr* list, double x, double y);
double VuzGraf_DimensionChain(PtrArr* list, const char* unit, int direction, double position,
                              double size, double unit_factor, int mode);
double VuzGraf_DimensionChainInclined(PtrArr* list, const char* unit, double origin_x,
                                      double origin_y, double angle, double position, double size,
                                      int mode);
double VuzGraf_DimensionChainInclinedSorted(PtrArr* list, const char* unit, double origin_x,
                                            double origin_y, double angle, double position,
                                            double size, int mode, int sort_code);
void VuzGraf_DimensionProjected(int n, const double* x, const double* y, double x1, double y1,
                                double x2, double y2, double size);
int VuzGraf_ChainCompareXDesc(const void* a, const void* b);
int VuzGraf_ChainCompareXAsc(const void* a, const void* b);
int VuzGraf_ChainCompareYDesc(const void* a, const void* b);
int VuzGraf_ChainCompareYAsc(const void* a, const void* b);

void VuzGraf_WeldSymbol(double x, double y, const char* label1, const char* label2, double angle,
                        double size);
void VuzGraf_SectionMarkLine(double x1, double y1, double x2, double y2, double size,
                             const char* label1, const char* label2);
// Takes the areas of the arrowheads VuzGraf_SectionMarkLine draws for the
// same line, without drawing: for the texts written before the marks (the
// dimensions' numbers), which then keep off them.
void VuzGraf_SectionMarkTakeArrowheads(double x1, double y1, double x2, double y2, double size,
                                       const char* label1, const char* label2);
// Takes, for each labelled end, the stroke from the line's end to its
// arrowhead and the place beside the arrowhead where its letter stands when
// nothing else is there (the first clear step out from the line, as
// VuzGraf_SectionMarkLine searches): the texts written before the mark keep
// off them, and the caller gives the letters' places back (Labels_Remove)
// before it draws the mark. Returns the number of areas taken.
int VuzGraf_SectionMarkTakeEnds(double x1, double y1, double x2, double y2, double size, const char* label1,
                                const char* label2);
void VuzGraf_Symbol(int kind, double x, double y, double width, double height, double size);
void VuzGraf_DottedStrip(double x1, double y1, double x2, double y2, double width, int side);
void VuzGraf_LeaderText(double x1, double y1, double x2, double y2, double size,
                        const char* format, ...) __attribute__((format(printf, 6, 7)));
void VuzGraf_LeaderTextArrow(double x1, double y1, double x2, double y2, int marker,
                             double height, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

#endif
