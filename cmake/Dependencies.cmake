# Everything comes from Debian packages (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Threads REQUIRED)

# The geometry and document layers use only the toolkit's base and XML
# libraries, which load no display library; everything else links them all.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS xml base)
set(EMBLEMIST_WX_BASE_LIBRARIES ${wxWidgets_LIBRARIES})
find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview aui xml net html core base)
include(${wxWidgets_USE_FILE})

pkg_check_modules(LIB2GEOM REQUIRED IMPORTED_TARGET 2geom)
pkg_check_modules(GSL REQUIRED IMPORTED_TARGET gsl)
find_package(double-conversion QUIET)
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
find_package(EXPAT REQUIRED)

if(EMBLEMIST_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(EMBLEMIST_BENCHMARKS AND NOT EMBLEMIST_SANITIZE)
  find_package(benchmark REQUIRED)
endif()
