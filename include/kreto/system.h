#pragma once

// What a host program needs of Windows: files, folders, programs, the clock, tones and system
// boxes.

#include "runtime/system/clock.h"
#include "runtime/system/files.h"
#include "runtime/system/http_client.h"
#include "runtime/system/keyboard.h"
#include "runtime/system/library.h"
#include "runtime/system/process.h"
#include "runtime/system/standard_streams.h"
#include "runtime/system/system_box.h"
#include "runtime/system/tone.h"
