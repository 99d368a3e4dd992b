// The tags that the demo host puts into the TAGLINK stand-in, and how it lists them.
#pragma once

#include <string>
#include <vector>

#include "tolvar_exports.h"

struct DemoTagTexts {
    std::string recipe; // text of the message tag "Recipe"
    std::string batch;  // text of the message tag "Batch"
};

// A fresh store: real tags, message tags, and one of each kind that refuses writes.
void SetUpDemoTags(const TagLinkControl& tagLink, const DemoTagTexts& texts);

struct TagRow {
    std::string name;
    int type;
    double real;
    std::string text;
};

std::vector<TagRow> ReadTags(const TagLinkControl& tagLink);
// "Name<TAB>4 message<TAB>"text"" for a list with two tab stops.
std::string ListLine(const TagRow& tag);
// The tag's value as an operator would read it: the text of a message tag, else the real.
std::string ValueText(const TagRow& tag);
