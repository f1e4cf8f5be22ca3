// What kartini.exe carries besides its code: the icon made from the program's XPM art, the
// version record and the manifest, read back with the calls Explorer itself uses.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/win32/running_program.h"
#include "window/win32/resource_ids.h"
#include "window/win32/wide_text.h"
#include "window/window_layout.h"

namespace kartini::testing {
namespace {

#include "window/kartini_icon.xpm"

// An icon group as it is stored in a program file's resources.
#pragma pack(push, 2)
struct GroupIconEntry {
  // Packing to 2 bytes keeps each entry at 14 bytes, which is the resource form of an icon
  // directory entry: it ends in a WORD resource id, where an .ico file has a DWORD offset.
  BYTE width;
  BYTE height;
  BYTE colour_count;
  BYTE reserved;
  WORD planes;
  WORD bit_count;
  DWORD bytes;
  WORD icon_id;
};
// The entries follow this header directly, which the icon test relies on when it reads the first
// entry at header + 1.
struct GroupIconHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
#pragma pack(pop)

// The XPM's colour of each pixel key; -1 for the transparent "None".
struct XpmColour {
  char key;
  long rgb;
};

std::vector<XpmColour> XpmColours(int count) {
  std::vector<XpmColour> colours;
  for (int i = 1; i <= count; ++i) {
    const std::string line = kartini_icon_xpm[i];
    const std::string value = line.substr(line.find(" c ") + 3);
    colours.push_back({line[0], value == "None" ? -1 : std::stol(value.substr(1), nullptr, 16)});
  }
  return colours;
}

// A linear search. A key with no colour records a non-fatal failure and returns -2, which equals
// neither -1 nor any RGB value, so the comparison that follows fails as well.
long XpmColourOf(const std::vector<XpmColour>& colours, char key) {
  for (const XpmColour& colour : colours) {
    if (colour.key == key) {
      return colour.rgb;
    }
  }
  ADD_FAILURE() << "pixel key '" << key << "' has no colour";
  return -2;
}

class ProgramFileTest : public ::testing::Test {
 protected:
  // LOAD_LIBRARY_AS_DATAFILE maps the program file only to read its resources, so none of its code
  // runs in the test process.
  ProgramFileTest()
      : module(LoadLibraryExW(RunningProgram::ProgramPath().c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE)) {}
  ~ProgramFileTest() override { FreeLibrary(module); }

  // The resource's bytes, or an empty range when the file has none such.
  std::string_view Resource(LPCWSTR name, LPCWSTR type) const {
    // LockResource points into the mapped module, so the returned view is valid only while module
    // stays loaded, that is, for the fixture's lifetime.
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) {
      return {};
    }
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return {bytes, SizeofResource(module, found)};
  }

  // The program file's version record, as Explorer reads it; empty when it has none.
  static std::vector<char> VersionRecord() {
    const std::wstring path = RunningProgram::ProgramPath();
    DWORD ignored = 0;
    // The size call returns 0 when the file has no version record, which leaves record empty; a
    // failed read also clears it, so callers only need to test empty().
    std::vector<char> record(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    if (!record.empty() &&
        !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(record.size()), record.data())) {
      record.clear();
    }
    return record;
  }

  // A field of the record's string block for a language and code page ("040904B0").
  static std::optional<std::string> VersionText(const std::vector<char>& record,
                                                const wchar_t* block, const wchar_t* field) {
    wchar_t* value = nullptr;
    UINT characters = 0;
    // For block "040904B0" and field "ProductName", the query is
    // \StringFileInfo\040904B0\ProductName; the value comes back as null-terminated UTF-16 and is
    // converted to UTF-8.
    const std::wstring query = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + field;
    if (!VerQueryValueW(record.data(), query.c_str(), reinterpret_cast<void**>(&value),
                        &characters)) {
      return std::nullopt;
    }
    return window::win32::ToUtf8(value);
  }

