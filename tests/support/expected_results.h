// Result texts of the tests, written out in full so that a fault anywhere between the catalogue
// and the text box shows.
#pragma once

#include <string>

namespace kartini::testing {

inline const std::string kShishkinResult =
    "Избран художник: Иван Шишкин\r\n"
    "Картини:\r\n"
    "Пейзаж от околностите на Дюселдорф\r\n";

inline const std::string kLeonardoResult =
    "Избран художник: Леонардо да Винчи\r\n"
    "Картини:\r\n"
    "Благовещение\r\n"
    "Дамата с хермелина\r\n"
    "Йоан Кръстител\r\n"
    "Мона Лиза\r\n"
    "Поклонението на влъхвите\r\n"
    "Св. Анна с мадоната и младенеца\r\n"
    "Тайната вечеря\r\n";

inline const std::string kGoyaResult =
    "Избран художник: Франсиско Гоя\r\n"
    "Картини:\r\n"
    "Атаката на мемелюците\r\n"
    "Бедствията на войната\r\n"
    "Голата маха\r\n"
    "Момчета с хрътки\r\n"
    "Облечената маха\r\n"
    "Разстрел\r\n"
    "Семейството на Карлос IV\r\n";

}  // namespace kartini::testing
