#pragma once

// Two files of one remote folder in one call. Both functions take exactly eight texts, of which the
// first four are the site, the user, the password and the folder (blank for the one of the login).
// A site that cannot be reached is reported in a box. Then, and with any other count of arguments
// or a folder that cannot be entered, nothing is touched and the result is 0 or an empty array.

#include "common/arguments.h"

namespace kreto::programs {

/// After the folder come a remote name and its local path, twice; a blank remote name asks for no
/// file. Gives 1 when every file that was asked for arrived, else 0.
Value C_FTP_DOWNLOAD(Arguments arguments);

/// After the folder come a local path and its remote name, twice. Each file goes under a
/// neighbour's name first, and a store that fails for any cause leaves the remote file as it was.
/// A site that refuses that name gets one of ASCII letters and digits, then a short one. Only a
/// site that refuses for good to rename the whole neighbour into place has the old file deleted and
/// the new one stored under its own name; should that store break off, the neighbour stays with
/// the only whole copy. A neighbour that a call could not use goes with it. Once a file is in
/// place, the neighbours that other uploads of it left and that have not changed on the server for
/// a minute go too, by the server's MDTM or else by the dates of its listing; one that still grows
/// belongs to an upload under way. A call gives up a minute after the last word that it heard from
/// the server. A missing local file or a remote folder is left alone. Gives the folder's sorted
/// listing, which shows the outcome: name, date and time as texts; empty when the server was lost
/// for good.
Value C_FTP_UPLOAD(Arguments arguments);

}  // namespace kreto::programs
