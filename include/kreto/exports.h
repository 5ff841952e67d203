#pragma once

// The one list of what KRETO.DLL exports. It yields the entry points and the function table (each
// folder's exports.cpp) and the functions that a host calls (kreto.h).

// clang-format off
#define KRETO_ENVIRONMENT_EXPORTS(X) \
  /* end of environment */

#define KRETO_MESSAGES_EXPORTS(X) \
  /* end of messages */

#define KRETO_SETTINGS_EXPORTS(X) \
  /* end of settings */

#define KRETO_DATABASE_EXPORTS(X) \
  /* end of database */

#define KRETO_TEXTSCREEN_EXPORTS(X) \
  /* end of textscreen */

#define KRETO_DOCUMENTS_EXPORTS(X) \
  /* end of documents */

#define KRETO_DATAENTRY_EXPORTS(X) \
  /* end of dataentry */

#define KRETO_PROGRAMS_EXPORTS(X) \
  /* end of programs */

#define KRETO_EXPORTS(X) \
  KRETO_ENVIRONMENT_EXPORTS(X) \
  KRETO_MESSAGES_EXPORTS(X) \
  KRETO_SETTINGS_EXPORTS(X) \
  KRETO_DATABASE_EXPORTS(X) \
  KRETO_TEXTSCREEN_EXPORTS(X) \
  KRETO_DOCUMENTS_EXPORTS(X) \
  KRETO_DATAENTRY_EXPORTS(X) \
  KRETO_PROGRAMS_EXPORTS(X)
// clang-format on
