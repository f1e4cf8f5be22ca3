// Each painter's paintings as list positions in list order, written out as the class handout
// lists them, so that the tests check the catalogue and the logic against an independent copy.
#pragma once

#include <cstdint>
#include <vector>

namespace kartini::testing {

struct PainterPaintings {
  int painter;
  std::vector<std::int16_t> positions;  // the last is the one the list selects for the painter
};

inline const std::vector<PainterPaintings> kPainterPaintings = {
    {0, {0, 33, 53, 56}},
    {1, {4, 26, 30, 42, 66}},
    {2, {12, 22, 58}},
    {3, {6, 52, 69}},
    {4, {3, 13, 29, 34, 46}},
    {5, {18, 48}},
    {6, {41}},
    {7, {9, 21, 23}},
    {8, {8, 39, 49, 61, 65}},
    {9, {17, 20, 28, 57}},
    {10, {7, 16, 25, 37, 44, 54, 63}},
    {11, {24, 45, 50, 62, 67, 68}},
    {12, {2, 32, 35, 47, 60}},
    {13, {10, 19, 38, 55, 64}},
    {14, {11, 14, 27, 31, 43}},
    {15, {1, 5, 15, 36, 40, 51, 59}},
};

}  // namespace kartini::testing
