#pragma once

namespace kreto::settings {

/// Gives each VAT rate that is not set its factory value (20, 10, 8), and then opens
/// `ZADAJ___STOPE` if there was one.
void KONTROLISI___STOPE();

/// Shows the stored VAT rates in a box whose second button opens the guide.
void VIDI___STOPE();

/// Shows the guide that tells why the VAT rates must be right.
void PDV_STOPE_PROPIS();

/// Lets the user enter the three VAT rates. Every way out of the dialog saves them, Esc too; a box
/// tells when that failed.
void ZADAJ___STOPE();

}  // namespace kreto::settings
