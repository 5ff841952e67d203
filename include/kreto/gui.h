#pragma once

// What a host program with windows of its own includes: the window parts and the event queue.

#include "runtime/gui/bound_keys.h"
#include "runtime/gui/clipboard.h"
#include "runtime/gui/crt.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/edit.h"
#include "runtime/gui/event.h"
#include "runtime/gui/focus.h"
#include "runtime/gui/font.h"
#include "runtime/gui/font_dialog.h"
#include "runtime/gui/image.h"
#include "runtime/gui/menu.h"
#include "runtime/gui/modal.h"
#include "runtime/gui/pres_space.h"
#include "runtime/gui/printer.h"
#include "runtime/gui/push_button.h"
#include "runtime/gui/static.h"
#include "runtime/gui/tab_page.h"
