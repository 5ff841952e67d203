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
