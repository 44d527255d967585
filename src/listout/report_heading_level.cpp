// The report's heading level (see report_heading_level.h).

#include "listout/report_heading_level.h"

int Report_Heading_Level = 1;

void Reset_Report_Heading_Level() { Report_Heading_Level = 1; }
