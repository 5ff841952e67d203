#pragma once

// What a text-mode host program needs: the screen, its keyboard, input fields and the memo viewer.

#include "runtime/console/field_list.h"
#include "runtime/console/keys.h"
#include "runtime/console/memo_viewer.h"
#include "runtime/console/screen.h"
#include "runtime/system/keyboard.h"
