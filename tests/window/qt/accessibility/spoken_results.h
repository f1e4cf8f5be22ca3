// What the accessibility tests expect a screen reader to be told, written out in full from the
// catalogue's tables, and where a title stands in the list; shared by those tests.
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

#include "catalogue/catalogue.h"

namespace kartini::window::qt::spoken {

inline int PositionOf(std::string_view title) {
  for (std::size_t position = 0; position < catalogue::kPaintings.size(); ++position) {
    if (catalogue::kPaintings[position].title == title) {
      return static_cast<int>(position);
    }
  }
  return -1;
}

inline const QString kGoya = QStringLiteral(
    "Избран художник: Франсиско Гоя. Картини: Атаката на мемелюците. Бедствията на войната. "
    "Голата маха. Момчета с хрътки. Облечената маха. Разстрел. Семейството на Карлос IV.");
inline const QString kLeonardo = QStringLiteral(
    "Избран художник: Леонардо да Винчи. Картини: Благовещение. Дамата с хермелина. "
    "Йоан Кръстител. Мона Лиза. Поклонението на влъхвите. Св. Анна с мадоната и младенеца. "
    "Тайната вечеря.");
inline const QString kRubens = QStringLiteral(
    "Избран художник: Петер Паул Рубенс. Картини: Инфантата Изабела Испанска. "
    "Портрет на херцог Лерма на кон. Раждането на дофина във Фонтенбло. Съдът на Парис. "
    "Трите грации. Успение на Света Богородица.");
inline const QString kRaphael = QStringLiteral(
    "Избран художник: Рафаело. Картини: Атинската школа. Мадоната с щиглеца. "
    "Млада жена с еднорог. Преображение Христово. Сикстинската мадона.");
inline const QString kDurer = QStringLiteral(
    "Избран художник: Албрехт Дюрер. Картини: Апокалипсис. Меланхолия. "
    "Рицарят, дяволът и смъртта. Свети Йероним.");

}  // namespace kartini::window::qt::spoken
