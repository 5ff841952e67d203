#pragma once

namespace kreto {

/// The bitmaps of KRETO.DLL by resource number. The top-left pixel of each has the background
/// colour, light dialog grey, which occurs nowhere inside the drawing.
enum class Picture {
  Help = 3309,             // 22 x 22, blue question mark
  Close = 3317,            // 16 x 16, orange cross
  StopSign = 3333,         // 32 x 32
  Export = 3346,           // 22 x 22, page with a green downward arrow
  Envelope = 3352,         // 20 x 20
  Padlock = 3354,          // 32 x 32, a table is locked
  LogoPlom = 11000,        // 253 x 58, 256 colours
  Exit = 11001,            // 22 x 22, red cross
  Glasses = 11002,         // 20 x 20, view
  BluePrinter = 11003,     // 22 x 22, print question, or a second way to print
  Printer = 11004,         // 22 x 22, print button
  LargePrinter = 11006,    // 48 x 48
  LogoPilo = 11010,        // 253 x 58, 256 colours
  LogoLedranov = 11011,    // 253 x 58, 256 colours
  Company = 11012,         // 32 x 32, office building
  Question = 11014,        // 32 x 32, question mark in a blue circle
  Notice = 11015,          // 32 x 32, "i" in a speech bubble
  Keys = 11018,            // 32 x 32
  TextPage = 11021,        // 16 x 19, page of red lines
  Libraries = 11024,       // 32 x 32, books on a shelf
  GridPage = 11030,        // 16 x 19, page with a table
  Confirm = 11041,         // 24 x 24, tick in a green circle
  Cancel = 11042,          // 24 x 24, cross in a red circle
  MissingProgram = 11045,  // 32 x 32, window with an error mark
  BarChart = 11070,        // 22 x 22
  Pdf = 11111,             // 32 x 32
};

/// The icons of KRETO.DLL by resource number, each 16, 32 and 48 pixels square.
enum class LibraryIcon {
  Ledger = 1,        // window icon
  FirstAidCase = 4,  // service operations
};

/// The mouse pointers of KRETO.DLL by resource number, each 32 x 32.
enum class LibraryPointer {
  Hand = 60,       // hot spot (7, 6)
  Hourglass = 61,  // hot spot (16, 16)
};

}  // namespace kreto
