/*
 * Holds a fixed table of sample texts by code page and hands out pointers and references into it,
 * which stay valid for the whole run. A lookup goes through the table in order and falls back on
 * its last entry. CopySampleTexts moves a set into the editable buffers that PreviewTexts owns.
 */
#include "sample_texts.h"

#include <cstring>

namespace {

// The strings of each set follow the order of TextField, as they are reached by that index. The
// ASCII set must stay last, because SamplesForCodePage returns the last entry when nothing
// matches.
const SampleTexts kSets[] = {
    {"Western European (1252)",
     1252,
     {"Nouvelle consigne de la chaudière 3 (°C)", "Actuelle :", "Minimum :", "Maximum :",
      "Nouvelle :", "Valeur hors limites !", "Nombre non valide !", "Crème brûlée à l'œuf"}},
    {"Central European (1250)",
     1250,
     {"Nová žádaná hodnota kotle 3 (°C)", "Aktuální:", "Minimum:", "Maximum:", "Nová:",
      "Hodnota mimo rozsah!", "Neplatné číslo!", "Příliš žluťoučký kůň"}},
    {"Cyrillic (1251)",
     1251,
     {"Новая уставка котла 3 (°C)", "Текущее:", "Минимум:", "Максимум:", "Новое:",
      "Значение вне диапазона!", "Неверное число!", "Щи да каша"}},
    {"Greek (1253)",
     1253,
     {"Νέα τιμή ρύθμισης λέβητα 3 (°C)", "Τρέχουσα:", "Ελάχιστη:", "Μέγιστη:", "Νέα:",
      "Τιμή εκτός ορίων!", "Μη έγκυρος αριθμός!", "Ψάρι σχάρας"}},
    {"Japanese (932)",
     932,
     {"ボイラー3の新しい設定値 (℃)", "現在値:", "最小値:", "最大値:", "新しい値:",
      "範囲外の値です!", "無効な数値です!", "味噌ラーメン"}},
    {"Hebrew (1255)",
     1255,
     {"ערך רצוי חדש לדוד 3 (°C)", "נוכחי:", "מינימום:", "מקסימום:", "חדש:", "ערך מחוץ לתחום!",
      "מספר לא תקין!", "מתכון 7"}},
    {"Arabic (1256)",
     1256,
     {"قيمة ضبط جديدة للمرجل 3 (°C)", "الحالية:", "الحد الأدنى:", "الحد الأقصى:", "الجديدة:",
      "القيمة خارج النطاق!", "رقم غير صالح!", "وصفة 7"}},
    {"UTF-8, several scripts (65001)",
     65001,
     {"Sollwert · Уставка · Τιμή · 設定値 (°C)", "Aktuell · Текущее:", "Min · Мин:", "Max · Макс:",
      "Neu · 新しい値:", "Außerhalb · Вне диапазона · 範囲外!", "Ungültig · Неверно · 無効!",
      "Borschtsch · Борщ · Μουσακάς · 親子丼"}},
    {"ASCII (any code page)",
     0,
     {"New setpoint for boiler 3 (deg C)", "Current:", "Minimum:", "Maximum:", "New:",
      "Value out of range!", "Not a number!", "Recipe 7"}},
};

} // namespace

const SampleTexts* SampleTextSets(size_t& count) {
    count = sizeof kSets / sizeof kSets[0];
    return kSets;
}

const SampleTexts& SamplesForCodePage(unsigned codePage) {
    size_t count;
    const SampleTexts* sets = SampleTextSets(count);
    // 1253 finds the Greek set; 1254 has no set and gets the ASCII one, as does 0.
    for (size_t i = 0; i < count; ++i)
        if (sets[i].codePage == codePage)
            return sets[i];
    return sets[count - 1];
}

void CopySampleTexts(const SampleTexts& samples, PreviewTexts& texts) {
    for (int field = 0; field < kTextFields; ++field) {
        char* text = texts.texts[field];
        std::strncpy(text, samples.texts[field], kPreviewTextBytes - 1);
        // strncpy writes no NUL when the source fills all 1023 bytes.
        text[kPreviewTextBytes - 1] = '\0';
        // Clears a mark left by an earlier /texts text, since the samples are UTF-8 and must not
        // be passed on as code page bytes.
        texts.inCodePage[field] = false;
    }
}
