// Reading the display.

#include <windows.h>

#include <cstdio>

#include "support/desktop.h"
#include "support/encoding.h"
#include "support/files.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

/// Lets a window that reads its messages paint what it has to, and brings that to the display.
void finishPainting(const Window& window) {
  constexpr UINT kPatienceMs = 2'000;
  const auto handle = static_cast<HWND>(window.handle());
  if (GetWindowThreadProcessId(handle, nullptr) == GetCurrentThreadId()) {
    RedrawWindow(handle, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  } else {
    auto parts = window.children();
    parts.push_back(window);
    const auto painted = [&] {
      for (const Window& part : parts) {
        if (GetUpdateRect(static_cast<HWND>(part.handle()), nullptr, FALSE)) return false;
      }
      return true;
    };
    const ULONGLONG limit = GetTickCount64() + kPatienceMs;
    waitUntil([&] { return painted() || GetTickCount64() > limit; });
    SendMessageTimeoutW(handle, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, nullptr);
  }
  // Wine sends a process's drawing to the display when one of its threads finds no message.
  MSG none;
  PeekMessageW(&none, nullptr, WM_NULL + 1, WM_NULL + 1, PM_NOREMOVE);
}

template <class... Parameters>
bool callGdiPlus(const char* name, Parameters... arguments) {
  static const HMODULE library = LoadLibraryW(L"gdiplus.dll");
  const auto function = reinterpret_cast<void*>(GetProcAddress(library, name));
  return function && reinterpret_cast<int(WINAPI*)(Parameters...)>(function)(arguments...) == 0;
}

bool savePng(HBITMAP bitmap, const std::wstring& path) {
  constexpr GUID kPngEncoder{
      0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0, 0, 0xF8, 0x1E, 0xF3, 0x2E}};
  const ULONG_PTR version1[3] = {1};
  ULONG_PTR token = 0;
  void* image = nullptr;
  return callGdiPlus("GdiplusStartup", &token, version1, nullptr) &&
         callGdiPlus("GdipCreateBitmapFromHBITMAP", bitmap, nullptr, &image) &&
         callGdiPlus("GdipSaveImageToFile", image, path.c_str(), &kPngEncoder, nullptr) &&
         callGdiPlus("GdipDisposeImage", image);
}

}  // namespace

std::uint32_t Window::pixel(int x, int y) const {
  finishPainting(*this);
  const Bounds area = clientRect();
  const HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, area.left + x, area.top + y);
  ReleaseDC(nullptr, screen);
  return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

void screenshot(const std::string& name) {
  const std::string folder = environmentVariable("KRETO_SCREENSHOT_FOLDER");
  if (folder.empty()) return;
  for (const Window& window : Desktop::windows()) {
    // A console repaints on a timer, and nothing tells when it has. No check depends on this pause.
    constexpr DWORD kConsoleDelayMs = 500;
    if (window.className() == "WineConsoleClass") Sleep(kConsoleDelayMs);
    finishPainting(window);
  }

  const Bounds area = Desktop::screen();
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, area.width, area.height);
  SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, area.width, area.height, screen, 0, 0, SRCCOPY);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!savePng(bitmap, toUtf16(folder + "\\" + name + ".png"))) {
    std::fprintf(stderr, "The screenshot %s could not be written.\n", name.c_str());
  }
  DeleteObject(bitmap);
}

}  // namespace kreto::test
