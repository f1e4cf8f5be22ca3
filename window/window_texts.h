// Every fixed text the window shows or tells, in Bulgarian, as the window table and the windows
// use them: the captions, the assignment statement shown until the first choice, the hidden
// quotation and the text box's names. Standard library only.
#pragma once

#include <array>
#include <string_view>

#include "window/product_texts.h"

namespace kartini::window {

// The address that opens the title bar. The program has no site of its own; example.org is kept
// for examples and will never belong to anyone else.
inline constexpr std::string_view kSiteAddress = "www.example.org";

// The captions of the two labels and of the painter group's frame.
inline constexpr std::string_view kHeadingCaption = "Изобразително изкуство - художници, картини";
inline constexpr std::string_view kPaintersCaption = "Художници";
inline constexpr std::string_view kPaintingsCaption = "Картини";

// What a screen reader calls the text box from the first choice on, when it shows a result.
inline constexpr std::string_view kResultBoxName = "Резултат";

// clang-format off
// What a screen reader calls the text box while it shows the assignment statement; from the
// first choice on, it shows a result and goes by the name the table gives it.
inline constexpr std::string_view kAssignmentBoxName = "Задание";

// The text shown until the first choice, one entry a line; each line ends in CR LF when shown.
inline constexpr std::array<std::string_view, 22> kAssignmentStatementLines = {
    "Да се реализира проект, представящ междупредметни връзки Рисуване (Изобразително изкуство) и Информатика.",
    "Тема на проекта: Изобразително изкуство - художници, картини.",
    "Чрез две отделни група радиобутони да се представят имена на известни художници, както заглавията на нарисуваните от тях картини, стенописи, фрески, гравюри. ",
    "Двете групи имат различен брой елементи. При събитие On-Click върху елемент от едната група да се извежда в текстово поле името на съответния художник и заглавията на негов шедьовър.",
    "Имената във всяка група да са подредени по азбучен ред. В реализирания проект са посочени следните художници:",
    "Албрехт Дюрер;",
    "Анри дьо Тулуз-Лотрек;",
    "Винсент ван Гог;",
    "Джоузеф Търнър;",
    "Диего Веласкес;",
    "Иван Айвазовски;",
    "Иван Шишкин;",
    "Иля Репин;",
    "Исак Левитан;",
    "Йожен Дьолакроа;",
    "Леонардо да Винчи;",
    "Петер Паул Рубенс;",
    "Рафаело;",
    "Рембранд ван Рейн;",
    "Тициан;",
    "Франсиско Гоя.",
    "Съберете допълнително материал за световно известни художници и създадените от тях шедьоври.",
};

// The hidden quotation; every line ends in a blank before its CR LF.
inline constexpr std::array<std::string_view, 3> kQuotationLines = {
    "Неприятното в това да си първият, направил нещо по ",
    "правилния начин, е, че никой не оценява колко трудно е ",
    "било. ",
};

// clang-format on

}  // namespace kartini::window
