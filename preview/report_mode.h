// TolvarPreview.exe /report: every dialog of one application measured and
// closed again, one line each on standard output, and no window of its own.
#pragma once

#include "core/preview_arguments.h"

// The program's exit code: 0 when every dialog fits, 1 when one does not, 2
// when the arguments are wrong, the settings cannot be read or a dialog did
// not open.
int RunReport(const PreviewArguments& arguments, const ArgumentRefusal& refusal);
