/*
 * Keeps the walk's operator texts in one constant table, a row for each script, and hands out
 * pointers into it, so what the lookups return stays valid for the whole run and is not to be
 * freed. The two conversions at the end share one helper that goes from UTF-8 through UTF-16 to a
 * code page; they differ only in how they choose that page.
 */
#include "walk_scripts.h"

#include <windows.h>

#include <vector>

namespace {

// The rows are filled by position, so a field added in the middle of WalkScript shifts the texts
// after it. Rows that leave out the last value get mirrorLayout false.
const WalkScript kScripts[] = {
    {"latin", "DejaVu Sans", ANSI_CHARSET, "Neuer Sollwert für Kessel 3 (°C)",
     "Aktuell:", "Minimum:", "Maximum:", "Neu:", "Wert außerhalb des Bereichs!", "Ungültige Zahl!",
     "Rezeptname ändern:", "Crème brûlée", "Gâteau à l'orange", "Façade Nº 7"},
    {"cyrillic", "DejaVu Sans", RUSSIAN_CHARSET, "Новая уставка котла 3 (°C)",
     "Текущее:", "Минимум:", "Максимум:", "Новое:", "Значение вне диапазона!", "Неверное число!",
     "Изменить имя рецепта:", "Борщ", "Щи по-уральски", "Партия № 7"},
    {"greek", "DejaVu Sans", GREEK_CHARSET, "Νέα τιμή ρύθμισης λέβητα 3 (°C)",
     "Τρέχουσα:", "Ελάχιστη:", "Μέγιστη:", "Νέα:", "Τιμή εκτός ορίων!", "Μη έγκυρος αριθμός!",
     "Αλλαγή ονόματος συνταγής:", "Μουσακάς", "Παστίτσιο", "Παρτίδα 7"},
    {"japanese", "IPAGothic", SHIFTJIS_CHARSET, "ボイラー3の新しい設定値 (°C)",
     "現在値:", "最小値:", "最大値:", "新しい値:", "範囲外の値です!", "無効な数値です!",
     "レシピ名を変更:", "カレーライス", "親子丼", "ロット 7"},
    // Texts that begin and end with letters: they look the same however the
    // system orders the neutral characters at their ends.
    {"hebrew", "DejaVu Sans", HEBREW_CHARSET, "ערך רצוי חדש לדוד", "נוכחי", "מינימום", "מקסימום",
     "חדש", "ערך מחוץ לתחום", "מספר לא תקין", "שינוי שם מתכון", "חומוס", "שקשוקה", "אצווה שבע",
     true},
    {"arabic", "DejaVu Sans", ARABIC_CHARSET, "نقطة ضبط جديدة للغلاية", "الحالي", "الحد الأدنى",
     "الحد الأقصى", "الجديد", "القيمة خارج النطاق", "رقم غير صالح", "تغيير اسم الوصفة", "كبسة",
     "مقلوبة", "الدفعة السابعة"},
};

} // namespace

// The name must match exactly, case included: "Latin" finds nothing.
const WalkScript* FindWalkScript(const std::string& name) {
    for (const WalkScript& script : kScripts)
        if (name == script.name)
            return &script;
    return nullptr;
}

std::string WalkScriptNames() {
    std::string names;
    // The blank goes before each name but the first, so the list neither begins nor ends with one.
    for (const WalkScript& script : kScripts)
        names += std::string(names.empty() ? "" : " ") + script.name;
    return names;
}

std::vector<const WalkScript*> WalkScripts() {
    std::vector<const WalkScript*> scripts;
    for (const WalkScript& script : kScripts)
        scripts.push_back(&script);
    return scripts;
}

namespace {

std::string InCodePage(const char* utf8, UINT codePage) {
    // The length -1 makes both conversions count and write the terminating zero, which the return
    // below relies on to find the end of the text. Each conversion runs twice, first with no
    // buffer to learn the size.
    int wide = ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::vector<wchar_t> text(static_cast<size_t>(wide));
    ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), wide);
    int bytes = ::WideCharToMultiByte(codePage, 0, text.data(), -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> out(static_cast<size_t>(bytes));
    ::WideCharToMultiByte(codePage, 0, text.data(), -1, out.data(), bytes, nullptr, nullptr);
    return out.data();
}

} // namespace

std::string ToAnsi(const char* utf8) {
    return InCodePage(utf8, CP_ACP);
}

std::string InScriptCodePage(const char* utf8, const WalkScript& script) {
    // With TCI_SRCCHARSET the first argument is the character set number itself in the shape of a
    // pointer, hence the casts. RUSSIAN_CHARSET (204), for example, gives code page 1251. If the
    // call fails, the ANSI code page stays in use.
    CHARSETINFO info{};
    UINT codePage = CP_ACP;
    if (::TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(script.charSet)),
                               &info, TCI_SRCCHARSET))
        codePage = info.ciACP;
    return InCodePage(utf8, codePage);
}
