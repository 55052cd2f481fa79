find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg DBus Network Quick Test WebEngineWidgets)
find_package(Qt6Keychain REQUIRED)
# Debian's GnuTLS build of libcurl, whose headers are the same as the OpenSSL build's: GnuTLS is loaded anyway by
# libraries that libcurl itself needs, and this keeps OpenSSL's libraries and their start-up out of the client.
find_library(ZEVA_CURL_GNUTLS NAMES libcurl-gnutls.so.4 REQUIRED)
set(CURL_LIBRARY_RELEASE ${ZEVA_CURL_GNUTLS})
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(cjson REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(mpv REQUIRED IMPORTED_TARGET mpv)
# libcurl links it; the transport readies it, for less than libcurl would.
pkg_check_modules(libssh2 REQUIRED IMPORTED_TARGET libssh2)
pkg_check_modules(mpg123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(flac REQUIRED IMPORTED_TARGET flac)
# Only the sound server's headers: the media engine opens its library when the first song plays.
pkg_check_modules(pulse REQUIRED libpulse)
pkg_check_modules(xcb REQUIRED IMPORTED_TARGET xcb)
# The text engine's font reader (platform/FontFiles.cpp) stands in for one of its functions.
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
# Pictures from the service: its decoder names each warning, which tells a JPEG cut short or corrupt from one whose
# header is only unusual. Qt's reader hides both.
pkg_check_modules(libjpeg REQUIRED IMPORTED_TARGET libjpeg)
# PNG pictures are read with it directly, so that no text or other metadata in them is inflated or kept.
pkg_check_modules(libpng REQUIRED IMPORTED_TARGET libpng16)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