  // Null when the file cannot be loaded; every test that reads resources asserts that it is not
  // null before using it.
  HMODULE module;
};

TEST_F(ProgramFileTest, TheIconIsTheXpmArtIn256Colours) {
  ASSERT_NE(module, nullptr);
  // The size check makes sure the header and at least one entry are present before either is cast.
  const std::string_view group = Resource(MAKEINTRESOURCEW(KARTINI_ICON_ID), RT_GROUP_ICON);
  ASSERT_GE(group.size(), sizeof(GroupIconHeader) + sizeof(GroupIconEntry));
  const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
  const auto* entry = reinterpret_cast<const GroupIconEntry*>(header + 1);
  ASSERT_EQ(header->count, 1);
  EXPECT_EQ(entry->width, 32);
  EXPECT_EQ(entry->height, 32);
  EXPECT_EQ(entry->bit_count, 8);

  // An 8-bit 32×32 icon image is a BITMAPINFOHEADER, a 256-colour palette, one byte per pixel and
  // a 1-bit mask. 32 mask bits fill exactly 4 bytes, so rows need no padding: 40 + 1024 + 1024 +
  // 128 = 2216 bytes.
  const std::string_view image = Resource(MAKEINTRESOURCEW(entry->icon_id), RT_ICON);
  constexpr int kSide = 32;
  constexpr std::size_t kPaletteBytes = 256 * sizeof(RGBQUAD);
  constexpr std::size_t kMaskRowBytes = 4;
  ASSERT_EQ(image.size(),
            sizeof(BITMAPINFOHEADER) + kPaletteBytes + kSide * kSide + kSide * kMaskRowBytes);
  const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
  EXPECT_EQ(info->biWidth, kSide);
  EXPECT_EQ(info->biHeight, 2 * kSide);  // the colour image and the mask
  EXPECT_EQ(info->biBitCount, 8);
  const auto* palette = reinterpret_cast<const RGBQUAD*>(info + 1);
  const auto* pixels = reinterpret_cast<const BYTE*>(palette + 256);
  const BYTE* mask = pixels + kSide * kSide;

  int width = 0, height = 0, colour_count = 0;
  // The XPM's first string gives width, height and colour count. The colour lines come next and
  // then the pixel rows, so pixel row y is at index 1 + colour_count + y.
  ASSERT_EQ(sscanf(kartini_icon_xpm[0], "%d %d %d", &width, &height, &colour_count), 3);
  ASSERT_EQ(width, kSide);
  ASSERT_EQ(height, kSide);
  const std::vector<XpmColour> colours = XpmColours(colour_count);
  for (int y = 0; y < kSide; ++y) {
    const int row = kSide - 1 - y;  // bitmaps are stored bottom-up
    for (int x = 0; x < kSide; ++x) {
      const long wanted = XpmColourOf(colours, kartini_icon_xpm[1 + colour_count + y][x]);
      // Mask bits are stored most significant first: pixel x is bit 7 - x % 8 of byte x / 8, so x
      // = 10 reads bit 5 of byte 1. A set bit means transparent.
      const bool transparent = (mask[row * kMaskRowBytes + x / 8] >> (7 - x % 8)) & 1;
      ASSERT_EQ(transparent, wanted == -1) << "pixel " << x << ", " << y;
      if (!transparent) {
        const RGBQUAD& shown = palette[pixels[row * kSide + x]];
        // The XPM value is 0xRRGGBB. Splitting it into channels and passing both sides through RGB
        // compares the same red, green and blue, whatever order RGBQUAD stores them in.
        ASSERT_EQ(RGB(shown.rgbRed, shown.rgbGreen, shown.rgbBlue),
                  RGB(wanted >> 16, (wanted >> 8) & 0xFF, wanted & 0xFF))
            << "pixel " << x << ", " << y;
      }
    }
  }
}

TEST_F(ProgramFileTest, TheVersionRecordSaysTheProgramsVersionAndNamesIt) {
  const std::vector<char> record = VersionRecord();
  ASSERT_FALSE(record.empty());

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // MAKELONG(0, 1) puts 1 in the high word and 0 in the low word, so with both LS parts 0 the
  // fixed versions read 1.0.0.0.
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);

