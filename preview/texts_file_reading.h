// Reads the file of /texts into the texts the preview shows.
#pragma once

#include <cstddef>

#include "core/sample_texts.h"

constexpr size_t kTextsFileErrorBytes = 384;

// The texts that the file names go into texts; true. Or false, and in why a
// line for the engineer: what is wrong with the file, and where.
bool ReadTextsFile(const char* path, PreviewTexts& texts, char (&why)[kTextsFileErrorBytes]);
