// TolvarPreview.exe /report: every dialog of one application, or of each of
// the runtime's list, measured on each screen asked for and closed again, in
// one block of lines for each application and screen on standard output,
// and no window of its own.
#pragma once

#include "core/preview_arguments.h"

// The program's exit code, the worst of all blocks: 2 when the arguments are
// wrong, the settings cannot be read or a dialog did not open, else 1 when a
// dialog does not fit, else 0.
int RunReport(const PreviewArguments& arguments, const ArgumentRefusal& refusal);
