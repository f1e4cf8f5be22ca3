#include "window/win32/result_alert.h"

#include <oleacc.h>

#include "window/win32/screen_reader_objects.h"
#include "window/win32/wide_text.h"

namespace kartini::window::win32 {

namespace {

// UI Automation's functions, looked up while the program runs: a program that imported them would
// not start on the Windows versions without them, XP among them. The provider is an
// IRawElementProviderSimple, passed along without being used here.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IUnknown** provider);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown* provider, int kind, int processing,
                                                BSTR display_text, BSTR activity_id);
// NotificationKind_ActionCompleted and NotificationProcessing_MostRecent: a result that a newer
// one replaces, as when the arrows run through the list.
constexpr int kActionCompleted = 2;
constexpr int kMostRecent = 3;

template <typename Function>
Function Lookup(HMODULE module, const char* name) {
  // Through the generic function type, which every function pointer converts from and to.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
  // From the system folder only, never from the program's or the current folder.
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    return nullptr;
  }
  return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

}  // namespace

ResultAlert::ResultAlert(HWND parent, HINSTANCE instance, int id) {
  alert_ =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX, 0, 0, 0, 0,
                      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  if (alert_ != nullptr) {
    DescribeAsAlert(alert_);
  }
  ui_automation_ = LoadSystemLibrary(L"uiautomationcore.dll");
}

ResultAlert::~ResultAlert() {
  if (ui_automation_ != nullptr) {
    FreeLibrary(ui_automation_);
  }
}

void ResultAlert::Announce(const std::string& sentence) {
  if (alert_ == nullptr) {
    return;
  }
  const std::wstring text = ToWide(sentence);
  SetWindowTextW(alert_, text.c_str());
  NotifyWinEvent(EVENT_SYSTEM_ALERT, alert_, OBJID_CLIENT, CHILDID_SELF);
  NotifyUiAutomation(text);
}

void ResultAlert::NotifyUiAutomation(const std::wstring& sentence) {
  if (ui_automation_ == nullptr) {
    return;
  }
  const auto host_provider =
      Lookup<HostProviderFromHwnd>(ui_automation_, "UiaHostProviderFromHwnd");
  const auto raise = Lookup<RaiseNotificationEvent>(ui_automation_, "UiaRaiseNotificationEvent");
  if (host_provider == nullptr || raise == nullptr) {
    return;
  }
  IUnknown* provider = nullptr;
  if (FAILED(host_provider(alert_, &provider)) || provider == nullptr) {
    return;
  }
  BSTR display_text = SysAllocString(sentence.c_str());
  BSTR activity_id = SysAllocString(L"kartini.result");
  if (display_text != nullptr && activity_id != nullptr) {
    raise(provider, kActionCompleted, kMostRecent, display_text, activity_id);
  }
  SysFreeString(activity_id);
  SysFreeString(display_text);
  provider->Release();
}

}  // namespace kartini::window::win32
