/*
 * Runs inside a hooked thread whenever it removes a message from its queue, and signals the event
 * of the ticket that came along. The probe's own message carries the ticket in wParam, other
 * messages in their extra info. When the probe's message reaches a dialog, the box's icon is noted
 * as a window property first, so the property is there before the waiting test goes on.
 */
#include "../probe.h"

namespace {

using namespace kreto::test;

void noteIcon(HWND box) {
  const LPCWSTR kinds[] = {IDI_ERROR, IDI_QUESTION, IDI_WARNING, IDI_INFORMATION};
  for (HWND part = nullptr; (part = FindWindowExW(box, part, L"Static", nullptr));) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(part, STM_GETICON, 0, 0));
    for (INT_PTR kind = 0; icon && kind < 4; ++kind) {
      if (icon == LoadIconW(nullptr, kinds[kind])) {
        // Stored from 1 because a missing property reads as 0: the warning icon, index 2, becomes
        // 3, which is BoxIcon::Warning.
        SetPropW(box, probe::kIconProperty, reinterpret_cast<HANDLE>(kind + 1));
      }
    }
  }
}

void acknowledge(ULONG_PTR ticket) {
  if (!ticket) return;
  const HANDLE event = probe::openEvent(ticket);
  SetEvent(event);
  CloseHandle(event);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK onMessage(int code, WPARAM removal, LPARAM data) {
  if (code == HC_ACTION && (removal & PM_REMOVE)) {
    MSG& message = *reinterpret_cast<MSG*>(data);
    if (message.message == probe::message()) {
      if (GetClassWord(message.hwnd, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG)) {
        noteIcon(message.hwnd);
      }
      GetQueueStatus(QS_ALLINPUT);  // Makes Wine queue what the display has sent so far.
      acknowledge(message.wParam);
      // The window itself then receives only a message without effect.
      message.message = WM_NULL;
    } else {
      acknowledge(GetMessageExtraInfo());
    }
  }
  return CallNextHookEx(nullptr, code, removal, data);
}
