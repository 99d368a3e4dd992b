// A dialog template as it stands in a module's resources.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct TemplateItem {
    std::string className; // "Button", "Edit", "Static", ... or "#N" for another atom
    std::string text;
    int id;
    DWORD style;
    short x, y, cx, cy;
};

struct DialogTemplate {
    bool extended;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    std::string caption;
    WORD pointSize;
    std::string faceName;
    std::vector<TemplateItem> items;
};

// Reads template id from module; fails the test when there is none.
DialogTemplate ReadDialogTemplate(HMODULE module, int id);

// Fails the test for every item that differs from expected, in template order.
void ExpectItems(const DialogTemplate& t, const std::vector<TemplateItem>& expected);
