/*
 * Fills the tag store with a fixed set of demo tags and reads it back as rows for display. Rows
 * are copies, so they have to be read again after a call that may have written a tag.
 */
#include "demo_tags.h"

#include <cstdio>
#include <cstring>

namespace {

// The list's note under it names these two.
const char* const kRefusingTags[] = {"Locked", "LockedText"};

} // namespace

void SetUpDemoTags(const TagLinkControl& tagLink, const DemoTagTexts& texts) {
    tagLink.Reset();
    tagLink.AddTag("Setpoint", 1, 21.5, "");
    // Type 3 is listed as "real" just like type 1, because ListLine and ValueText single out only
    // message tags.
    tagLink.AddTag("Speed", 3, 1500, "");
    tagLink.AddTag("Recipe", TAG_TYPE_MESSAGE, 0, texts.recipe.c_str());
    tagLink.AddTag("Batch", TAG_TYPE_MESSAGE, 0, texts.batch.c_str());
    tagLink.AddTag("Locked", 1, 7, "");
    tagLink.AddTag("LockedText", TAG_TYPE_MESSAGE, 0, "fixed");
    for (const char* name : kRefusingTags)
        tagLink.RefuseWrites(name, TRUE);
}

std::vector<TagRow> ReadTags(const TagLinkControl& tagLink) {
    std::vector<TagRow> tags;
    int count = tagLink.TagCount();
    for (int i = 0; i < count; ++i) {
        char name[256] = "";
        char text[1024] = "";
        TagRow row{"", 0, 0, ""};
        // A tag that cannot be read is left out, and the rows after it move up.
        if (tagLink.GetTag(i, name, sizeof name, &row.type, &row.real, text, sizeof text)) {
            row.name = name;
            row.text = text;
            tags.push_back(row);
        }
    }
    return tags;
}

std::string ValueText(const TagRow& tag) {
    if (tag.type == TAG_TYPE_MESSAGE)
        return "\"" + tag.text + "\"";
    char number[64];
    std::snprintf(number, sizeof number, "%.15g", tag.real);
    return number;
}

std::string ListLine(const TagRow& tag) {
    const char* kind = tag.type == TAG_TYPE_MESSAGE ? " message" : " real";
    // The first demo tag gives "Setpoint<TAB>1 real<TAB>21.5".
    return tag.name + "\t" + std::to_string(tag.type) + kind + "\t" + ValueText(tag);
}
