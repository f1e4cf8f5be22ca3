// The page's values as the web window holds them (window/web/js_value.h), in a real page: what each
// operation gives, and that values stay apart and are let go.
#include "window/web/js_value.h"

#include <gtest/gtest.h>

#include <string>

namespace kartini::window::web {
namespace {

TEST(JsValue, NothingHeldIsUndefinedAndNotAnyOtherValue) {
  const Js document = Js::global("document");
  const Js nothing;
  EXPECT_TRUE(nothing.isUndefined());
  EXPECT_FALSE(nothing.isNull());
  EXPECT_FALSE(nothing.strictlyEquals(document));
  EXPECT_TRUE(Js::undefined().strictlyEquals(nothing));
  EXPECT_TRUE(document["no such property"].isUndefined());
  EXPECT_TRUE(document.call<Js>("getElementById", std::string("no such id")).isNull());
}

TEST(JsValue, ValuesGoAcrossAsWritten) {
  Js object = Js::object();
  // A text with Cyrillic letters and CR LF, a number, a truth value and another value.
  object.set("text", std::string("Мона Лиза\r\nРафаело"));
  object.set("number", 42.5);
  object.set("yes", true);
  object.set("self", object);
  EXPECT_EQ(object["text"].as<std::string>(), "Мона Лиза\r\nРафаело");
  EXPECT_EQ(object["text"]["length"].as<int>(), 18);  // as the page counts it
  EXPECT_EQ(object["number"].as<double>(), 42.5);
  EXPECT_EQ(object["number"].as<int>(), 42);
  EXPECT_TRUE(object["yes"].as<bool>());
  EXPECT_TRUE(object["self"].strictlyEquals(object));
  EXPECT_FALSE(Js::object().strictlyEquals(object));
  EXPECT_EQ(Js::global("Math").call<int>("max", 3, 7, 5), 7);
  EXPECT_EQ(Js::global("Array").new_(3)["length"].as<int>(), 3);
}

TEST(JsValue, CopiesHoldTheSameValueAndOutliveTheOriginal) {
  Js copy;
  {
    Js original = Js::object();
    original.set("name", "Тициан");
    copy = original;
    Js moved = std::move(original);
    EXPECT_TRUE(moved.strictlyEquals(copy));
    EXPECT_TRUE(original.isUndefined());  // NOLINT(bugprone-use-after-move): moved from is empty
  }
  EXPECT_EQ(copy["name"].as<std::string>(), "Тициан");
}

int called_with = 0;
void Remember(int handle) {
  called_with = Js::Take(handle).as<int>();
}

TEST(JsValue, APageFunctionHandsItsArgumentToTheProgram) {
  const Js function = Js::Function(&Remember);
  Js::global("Reflect").call<void>("apply", function, Js::undefined(),
                                   Js::global("Array").call<Js>("of", 17));
  EXPECT_EQ(called_with, 17);
}

}  // namespace
}  // namespace kartini::window::web
