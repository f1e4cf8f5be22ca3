// The entry of a test program that runs in a page: runs every test, then tells the page, which
// the test driver watches, that it is done and how it went.
#include <gtest/gtest.h>
#include "window/web/js_value.h"

#include <cstdio>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  std::fflush(stdout);
  kartini::window::web::Js::global("window").set("kartiniTestsDone", status);
  return status;
}
