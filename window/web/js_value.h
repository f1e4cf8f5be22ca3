// A JavaScript value of the page, held by the program: what the window reads and writes of the
// page's controls. The few operations the window needs, in the shape of Emscripten's
// emscripten::val, on the small functions of window/web/js_value.js.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace kartini::window::web {

extern "C" {
// Every value crosses as an int handle; a handle returned here belongs to the Js that takes it,
// which releases it when it is destroyed.
int kartini_js_global(const char* name, std::size_t length);
int kartini_js_copy(int handle);
void kartini_js_release(int handle);
int kartini_js_string(const char* text, std::size_t length);
int kartini_js_number(double number);
int kartini_js_boolean(int value);
int kartini_js_object();
int kartini_js_get(int handle, int key);
int kartini_js_get_named(int handle, const char* name, std::size_t length);
int kartini_js_get_index(int handle, int index);
void kartini_js_set_named(int handle, const char* name, std::size_t length, int value);
double kartini_js_to_number(int handle);
int kartini_js_to_boolean(int handle);
std::size_t kartini_js_text_length(int handle);
// Copies the text that kartini_js_text_length measured; size counts its terminating null as well.
void kartini_js_take_text(char* text, std::size_t size);
int kartini_js_kind(int handle);
int kartini_js_same(int one, int other);
// Stages one argument for the next kartini_js_call or kartini_js_new.
void kartini_js_push(int handle);
int kartini_js_call(int handle, const char* name, std::size_t length);
int kartini_js_new(int handle);
int kartini_js_function(void (*callback)(int));
}

class Js {
 public:
  Js() = default;
  // A value holding 0 copies as 0; any other gets a handle of its own, so each copy releases only
  // its own.
  Js(const Js& other) : handle_(other.handle_ == 0 ? 0 : kartini_js_copy(other.handle_)) {}
  Js(Js&& other) noexcept : handle_(other.handle_) { other.handle_ = 0; }
  // The copy is moved in, and the swap hands the old handle to the temporary, which releases it.
  Js& operator=(const Js& other) {
    if (this != &other) {
      *this = Js(other);
    }
    return *this;
  }
  // The old handle goes to other and is released with it.
  Js& operator=(Js&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Js() { kartini_js_release(handle_); }

  explicit Js(std::string_view text) : handle_(kartini_js_string(text.data(), text.size())) {}
  explicit Js(const char* text) : Js(std::string_view(text)) {}
  explicit Js(const std::string& text) : Js(std::string_view(text)) {}
  explicit Js(bool value) : handle_(kartini_js_boolean(value ? 1 : 0)) {}
  // Js(3) passes 3.0; Js(true) takes the bool constructor, because an exact non-template match
  // wins over the template.
  template <typename Number, typename = std::enable_if_t<std::is_arithmetic_v<Number>>>
  explicit Js(Number number) : handle_(kartini_js_number(static_cast<double>(number))) {}

  // Takes over a handle that the page's side made for the program.
  static Js Take(int handle) {
    // No new handle is made; value releases handle when it is destroyed.
    Js value;
    value.handle_ = handle;
    return value;
  }
  static Js global(std::string_view name) {
    return Take(kartini_js_global(name.data(), name.size()));
  }
  static Js undefined() { return Js(); }
  static Js object() { return Take(kartini_js_object()); }
  // A function that the page may call, which hands its first argument to `callback`.
  static Js Function(void (*callback)(int)) { return Take(kartini_js_function(callback)); }

  Js operator[](std::string_view name) const {
    return Take(kartini_js_get_named(handle_, name.data(), name.size()));
  }
  Js operator[](const char* name) const { return (*this)[std::string_view(name)]; }
  Js operator[](const Js& key) const { return Take(kartini_js_get(handle_, key.handle_)); }
  Js operator[](int index) const { return Take(kartini_js_get_index(handle_, index)); }

  // A value that is not a Js is wrapped in a temporary whose handle is released once the call
  // returns.
  template <typename Value>
  void set(std::string_view name, const Value& value) {
    kartini_js_set_named(handle_, name.data(), name.size(), Wrap(value).handle_);
  }

  // The fold pushes the arguments left to right before the call consumes them; for void the result
  // is released unread.
  template <typename Result, typename... Arguments>
  Result call(std::string_view name, const Arguments&... arguments) const {
    (kartini_js_push(Wrap(arguments).handle_), ...);
    Js result = Take(kartini_js_call(handle_, name.data(), name.size()));
    if constexpr (!std::is_void_v<Result>) {
      return std::move(result).template as<Result>();
    }
  }

  template <typename... Arguments>
  Js new_(const Arguments&... arguments) const {
    (kartini_js_push(Wrap(arguments).handle_), ...);
    return Take(kartini_js_new(handle_));
  }

  template <typename Result>
  Result as() const {
    if constexpr (std::is_same_v<Result, Js>) {
      return *this;
    } else if constexpr (std::is_same_v<Result, bool>) {
      return kartini_js_to_boolean(handle_) != 0;
    } else if constexpr (std::is_same_v<Result, std::string>) {
      // The length is used to size the string, and the extra byte lets the copied terminator land
      // on the string's own null.
      std::string text(kartini_js_text_length(handle_), '\0');
      kartini_js_take_text(text.data(), text.size() + 1);
      return text;
    } else {
      // Any other arithmetic type is cast from the double, so for an int 2.9 becomes 2.
      return static_cast<Result>(kartini_js_to_number(handle_));
    }
  }

  // The kind codes: 0 is undefined, 1 is null.
  bool isUndefined() const { return kartini_js_kind(handle_) == 0; }
  bool isNull() const { return kartini_js_kind(handle_) == 1; }
  bool strictlyEquals(const Js& other) const {
    return kartini_js_same(handle_, other.handle_) != 0;
  }

 private:
  // A Js passes through by reference, without a new handle.
  static const Js& Wrap(const Js& value) { return value; }
  template <typename Value>
  static Js Wrap(const Value& value) {
    return Js(value);
  }

  int handle_ = 0;  // 0 is undefined
};

}  // namespace kartini::window::web