  // A missing field turns into an empty string, so the non-empty checks below fail for absent
  // fields and blank fields alike.
  const auto text = [&record](const wchar_t* field) {
    return VersionText(record, L"040904B0", field).value_or("");
  };
  EXPECT_EQ(text(L"FileVersion"), window::kMainWindow.version);
  EXPECT_EQ(text(L"ProductVersion"), window::kMainWindow.version);
  EXPECT_EQ(text(L"OriginalFilename"), "kartini.exe");
  for (const wchar_t* field :
       {L"ProductName", L"CompanyName", L"FileDescription", L"LegalCopyright"}) {
    EXPECT_FALSE(text(field).empty()) << window::win32::ToUtf8(field) << " is empty";
  }
}

// Explorer on a Bulgarian Windows shows the Bulgarian block; it finds it through the translation
// list.
TEST_F(ProgramFileTest, TheVersionRecordSpeaksBulgarianBesideEnglish) {
  const std::vector<char> record = VersionRecord();
  ASSERT_FALSE(record.empty());

  struct Translation {
    WORD language;
    WORD code_page;
  };
  Translation* translations = nullptr;
  UINT bytes = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translations), &bytes));
  std::vector<std::pair<WORD, WORD>> listed;
  // bytes is a byte count and each Translation is 4 bytes, so 8 bytes give two language and code
  // page pairs.
  for (UINT i = 0; i < bytes / sizeof(Translation); ++i) {
    listed.emplace_back(translations[i].language, translations[i].code_page);
  }
  // 0x409 is US English and 0x402 is Bulgarian, both with code page 1200 (UTF-16). In hex these
  // form the block names 040904B0 and 040204B0.
  EXPECT_EQ(listed, (std::vector<std::pair<WORD, WORD>>{{0x409, 1200}, {0x402, 1200}}));

  const auto bulgarian = [&record](const wchar_t* field) {
    // "(missing)" equals none of the expected values, so an absent field fails with a readable
    // value instead of an empty one.
    return VersionText(record, L"040204B0", field).value_or("(missing)");
  };
  EXPECT_EQ(bulgarian(L"FileDescription"), "Изобразително изкуство - картини");
  EXPECT_EQ(bulgarian(L"ProductName"), "Картини");
  EXPECT_EQ(bulgarian(L"CompanyName"), "Разработчиците на kartini");
  EXPECT_EQ(bulgarian(L"FileVersion"), window::kMainWindow.version);
  EXPECT_EQ(bulgarian(L"ProductVersion"), window::kMainWindow.version);
  EXPECT_EQ(bulgarian(L"OriginalFilename"), "kartini.exe");
}

TEST_F(ProgramFileTest, TheManifestAsksForVisualStylesAndDpiAwareness) {
  ASSERT_NE(module, nullptr);
  // Resource id 1 is the manifest that Windows reads for a program file when it starts it.
  const std::string manifest(Resource(MAKEINTRESOURCEW(1), RT_MANIFEST));
  EXPECT_NE(manifest.find("\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos)
      << manifest;
  EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;
}

// Windows Vista to 11 each run the program as a program made for them, without compatibility
// shims; each has its own id.
TEST_F(ProgramFileTest, TheManifestNamesEverySupportedSystemFromVistaTo11) {
  ASSERT_NE(module, nullptr);
  const std::string manifest(Resource(MAKEINTRESOURCEW(1), RT_MANIFEST));
  // Each id is searched for from this section's opening onward, so an id that appears only earlier
  // in the manifest does not count.
  const auto section =
      manifest.find("<compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">");
  ASSERT_NE(section, std::string::npos) << manifest;
  for (const char* system : {"e2011457-1546-43c5-a5fe-008deee3d3f0",     // Vista
                             "35138b9a-5d96-4fbd-8e2d-a2440225f93a",     // 7
                             "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",     // 8
                             "1f676c76-80e1-4239-95bb-83d0f6d0da78",     // 8.1
                             "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"}) {  // 10 and 11
    EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"{") + system + "}\"/>", section),
              std::string::npos)
        << system;
  }
}

}  // namespace
}  // namespace kartini::testing
