# What a maker changes before shipping. Each line is a cache variable (-DKRETO_MAKER_NAME=...) and a
# string macro of the same name in "build_settings.h".

kreto_setting(KRETO_VERSION "1.0.0" "Version of the libraries")
kreto_setting(KRETO_MAKER_NAME "TAVO Systems" "The maker's name")
kreto_setting(KRETO_MAKER_SHORT_NAME "TAVO" "The maker's short name")
kreto_setting(KRETO_MAKER_TAGLINE "Poslovni programi" "What follows the maker's name")
kreto_setting(KRETO_MAKER_SLOGAN "PROGRAMI ZA LAKO OBRAČUNAVANJE I MERENJE" "The brand's slogan")
kreto_setting(KRETO_MAKER_WEB "www.example.com" "The maker's web address")
kreto_setting(KRETO_MAKER_EMAIL "info@example.com" "The maker's e-mail address")
kreto_setting(KRETO_MAKER_FOUNDED "2000" "The year in which the maker was founded")
kreto_setting(KRETO_DOWNLOAD_PAGE "http://www.example.com/download/" "Where updates are published")
kreto_setting(KRETO_ACCESS_CODES "11,22,33,44,55,66,77,88,99" "The nine default access codes")

# The about boxes; "|" separates lines.
kreto_setting(KRETO_PACKAGE_TAGLINE "Računovodstveni programski paket" "What follows the package's name")
kreto_setting(KRETO_AUTHOR_NAME "Ime Prezime, dipl. inž." "The author, with academic degree")
kreto_setting(KRETO_AUTHOR_TITLE "Projektant informacionih sistema" "The author's professional title")
kreto_setting(KRETO_MAKER_ACTIVITY "Knjigovodstveni programi|Programi za obračun zarada|Razvojni alati:|C++" "What the maker makes, and with what")
kreto_setting(KRETO_MAKER_ADDRESS "Sedište:|Glavna 1, 11000 Beograd" "The head office")
kreto_setting(KRETO_MAKER_PHONES "Telefon:|011 000 0000" "The telephone numbers")
kreto_setting(KRETO_MAKER_REGISTER_ENTRY "Naziv: ${KRETO_MAKER_NAME}|Sedište: Beograd|Mesto: Beograd|Adresa: Glavna 1|Početak rada: 01.01.${KRETO_MAKER_FOUNDED}" "The entry in the business register")
kreto_setting(KRETO_MAKER_NUMBERS "Matični broj: 00000000|PIB: 000000000|Šifra delatnosti: 6201" "Registration number, tax number and activity code")
kreto_setting(KRETO_MAKER_CONSULTANTS "Konsultanti:|Ime Prezime, knjigovodstvo|podrska@example.com" "Each consultant's name, role and e-mail address")
kreto_setting(KRETO_TERMS_OF_USE "Programski paket LEDRANOV je autorsko delo firme ${KRETO_MAKER_NAME}.|Korisnik stiče pravo da ga koristi za sopstveno poslovanje.|Umnožavanje i ustupanje drugima nije dozvoljeno bez saglasnosti autora.|Korisnik odgovara za tačnost podataka i za njihove rezervne kopije." "The terms of use")
